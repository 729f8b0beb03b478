/*
 * Judges answers to one chord ear-training question against the chord's MIDI values, marking each
 * note as it is recognised. Keyboard and MIDI input must match exact keys, while staff input
 * matches the pitch class only. The question is right once every note is marked. NewQuestion must
 * come before any other call, since the other calls index m_known by note position.
 */
#include "exercises/chords/CChordEarJudge.h"

#include "exercises/chords/ChordAnswer.h"

#include <algorithm>

namespace {

constexpr int kOctave = 12;

} // namespace

void CChordEarJudge::NewQuestion(const QList<int>& midiVals, bool reference)
{
    // At most kMaxNotes values are kept. With reference set, the bottom note starts known.
    m_notes = midiVals.mid(0, kMaxNotes);
    m_known = QList<bool>(m_notes.size(), false);
    if (!m_known.isEmpty())
        m_known[0] = reference;
}

bool CChordEarJudge::NamedRight(const CChord& chord, int answeredId, int answeredInversion)
{
    return ChordAnswer::IsRight(chord, answeredId, answeredInversion,
                                ChordAnswer::InversionRule::SameSoundAnyInversion);
}

CChordEarJudge::Outcome CChordEarJudge::recognise(int index)
{
    m_known[index] = true;
    return AllKnown() ? Outcome::Right : Outcome::Recognised;
}

CChordEarJudge::Outcome CChordEarJudge::KeyboardNote(int midiVal)
{
    for (int i = 0; i < m_notes.size(); ++i)
        if (!m_known[i] && m_notes[i] == midiVal)
            return recognise(i);
    return Outcome::Wrong;
}

CChordEarJudge::Outcome CChordEarJudge::StaffNote(int midiVal)
{
    // Staff notes are compared by pitch class, so MIDI 64 matches a chord note of 76. Index 0, the
    // bottom note, is never matched here.
    for (int i = 1; i < m_notes.size(); ++i)
        if (!m_known[i] && m_notes[i] % kOctave == midiVal % kOctave)
            return recognise(i);
    return Outcome::Wrong;
}

// Keys of 0 or below are skipped. Any other key not in the chord makes the answer wrong at once,
// even after earlier keys were marked. With no positive key the result is nullopt. A key already
// known is simply marked again.
std::optional<CChordEarJudge::Outcome> CChordEarJudge::MIDIKeys(const QList<qint32>& keys)
{
    bool recognised = false;
    for (const qint32 key : keys) {
        if (key <= 0)
            continue;
        const qsizetype index = m_notes.indexOf(key);
        if (index < 0)
            return Outcome::Wrong;
        m_known[index] = true;
        recognised = true;
    }
    if (!recognised)
        return std::nullopt;
    return AllKnown() ? Outcome::Right : Outcome::Recognised;
}

void CChordEarJudge::MarkAllKnown()
{
    std::fill(m_known.begin(), m_known.end(), true);
}

bool CChordEarJudge::AllKnown() const
{
    // An empty question is never all known.
    return !m_known.isEmpty() && !m_known.contains(false);
}

QList<int> CChordEarJudge::KnownKeys() const
{
    // The keys of the marked notes, in the order the notes were given.
    QList<int> keys;
    for (int i = 0; i < m_notes.size(); ++i)
        if (m_known[i])
            keys << m_notes[i];
    return keys;
}
