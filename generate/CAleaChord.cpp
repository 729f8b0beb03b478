/*
 * Draws a chord for a question. Each attempt takes a root from the note source, halving a double
 * accidental, and picks a chord type and an inversion from the caller's lists. A combination
 * already in the history is skipped. Otherwise the chord is built and accepted, unless double
 * accidentals are refused and the chord has one. The final chord is moved into the note source's
 * range and recorded in the history.
 */
#include "generate/CAleaChord.h"

#include "generate/CRandomSource.h"

#include <cstdlib>

namespace {

bool hasDoubleAccidental(const CChord& chord)
{
    // Notes are numbered from 1.
    for (int i = 1; i <= chord.Notes(); ++i) {
        if (std::abs(chord.Note(i)->Accidental()) == 2)
            return true;
    }
    return false;
}

qint32 pick(const QList<qint32>& list)
{
    // Indexes with Between(size) - 1, treating the draw as a 1-based position.
    return list[CRandomSource::Between(static_cast<int>(list.size())) - 1];
}

} // namespace

CAleaChord::CAleaChord()
{
    m_noteSource.setMinMIDIVal(58);
    m_noteSource.setMaxMIDIVal(82);
    CRandomSource::ReseedFromClock();
}

CChord CAleaChord::Chord(const QList<qint32>& chords, const QList<qint32>& inversions,
                         qint32 accidentals)
{
    m_lastAccepted = false;
    if (chords.isEmpty() || inversions.isEmpty())
        return CChord();
    // The history holds ten times as many chords as there are type-and-inversion combinations; for
    // example, 3 types and 2 inversions remember 60 chords.
    m_history.setMax(static_cast<qint32>(chords.size() * inversions.size() * 10));

    CChord chord;
    CChordDetail detail;
    m_lastAccepted = false;
    for (int attempt = 0; attempt < kAttemptLimit && !m_lastAccepted; ++attempt) {
        CNote root = m_noteSource.Note();
        // A double sharp or double flat root becomes single, since ±2 divided by 2 is ±1.
        if (std::abs(root.Accidental()) == 2)
            root.setAccidental(root.Accidental() / 2);
        const qint32 id = pick(chords);
        const qint32 inversion = pick(inversions);

        detail.setChord(id);
        detail.setInversion(inversion);
        detail.setMIDIVal(root.MIDIVal());
        if (m_history.Duplicate(detail))
            continue;

        chord = CChord();
        // If the chord cannot be built on the spelled root, it is built again on the same letter
        // and octave with no accidental.
        if (!chord.Value(id, root.Note(), root.Accidental(), root.Octave(), inversion))
            chord.Value(id, root.Note(), 0, root.Octave(), inversion);
        m_lastAccepted = accidentals != kNoDoubleAccidentals || !hasDoubleAccidental(chord);
    }
    chord.Range(MinMIDIVal(), MaxMIDIVal());
    m_history.Add(detail);
    return chord;
}
