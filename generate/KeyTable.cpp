/*
 * Serves the 24-key list from one constant table in list order. Each row holds the tonic letter,
 * accidental, mode and tonic pitch in 60..71. KeyScale and KeyListNames read rows by index.
 * KeyIndex and IsKey first fold a MIDI value up into the table's pitch range, so a lookup matches
 * on pitch and mode whatever the spelling and octave.
 */
#include "generate/KeyTable.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <array>

namespace {

struct KeyRow {
    int letter;
    int accidental;
    qint16 mode;
    int pitch; // 60..71
};

// Each pitch has one major row and one minor row under a single spelling, except 68: G sharp gives
// the minor key (index 16) and A flat the major (index 17).
constexpr std::array<KeyRow, KeyTable::kKeys> kKeyRows{{
    {0, 0, 0, 60},  {0, 0, 1, 60},  {0, 1, 0, 61},  {0, 1, 1, 61},  {1, 0, 0, 62}, {1, 0, 1, 62},
    {2, -1, 0, 63}, {2, -1, 1, 63}, {2, 0, 0, 64},  {2, 0, 1, 64},  {3, 0, 0, 65}, {3, 0, 1, 65},
    {3, 1, 0, 66},  {3, 1, 1, 66},  {4, 0, 0, 67},  {4, 0, 1, 67},  {4, 1, 1, 68}, {5, -1, 0, 68},
    {5, 0, 0, 69},  {5, 0, 1, 69},  {6, -1, 0, 70}, {6, -1, 1, 70}, {6, 0, 0, 71}, {6, 0, 1, 71},
}};

constexpr int kMajorText = TextId::Major;
constexpr int kMinorText = TextId::Minor;

// Whole octaves up until the value reaches middle C.
int raised(int midiVal)
{
    if (midiVal >= 60)
        return midiVal;
    // For example, 47 gives (13 + 11) / 12 = 2 octaves, which is 71, and 48 gives 1 octave, which
    // is 60. Values of 72 or more come back unchanged and match no row.
    return midiVal + 12 * ((60 - midiVal + 11) / 12);
}

bool validIndex(int index)
{
    return index >= 0 && index < KeyTable::kKeys;
}

} // namespace

namespace KeyTable {

CScale KeyScale(int index)
{
    CScale scale;
    if (!validIndex(index))
        return scale;
    const KeyRow& row = kKeyRows[static_cast<size_t>(index)];
    // Every key scale is built on octave 5.
    scale.Value(row.mode == kMajor ? kMajorScaleId : kMinorScaleId, row.letter, row.accidental, 5);
    return scale;
}

int KeyIndex(int mode, int midiVal)
{
    const int pitch = raised(midiVal);
    // Any mode other than kMajor searches the minor rows.
    const qint16 wanted = mode == kMajor ? kMajor : kMinor;
    for (int index = 0; index < kKeys; ++index) {
        const KeyRow& row = kKeyRows[static_cast<size_t>(index)];
        if (row.pitch == pitch && row.mode == wanted)
            return index;
    }
    return -1;
}

bool IsKey(int index, int mode, int midiVal)
{
    if (!validIndex(index))
        return false;
    const KeyRow& row = kKeyRows[static_cast<size_t>(index)];
    // The mode is compared exactly, so a mode of 2 matches here nowhere, unlike in KeyIndex.
    return row.mode == mode && row.pitch == raised(midiVal);
}

QStringList KeyListNames()
{
    const bool spanish = CurrentLang() == Lang::Spanish;
    QStringList names;
    for (int index = 0; index < kKeys; ++index) {
        const KeyRow& row = kKeyRows[static_cast<size_t>(index)];
        CNote tonic;
        tonic.Value(row.letter, row.accidental, 5);
        QString mode = LoadText(row.mode == kMajor ? kMajorText : kMinorText);
        // Spanish captions lower-case the loaded mode word.
        if (spanish)
            mode = mode.toLower();
        names.append(tonic.Name() + u' ' + mode);
    }
    return names;
}

} // namespace KeyTable
