/*
 * Drives the ask, answer and move-on loop of an exercise window in one of two styles, calling the
 * client for every visible step and the keyboard for sounds. In theory style the question is
 * counted on the answer, and the cycle moves on after a played answer or a pause. In ear-training
 * style every transition goes through a fixed pause, the previous question is settled when the
 * next one starts, and MIDI input can be polled. A single pause timer holds the one pending
 * continuation, and m_waitingEnd means the cycle waits for a sequence's end before moving. Finish
 * drops both timers and the continuation.
 */
#include "exercises/protocol/CQuestionCycle.h"

#include "base/CTimeSource.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/protocol/IQuestionCycleClient.h"
#include "store/CRunState.h"

#include <algorithm>
#include <utility>

namespace {

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner step(lcExercises, "question cycle");

} // namespace

// seqReceiver and noteReceiver are what waitForEnd and earTrainingSeqEnded swap in and out of the
// keyboard's notifications.
CQuestionCycle::CQuestionCycle(Style style, IQuestionCycleClient& client, ISeqReceiver* seqReceiver,
                               IKbdNoteReceiver* noteReceiver)
    : m_style(style), m_client(client), m_seqReceiver(seqReceiver), m_noteReceiver(noteReceiver)
{
}

CQuestionCycle::~CQuestionCycle() = default;

void CQuestionCycle::Next()
{
    if (m_style == Style::Theory) {
        theoryNext();
        return;
    }
    // MIDI polling starts on the first ear-training Next only; after that each Next goes through
    // the between-question pause.
    if (!m_started) {
        m_started = true;
        step("StartMIDIPolling", [this] { startMIDIPolling(); });
    }
    betweenQuestions();
}

void CQuestionCycle::theoryNext()
{
    step("ShowPrompt", [this] { m_client.ShowPrompt(); });
    clearKeys();
    step("EnableCommands", [this] { m_client.EnableCommands(true); });
    // The limit is checked before asking, so a question already asked is never cut off by time.
    if (m_session.TimeUp()) {
        endTimedExercise();
        return;
    }
    // The question is pending from here until Right or Tell counts it.
    m_session.Counters().StartQuestion();
    m_items.Start();
    step("AskQuestion", [this] { m_client.AskQuestion(); });
}

void CQuestionCycle::endTimedExercise()
{
    // m_ending blocks input and ear-training Tell while the end is announced and the window
    // closes.
    m_ending = true;
    step("AnnounceTimedEnd", [this] { m_client.AnnounceTimedEnd(); });
    step("Close", [this] { m_client.CloseFromCycle(); });
}

void CQuestionCycle::Right()
{
    if (m_style == Style::EarTraining) {
        earTrainingRight();
        return;
    }
    m_session.Counters().Right();
    endItem(false);
    step("ShowRightAnswer", [this] { m_client.ShowRightAnswer(); });
    // With playback on, the next question waits for the played answer's end in SeqEnded; otherwise
    // it waits for the client's pause after a right answer.
    if (m_client.PlayChecked()) {
        // Clearing the flag sends the answer's end to Next rather than back to the same question.
        m_session.setErrorSoundPlaying(false);
        playAnswerAndWait();
    } else {
        Pause(m_client.PauseAfterRight(), [this] { Next(); });
    }
}

void CQuestionCycle::Wrong(bool playSound)
{
    if (m_style == Style::EarTraining) {
        earTrainingWrong();
        return;
    }
    m_session.Counters().Wrong();
    m_items.Miss();
    step("ShowWrongAnswer", [this] { m_client.ShowWrongAnswer(); });
    // Without sound, the wrong answer is only shown, and the same question stays open for another
    // try.
    if (!playSound)
        return;
    // This moment is kept so that pauseAfterError can show the wrong answer for a minimum time.
    m_wrongAtMs = CTimeSource::current().elapsedMs();
    m_session.setErrorSoundPlaying(true);
    // Waiting blocks input and SeqStep until the error sound ends.
    m_waitingEnd = true;
    step("EnableCommands", [this] { m_client.EnableCommands(false); });
    if (m_keyboard)
        step("PlayError", [this] { m_keyboard->PlayError(); });
    // With no keyboard, or nothing playing, the end is handled now, since no end notification
    // would come.
    endIfSilent();
}

void CQuestionCycle::Tell()
{
    if (m_style == Style::EarTraining) {
        earTrainingTell();
        return;
    }
    m_session.Counters().Tell();
    endItem(true);
    step("EnableCommands", [this] { m_client.EnableCommands(false); });
    step("ShowAnswer", [this] { m_client.ShowAnswer(); });
    // Cleared so that the told answer's end leads to Next, not back to the question.
    m_session.setErrorSoundPlaying(false);
    if (m_client.PlayChecked())
        playAnswerAndWait();
    else
        Pause(m_client.PauseAfterTell(), [this] { Next(); });
}

void CQuestionCycle::playAnswerAndWait()
{
    step("ShowPlaying", [this] { m_client.ShowPlaying(); });
    step("EnableCommands", [this] { m_client.EnableCommands(false); });
    m_waitingEnd = true;
    step("PlayAnswer", [this] { m_client.PlayAnswer(); });
    endIfSilent();
}

void CQuestionCycle::endIfSilent()
{
    if (!m_keyboard || !m_keyboard->Playing())
        SeqEnded();
}

void CQuestionCycle::SeqStep(int step_)
{
    // The error sound's and the told answer's steps say nothing about what may be answered.
    if (m_style == Style::Theory || m_waitingEnd || m_closed)
        return;
    step("QuestionStep", [this, step_] { m_client.QuestionStep(step_); });
}

void CQuestionCycle::SeqEnded()
{
    if (m_style == Style::EarTraining) {
        earTrainingSeqEnded();
        return;
    }
    if (m_closed)
        return;
    m_waitingEnd = false;
    clearKeys();
    step("EnableCommands", [this] { m_client.EnableCommands(true); });
    // After an error sound, the same question comes back after the error pause; after a played
    // answer, the next question is asked.
    if (m_session.ErrorSoundPlaying())
        Pause(pauseAfterError(),
              [this] { step("ShowQuestionAgain", [this] { m_client.ShowQuestionAgain(); }); });
    else
        Next();
}

int CQuestionCycle::pauseAfterError() const
{
    const int pause = m_client.PauseAfterError();
    if (pause <= 0)
        return pause;
    // An error sound of a few notes, or none at all, would show the wrong answer for a blink.
    const qint64 shown = CTimeSource::current().elapsedMs() - m_wrongAtMs;
    // With a client pause of 500 and the wrong answer shown for 200 ms, the result is the larger
    // of 500 and kWrongAnswerShownMs minus 200. A pause of 0 or less is returned unchanged, so
    // Pause runs at once.
    return static_cast<int>(std::max<qint64>(pause, kWrongAnswerShownMs - shown));
}

void CQuestionCycle::Repeat()
{
    // A repeat is refused while paused, while waiting for a sound's end, while ending, or after
    // closing.
    if (!AcceptsInput())
        return;
    m_session.Counters().AddRepeat();
    m_items.Repeat();
    step("ShowPrompt", [this] { m_client.ShowPrompt(); });
    step("RepeatQuestion", [this] { m_client.RepeatQuestion(); });
}

void CQuestionCycle::earTrainingRight()
{
    // Only the hit is counted now; the question itself is added by Settle in nextQuestion or
    // Finish.
    m_session.Counters().AddHit();
    endItem(false);
    // This tells Finish that a hit is still waiting for its question to be settled.
    m_questionFinished = true;
    step("ShowRightAnswer", [this] { m_client.ShowRightAnswer(); });
    step("CloseAnswers", [this] { m_client.CloseAnswers(); });
    endSequence();
    betweenQuestions();
}

void CQuestionCycle::earTrainingWrong()
{
    // The answers close and the running question sequence stops before the error sound starts.
    step("CloseAnswers", [this] { m_client.CloseAnswers(); });
    endSequence();
    m_session.Counters().Wrong();
    m_items.Miss();
    step("ShowWrongAnswer", [this] { m_client.ShowWrongAnswer(); });
    // Note input is detached and the end notification attached, so that the error sound's end
    // reaches earTrainingSeqEnded.
    waitForEnd();
    // This makes afterPause show the same question again instead of asking a new one.
    m_errorFlag = true;
    m_session.setErrorSoundPlaying(true);
    if (m_keyboard)
        step("PlayError", [this] { m_keyboard->PlayError(); });
    // A sound that never started never ends: the question comes back after the pause.
    endIfSilent();
}

void CQuestionCycle::earTrainingTell()
{
    // Tell is also ignored during the between-question pause.
    if (m_closed || m_ending || Paused())
        return;
    step("EnableQuestionChangeCommands", [this] { m_client.EnableQuestionChangeCommands(false); });
    // A told question is not played again after an error sound it interrupts.
    m_errorFlag = false;
    m_session.setErrorSoundPlaying(false);
    m_questionFinished = true;
    endItem(true);
    step("CloseAnswers", [this] { m_client.CloseAnswers(); });
    step("ShowAnswer", [this] { m_client.ShowAnswer(); });
    const int delay = m_client.TellPlayDelay();
    // What plays now stops without an end, so only the told answer's end moves the cycle on.
    if (delay > 0)
        endSequence();
    waitForEnd();
    Pause(delay, [this] {
        if (m_closed)
            return;
        step("PlayAnswer", [this] { m_client.PlayAnswer(); });
        endIfSilent();
    });
}

void CQuestionCycle::earTrainingSeqEnded()
{
    // Only ends awaited through waitForEnd count; a question sequence that ends by itself is
    // ignored here.
    if (m_closed || !m_waitingEnd)
        return;
    m_waitingEnd = false;
    m_session.setErrorSoundPlaying(false);
    // This undoes what waitForEnd set: the end notification is detached and note input restored.
    if (m_keyboard) {
        step("setNotifySeqEnd", [this] { m_keyboard->setNotifySeqEnd(nullptr); });
        step("setNotifyNote", [this] { m_keyboard->setNotifyNote(m_noteReceiver); });
    }
    step("CloseAnswers", [this] { m_client.CloseAnswers(); });
    clearKeys();
    // The error and told paths both pause here, and afterPause then decides between repeating the
    // question and moving on.
    betweenQuestions();
}

void CQuestionCycle::waitForEnd()
{
    m_waitingEnd = true;
    if (!m_keyboard)
        return;
    step("setNotifyNote", [this] { m_keyboard->setNotifyNote(nullptr); });
    step("setNotifySeqEnd", [this] { m_keyboard->setNotifySeqEnd(m_seqReceiver); });
}

void CQuestionCycle::betweenQuestions()
{
    step("EnableQuestionChangeCommands", [this] { m_client.EnableQuestionChangeCommands(false); });
    // Input is blocked for the whole fixed pause, because Paused makes AcceptsInput false.
    Pause(kEarTrainingPauseMs, [this] { afterPause(); });
}

void CQuestionCycle::afterPause()
{
    step("EnableQuestionChangeCommands", [this] { m_client.EnableQuestionChangeCommands(true); });
    // Keys played during the pause are discarded, so they cannot answer the next question.
    step("ClearMIDIInput", [this] { m_midiInput.ClearBuf(); });
    // The limit is only noted here; nextQuestion ends the exercise after settling, so the last
    // question is still counted.
    if (m_session.TimeUp())
        m_timeUp = true;
    if (m_errorFlag) {
        m_errorFlag = false;
        step("ShowQuestionAgain", [this] { m_client.ShowQuestionAgain(); });
        return;
    }
    clearKeys();
    nextQuestion();
}

void CQuestionCycle::nextQuestion()
{
    // Counts the previous question, its errors and its repeats. When nothing is pending, as before
    // the first question, only zeros are added.
    m_session.Counters().Settle();
    m_questionFinished = false;
    if (m_timeUp) {
        endTimedExercise();
        return;
    }
    m_session.Counters().StartQuestion();
    m_items.Start();
    step("ShowPrompt", [this] { m_client.ShowPrompt(); });
    step("AskQuestion", [this] { m_client.AskQuestion(); });
}

void CQuestionCycle::startMIDIPolling()
{
    const auto profile = RunState().CurrentUserProf();
    if (!profile || !profile->MIDIAnswer())
        return;
    // A repeating timer; it is created only when the current profile answers by MIDI.
    m_pollTimer = CTimeSource::current().createTimer();
    m_pollTimer->setSingleShot(false);
    m_pollTimer->onTimeout = [this] { pollMIDI(); };
    m_pollTimer->start(kMIDIPollMs);
}

bool CQuestionCycle::PollingMIDI() const
{
    return m_pollTimer && m_pollTimer->isActive();
}

void CQuestionCycle::pollMIDI()
{
    // Keys played while the window waits stay in the buffer, which the next question empties.
    if (!AcceptsInput())
        return;
    QList<qint32> keys;
    // Each poll makes a fixed number of reads from the input and hands them to the client in one
    // list.
    for (int i = 0; i < m_midiReadsPerPoll; ++i)
        keys << m_midiInput.GetMIDIInput();
    step("TakeMIDIKeys", [this, &keys] { m_client.TakeMIDIKeys(keys); });
}

void CQuestionCycle::Pause(int ms, std::function<void()> then)
{
    // A pause of 0 or less runs the continuation at once, without blocking input.
    if (ms <= 0) {
        if (then)
            then();
        return;
    }
    // One timer serves every pause, and it is created on first use.
    if (!m_pauseTimer) {
        m_pauseTimer = CTimeSource::current().createTimer();
        m_pauseTimer->setSingleShot(true);
        m_pauseTimer->onTimeout = [this] {
            m_inputBlocked = false;
            // The continuation is taken out before it runs, so any Pause it starts keeps its own
            // new continuation.
            if (auto next = std::exchange(m_afterPause, nullptr))
                next();
        };
    }
    // A new pause replaces any pending continuation and restarts the timer, so only the latest
    // continuation runs.
    m_afterPause = std::move(then);
    m_inputBlocked = true;
    m_pauseTimer->stop();
    m_pauseTimer->start(ms);
}

bool CQuestionCycle::Paused() const
{
    return m_pauseTimer && m_pauseTimer->isActive();
}

bool CQuestionCycle::AcceptsInput() const
{
    // The MIDI poll runs on while the end of a timed exercise is read.
    return !m_closed && !m_ending && !Paused() && !m_waitingEnd;
}

bool CQuestionCycle::Finish()
{
    // A second Finish does nothing and returns false.
    if (m_closed)
        return false;
    // A hit must never outnumber the questions when the window closes before the next one.
    if (m_style == Style::EarTraining && m_questionFinished) {
        // Say 2 questions were settled and a third was answered right: the hits are 3 against 2
        // questions. Settle makes it 3 of 3.
        m_session.Counters().Settle();
        m_questionFinished = false;
    }
    m_closed = true;
    // Once the timers are dropped, Paused and PollingMIDI report false.
    m_pauseTimer.reset();
    m_afterPause = nullptr;
    m_inputBlocked = false;
    m_pollTimer.reset();
    return true;
}

void CQuestionCycle::clearKeys()
{
    if (m_keyboard)
        step("ClearKeys", [this] { m_keyboard->ClearKeys(); });
}

void CQuestionCycle::endSequence()
{
    if (m_keyboard)
        step("EndSequence", [this] { m_keyboard->EndSequence(); });
}

void CQuestionCycle::endItem(bool told)
{
    QString item;
    // The item is read inside a step, so a failing client leaves the item empty, and the log then
    // skips it.
    step("AskedItem", [this, &item] { item = m_client.AskedItem(); });
    m_items.End(told, item);
}
