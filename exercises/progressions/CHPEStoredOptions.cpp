/*
 * Moves the exercise's stored options to and from an options record, item by item in a fixed
 * order. Also gives helpers for the chord length and the library-row mask.
 */
#include "exercises/progressions/CHPEStoredOptions.h"

#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

#include <QList>

#include <cmath>

qint32 CHPEStoredOptions::TempoMs(qint32 bpm)
{
    if (bpm <= 0)
        return 0;
    // nearbyint rounds in the current rounding mode, by default to nearest: 60000 / 90 = 666.67
    // gives 667.
    return qint32(std::nearbyint(60000.0 / bpm));
}

bool CHPEStoredOptions::RowChecked(qint32 mask, int row)
{
    // Row 3 tests bit 2. For mask 31 (rows 1 to 5) that bit is set, while row 6 is not. The mask
    // is shifted as unsigned.
    return row >= 1 && row <= kMaskRows && (quint32(mask) >> (row - 1)) & 1u;
}

qint32 CHPEStoredOptions::MaskOf(const QList<int>& checkedRows)
{
    quint32 mask = 0;
    for (int row : checkedRows) {
        if (row >= 1 && row <= kMaskRows)
            mask |= 1u << (row - 1);
    }
    return qint32(mask);
}

void CHPEStoredOptions::Read(const COptionsReader& record)
{
    // Any stored value other than kAnyKey becomes kSelectedKey.
    keyChoice = record.Long(1, keyChoice) == kAnyKey ? kAnyKey : kSelectedKey;
    selectedKey = record.Long(2, selectedKey);
    timed = record.Bool(3, timed);
    duration = record.Long(4, duration);
    speed = record.Long(5, speed);
    askKey = record.Bool(6, askKey);
    reference = record.Bool(7, reference);
    libraryMask = record.Long(8, libraryMask);
    level = record.Long(9, level);
    userDefined = record.Bool(10, userDefined);
}

void CHPEStoredOptions::Write(COptionsWriter& record) const
{
    // Items are added in the order Read expects them, 1 to 10.
    record.AddLong(keyChoice);
    record.AddLong(selectedKey);
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddLong(speed);
    record.AddCheck(askKey);
    record.AddCheck(reference);
    record.AddLong(libraryMask);
    record.AddLong(level);
    record.AddCheck(userDefined);
}
