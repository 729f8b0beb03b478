#pragma once

#include "exercises/protocol/CExerciseSession.h"
#include "exercises/protocol/CItemLog.h"
#include "midi/CMIDIInput.h"

#include <functional>
#include <memory>

class CTimer;
class IExerciseKeyboard;
class IKbdNoteReceiver;
class IQuestionCycleClient;
class ISeqReceiver;

// The question cycle every exercise window follows, free of widgets: the counters and the
// pending question, the pauses on the time source, the timed end, the error sound and the
// question shown again after it, Tell, Repeat, the answer states that follow the playback, and
// the MIDI keyboard's polling. The window reports what the user did (Right, Wrong, Tell,
// Repeat) and what the keyboard window played (SeqStep, SeqEnded); the cycle calls the client
// for everything that shows or plays.
//
// Theory exercises count a question when it is judged; ear-training exercises count it when
// the next question starts, and change questions through a pause with Repeat, Tell and Close
// disabled. In both styles no answer and no repeat is taken while the error sound or an
// answer plays (AcceptsInput): an answer taken then would be judged against a question that
// is about to be asked again or has already been counted.
class CQuestionCycle {
public:
    enum class Style { Theory, EarTraining };

    // The ear-training pause between questions, and how often a MIDI keyboard is read.
    static constexpr int kEarTrainingPauseMs = 1000;
    static constexpr int kMIDIPollMs = 250;
    // A wrong answer that the question shown again erases stays this long, sound or no sound.
    static constexpr int kWrongAnswerShownMs = 1000;
    // Values read from the MIDI input at each poll.
    static constexpr int kMIDIReadsPerPoll = 2;

    // receiver gets the keyboard window's notifications while the cycle waits for a playback.
    CQuestionCycle(Style style, IQuestionCycleClient& client, ISeqReceiver* seqReceiver,
                   IKbdNoteReceiver* noteReceiver);
    ~CQuestionCycle();

    void setKeyboard(IExerciseKeyboard* keyboard) { m_keyboard = keyboard; }
    // Exercises whose answers hold more notes read more values at each poll.
    void setMIDIReadsPerPoll(int reads) { m_midiReadsPerPoll = reads; }
    Style style() const { return m_style; }

    CExerciseSession& Session() { return m_session; }
    const CExerciseSession& Session() const { return m_session; }
    CExerciseCounters& Counters() { return m_session.Counters(); }
    // Each finished question's item and how it went, for the practice history.
    const QList<ItemReport>& ItemReports() const { return m_items.Reports(); }

    // The next question, or the end of a timed exercise (ear training: the pause first, and the
    // MIDI keyboard's polling starts with the first question when the profile asks for it).
    void Next();
    // The family judged the answer right.
    void Right();
    // The family judged the answer wrong; theory windows may keep the error sound silent.
    void Wrong(bool playSound = true);
    void Tell();
    // Ear training: the question played again, counted as a repeat.
    void Repeat();
    // The keyboard window's notifications.
    void SeqStep(int step);
    void SeqEnded();

    // Runs then after ms, refusing the user's input meanwhile; 0 runs it at once. A new pause
    // replaces one that is waiting.
    void Pause(int ms, std::function<void()> then);
    bool Paused() const;
    bool InputBlocked() const { return m_inputBlocked; }
    // Whether an answer may count now: not closed, not ending, not paused, no sound awaited.
    bool AcceptsInput() const;

    // The exercise closes: a question answered or told in ear training, but not yet counted,
    // is counted now; timers stop. False when it had already closed.
    bool Finish();
    bool Closed() const { return m_closed; }
    // A timed exercise is announcing its end: no answer counts any more.
    bool Ending() const { return m_ending; }
    // Ear training: a wrong answer's error sound or its pause, until the question is replayed.
    bool ErrorFlag() const { return m_errorFlag; }
    bool TimeUpFlag() const { return m_timeUp; }
    bool PollingMIDI() const;

private:
    void theoryNext();
    void endTimedExercise();
    int pauseAfterError() const;
    void playAnswerAndWait();
    void earTrainingRight();
    void earTrainingWrong();
    void earTrainingTell();
    void earTrainingSeqEnded();
    void betweenQuestions();
    void afterPause();
    void nextQuestion();
    void startMIDIPolling();
    void pollMIDI();
    // The playback that follows (error sound, told answer) ends in SeqEnded, and the on-screen
    // keyboard's notes are not taken meanwhile.
    void waitForEnd();
    // A playback that never started never ends: its end is taken at once.
    void endIfSilent();
    void clearKeys();
    void endSequence();
    void endItem(bool told);

    Style m_style;
    IQuestionCycleClient& m_client;
    ISeqReceiver* m_seqReceiver;
    IKbdNoteReceiver* m_noteReceiver;
    IExerciseKeyboard* m_keyboard = nullptr;
    CExerciseSession m_session;
    CItemLog m_items;
    CMIDIInput m_midiInput;
    std::unique_ptr<CTimer> m_pauseTimer;
    std::unique_ptr<CTimer> m_pollTimer;
    std::function<void()> m_afterPause;
    int m_midiReadsPerPoll = kMIDIReadsPerPoll;
    // Theory: when the last wrong answer was judged, on the time source.
    qint64 m_wrongAtMs = 0;
    bool m_inputBlocked = false;
    bool m_closed = false;
    bool m_ending = false;
    bool m_started = false;
    bool m_errorFlag = false;
    bool m_timeUp = false;
    bool m_waitingEnd = false;
    // Ear training: the current question was answered right or told and waits to be counted.
    bool m_questionFinished = false;
};
