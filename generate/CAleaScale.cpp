/*
 * Picks a scale for each question. The tonic comes from a note source held to this generator's
 * MIDI range and the type comes from the caller's list. The candidate is then tested against the
 * key-side rule, whether the type can be spelled on that tonic, the key-signature limit and the
 * scale history. Drawing repeats until a candidate passes or kAttemptLimit runs out. The history
 * length grows with the number of allowed types, with limitKey off and with both sides allowed.
 */
#include "generate/CAleaScale.h"

#include "generate/CRandomSource.h"

#include <cstdlib>

namespace {

constexpr int kMinorThird = 5;
constexpr int kLetterF = 3;

// The sharp side admits natural or sharp key notes except F. The flat side admits flat key notes
// and F natural. Any other side value admits every key note. For example, F major passes only the
// flat side.
bool onKeySide(const CNote& keyNote, qint32 accidentals)
{
    const int accidental = keyNote.Accidental();
    if (accidentals == CAleaScale::kSharpSide)
        return (accidental == 0 || accidental == 1) && keyNote.Note() != kLetterF;
    if (accidentals == CAleaScale::kFlatSide)
        return accidental == -1 || (accidental == 0 && keyNote.Note() == kLetterF);
    return true;
}

} // namespace

CAleaScale::CAleaScale()
{
    m_noteSource.setMinMIDIVal(58);
    m_noteSource.setMaxMIDIVal(82);
    CRandomSource::ReseedFromClock();
}

CScale CAleaScale::MScale(const QList<qint32>& scales, bool limitKey, qint32 accidentals)
{
    m_lastAccepted = false;
    if (scales.isEmpty())
        return CScale();
    const int count = static_cast<int>(scales.size());
    // For example, four types with limitKey on both sides give 4 * 3 * 2 = 24, and three types on
    // one side without the limit give 3 * 11 = 33.
    m_history.setMax(count * (limitKey ? 3 : 11) * (accidentals == kBothSides ? 2 : 1));

    CScale scale;
    CScaleDetail detail;
    m_lastAccepted = false;
    for (int attempt = 0; attempt < kAttemptLimit && !m_lastAccepted; ++attempt) {
        CNote tonic = m_noteSource.Note();
        // Halving keeps the direction: 2 becomes 1 and -2 becomes -1.
        if (std::abs(tonic.Accidental()) == 2)
            tonic.setAccidental(tonic.Accidental() / 2);
        // Between(count) gives 1..count; subtracting 1 makes it a list index.
        const qint32 id = scales[CRandomSource::Between(count) - 1];

        CNote keyNote = tonic;
        if (id != 1)
            keyNote.Transpose(kMinorThird, 1);
        if (!onKeySide(keyNote, accidentals))
            continue;
        scale = CScale();
        // Value returning false skips tonics on which this type cannot be built.
        if (!scale.Value(id, tonic.Note(), tonic.Accidental(), tonic.Octave()))
            continue;
        if (limitKey && (scale.Sharps() >= 5 || scale.Flats() >= 5))
            continue;
        detail.setID(id);
        detail.setMIDIVal(tonic.MIDIVal());
        // The loop ends at the first candidate that has passed every rule and is not in the
        // history.
        m_lastAccepted = !m_history.Duplicate(detail);
    }
    // When attempts run out, this is the scale of the latest attempt that got past Value, or the
    // default scale if none did, and it is recorded all the same. The recorded key number is the
    // tonic after Range moved the scale, not the drawn one.
    scale.Range(MinMIDIVal(), MaxMIDIVal());
    if (scale.Notes() > 0)
        detail.setMIDIVal(scale.Note(1)->MIDIVal());
    m_history.Add(detail);
    return scale;
}
