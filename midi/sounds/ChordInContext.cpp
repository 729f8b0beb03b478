/*
 * Maps a chord label and scale type to a built-in sequence number, then moves that sequence from
 * middle C to the chord's first note.
 */
#include "midi/sounds/ChordInContext.h"

#include "midi/sounds/BuiltInSequence.h"
#include "theory/CChord.h"

namespace {

constexpr int kMajorScaleType = 1;
constexpr int kWrittenAround = 60;

int majorNumberOf(int label)
{
    switch (label) {
    case kLabelNeapolitanSixth:
        return kSeqNeapolitanMajor;
    case kLabelItalianSixth:
        return kSeqItalianMajor;
    case kLabelFrenchSixth:
        return kSeqFrenchMajor;
    case kLabelGermanSixth:
        return kSeqGermanMajor;
    default:
        // 0 means no sequence; BuiltInSequence matches no family for it.
        return 0;
    }
}

} // namespace

int ChordInContextNumber(int label, int scaleType)
{
    const int major = majorNumberOf(label);
    if (major == 0)
        return 0;
    return scaleType == kMajorScaleType ? major : major + 1;
}

std::optional<CSequence> ChordInContextSequence(int label, int scaleType, const CChord& chord)
{
    const int number = ChordInContextNumber(label, scaleType);
    // Checking the note count first means Note(1) is read only when the chord has a note.
    if (number == 0 || chord.Notes() == 0)
        return std::nullopt;
    std::optional<CSequence> seq = BuiltInSequence(number);
    if (seq)
        seq->Transpose(chord.Note(1)->MIDIVal() - kWrittenAround);
    return seq;
}
