/*
 * Judges the answers to one interval ear-training question. NewQuestion stores the question's two
 * notes and whether the first is given, and the caller sets the answer state, which StateAtStep
 * derives from the playback step. Button, Note and MIDIKeys then check an answer against that
 * state and the stored notes, mark notes as known and report an Outcome. afterRecognised turns a
 * recognised note into Right once both notes are known. NewQuestion leaves m_state as it is, so
 * the caller must set it for each question.
 */
#include "exercises/intervals/CIEJudge.h"

#include "exercises/ExerciseCatalogue.h"

#include <cstdlib>

namespace {

constexpr int kOctave = 12;

bool sameNote(int a, int b, bool byPitchClass)
{
    // Comparing by pitch class makes 60 and 72 the same note (both 0 modulo 12); otherwise only
    // the exact MIDI value matches.
    return byPitchClass ? (a % kOctave) == (b % kOctave) : a == b;
}

} // namespace

int CIEJudge::StateAtStep(int testType, bool reference, int step)
{
    // Harmonic questions sound both notes in one step, so either note and the buttons are accepted
    // whatever the step.
    if (testType == TestTypes::HarmonicIntervalEarTraining)
        return kAcceptAny;
    // Any step of 1 or less counts as the first note's step: with a reference the first note is
    // already given and nothing is accepted yet; without one the first note may be entered.
    if (step <= 1)
        return reference ? kAcceptNothing : kAcceptFirst;
    // Once the second note has sounded, a reference question waits for the second note, and one
    // without a reference takes either note.
    return reference ? kAcceptSecond : kAcceptAny;
}

int CIEJudge::ButtonSemitones(int semitones)
{
    // A compound interval uses its simple form's button: 19 semitones gives 7 (the fifth), while
    // 12 stays 12 for the octave button.
    return semitones > kOctave ? semitones - kOctave : semitones;
}

void CIEJudge::NewQuestion(int firstMIDIVal, int secondMIDIVal, bool firstKnown)
{
    m_first = firstMIDIVal;
    m_second = secondMIDIVal;
    // The size is taken without sign, so a descending 67 to 60 needs the same button, 7, as an
    // ascending one.
    m_semitones = std::abs(secondMIDIVal - firstMIDIVal);
    m_firstKnown = firstKnown;
    m_secondKnown = false;
}

QList<int> CIEJudge::KnownKeys() const
{
    QList<int> keys;
    if (m_firstKnown)
        keys << m_first;
    if (m_secondKnown)
        keys << m_second;
    return keys;
}

CIEJudge::Outcome CIEJudge::Button(int semitones)
{
    // States 0 and 1 ignore the buttons.
    if (m_state != kAcceptSecond && m_state != kAcceptAny)
        return Outcome::Ignored;
    // A wrong button changes no known flags, so the user can try again.
    if (ButtonSemitones(m_semitones) != semitones)
        return Outcome::Wrong;
    // A right button reveals both notes, so KnownKeys then returns both.
    m_firstKnown = true;
    m_secondKnown = true;
    return Outcome::Right;
}

CIEJudge::Outcome CIEJudge::Note(int midiVal, bool byPitchClass)
{
    const bool first = sameNote(midiVal, m_first, byPitchClass);
    const bool second = sameNote(midiVal, m_second, byPitchClass);
    // In state 1 only the first note counts, and only until it is known; once it is known, notes
    // fall through to Ignored.
    if (m_state == kAcceptFirst && !m_firstKnown) {
        if (!first)
            return Outcome::Wrong;
        m_firstKnown = true;
        return afterRecognised();
    }
    // State 2 takes the second note only after the first is known; otherwise the note is ignored.
    if (m_state == kAcceptSecond && m_firstKnown) {
        if (!second)
            return Outcome::Wrong;
        m_secondKnown = true;
        return afterRecognised();
    }
    if (m_state == kAcceptAny) {
        // An octave's notes share their pitch class: the second takes what the first has.
        if (first && !m_firstKnown) {
            m_firstKnown = true;
            return afterRecognised();
        }
        if (second && !m_secondKnown) {
            m_secondKnown = true;
            return afterRecognised();
        }
        // A note matching an already known note is ignored; one matching neither note is wrong.
        return first || second ? Outcome::Ignored : Outcome::Wrong;
    }
    return Outcome::Ignored;
}

CIEJudge::Outcome CIEJudge::MIDIKeys(const QList<qint32>& keys)
{
    bool wrong = false;
    bool recognised = false;
    for (const qint32 key : keys) {
        // Values of 0 or less are skipped, so they neither count as wrong nor as recognised.
        if (key <= 0)
            continue;
        // Keys are compared exactly, with no pitch-class matching, and in every answer state.
        if (key == m_first) {
            m_firstKnown = true;
            recognised = true;
        } else if (key == m_second) {
            m_secondKnown = true;
            recognised = true;
        } else {
            wrong = true;
        }
    }
    // Notes matched earlier in the same batch stay marked known even when the batch is wrong.
    if (wrong)
        return Outcome::Wrong;
    // A batch with no positive keys is ignored.
    return recognised ? afterRecognised() : Outcome::Ignored;
}

CIEJudge::Outcome CIEJudge::afterRecognised()
{
    // Both notes known gives Right, whether they came from one call or from several.
    return m_firstKnown && m_secondKnown ? Outcome::Right : Outcome::Recognised;
}
