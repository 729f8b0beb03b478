#pragma once

#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored record of the harmonic-progression exercise (key "28"), every item a 32-bit
// number: 1 key choice (0 selected key, 1 any key), 2 selected key 0..11, 3 timed (0/1),
// 4 duration in seconds, 5 speed in beats per minute, 6 ask key (0/1), 7 reference chord (0/1),
// 8 checked library rows as a mask (bit k - 1 for row k, rows 1..31), 9 level, 10 user-defined
// level flag.
class CHPEStoredOptions {
public:
    static constexpr int kItems = 10;
    static constexpr int kMaskRows = 31;
    static constexpr int kSelectedKey = 0;
    static constexpr int kAnyKey = 1;

    qint32 keyChoice = kSelectedKey;
    qint32 selectedKey = 0;
    bool timed = false;
    qint32 duration = 60;
    qint32 speed = 60;
    bool askKey = false;
    bool reference = true;
    // Rows 1 to 5.
    qint32 libraryMask = 31;
    qint32 level = 1;
    bool userDefined = false;

    // A chord's length in milliseconds at bpm beats per minute: 60000 / bpm, a half going to
    // the even neighbour; 0 for a speed that is not positive.
    static qint32 TempoMs(qint32 bpm);
    // Whether row (1-based) is in the mask; rows beyond 31 never are.
    static bool RowChecked(qint32 mask, int row);
    // The mask of the checked rows (1-based); rows beyond 31 are not remembered.
    static qint32 MaskOf(const QList<int>& checkedRows);

    // Items missing from an older or damaged record keep the values above.
    void Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;
};
