#pragma once

#include <QList>
#include <QtGlobal>

// What the ear-training window accepts at each moment of a question and how it judges an answer:
// by button (semitones, a compound interval counting as its simple form), or by the question's
// two notes, entered one at a time (pitch class from the staff, exact key from a keyboard).
class CIEJudge {
public:
    // Answer states.
    static constexpr int kAcceptNothing = 0;
    static constexpr int kAcceptFirst = 1;
    // The second note and the buttons.
    static constexpr int kAcceptSecond = 2;
    // Either note in any order and the buttons.
    static constexpr int kAcceptAny = 3;

    enum class Outcome {
        Ignored,
        // A note of the question was found; the other one is still missing.
        Recognised,
        Right,
        Wrong,
    };

    // The answer state after step (1-based) of the question's playback.
    static int StateAtStep(int testType, bool reference, int step);
    // Semitones as the buttons count them: above an octave, one octave less.
    static int ButtonSemitones(int semitones);

    // A new question: its notes and whether the first one is given. The state is left alone.
    void NewQuestion(int firstMIDIVal, int secondMIDIVal, bool firstKnown);

    int AnswerState() const { return m_state; }
    void setAnswerState(int state) { m_state = state; }
    bool FirstKnown() const { return m_firstKnown; }
    bool SecondKnown() const { return m_secondKnown; }
    int FirstMIDIVal() const { return m_first; }
    int SecondMIDIVal() const { return m_second; }
    // The keys of the known notes, first note first.
    QList<int> KnownKeys() const;

    // A button of semitones (1..12); accepted in states 2 and 3.
    Outcome Button(int semitones);
    // A note; byPitchClass compares the MIDI values modulo 12.
    Outcome Note(int midiVal, bool byPitchClass);
    // Keys read from a MIDI keyboard, judged in every state; values of 0 or less are no keys.
    // One key that is neither note makes the whole batch wrong.
    Outcome MIDIKeys(const QList<qint32>& keys);

private:
    Outcome afterRecognised();

    int m_state = kAcceptNothing;
    int m_first = 0;
    int m_second = 0;
    int m_semitones = 0;
    bool m_firstKnown = false;
    bool m_secondKnown = false;
};
