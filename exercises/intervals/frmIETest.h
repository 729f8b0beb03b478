#pragma once

#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/CIEQuestionPlan.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaInterval.h"
#include "midi/CMIDIInput.h"
#include "notation/CKeybNote.h"
#include "theory/CInterval.h"

#include <QList>

#include <memory>

class CStaffView;
class CTimer;
class QGroupBox;
class QLabel;
class QPushButton;
class frmIEOptions;

// Interval ear training, melodic (type 3) or harmonic (type 4): plays an interval and takes
// its name from the twelve interval buttons, or its notes from the staff, the computer
// keyboard, the on-screen keyboard or a MIDI keyboard. The answer state follows the steps of
// the playback. A question is counted when the next one starts, with its wrong answers and
// repeats; every question change waits one second with Repeat, Tell and Close disabled.
class frmIETest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kPauseMs = 1000;
    static constexpr int kMIDIPollMs = 250;
    // Values read from the MIDI input at each poll.
    static constexpr int kMIDIReadsPerPoll = 2;

    frmIETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmIEOptions* options,
              QWidget* parent = nullptr);
    ~frmIETest() override;

    // The routine between questions; it asks the next question (or replays the current one
    // after the error sound).
    void DoTest() override;

    void NotifySeqStep(int step) override;
    void NotifySeqEnd() override;
    void kbNotifyNote(CNote& note) override;
    void notNotifyNote(CNote& note) override;

    const CInterval& Question() const { return m_question; }
    int AnswerState() const { return m_judge.AnswerState(); }
    bool FirstKnown() const { return m_judge.FirstKnown(); }
    bool SecondKnown() const { return m_judge.SecondKnown(); }
    bool ErrorFlag() const { return m_errorFlag; }
    bool TimeUpFlag() const { return m_timeUp; }
    // True while Timer1 polls the MIDI input.
    bool PollingMIDI() const;
    QString AnswerText() const;

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    void PrepareExercise() override;
    void AskQuestion() override {}
    void RegisterWithKeyboard() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    qint32 RepeatCount() const override;
    bool HandleKey(QKeyEvent* event) override;
    void Unloading() override;
    bool RestorePromptOnEmptyStatus() const override { return false; }
    // The frame's close box and the main window close here too.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFamily();
    void startMIDIPolling();
    void pollMIDI();
    void betweenQuestions();
    void afterPause();
    void nextQuestion();
    void drawStaff(bool bothNotes);
    void playQuestion(bool bothMarked);
    void answerButton(int semitones);
    void take(CIEJudge::Outcome outcome);
    void holdKnownKeys();
    void answerRight();
    void answerWrong();
    void repeatQuestion();
    void tellAnswer();
    // The playback that follows (error sound, told answer) ends in NotifySeqEnd, and the
    // on-screen keyboard's notes are not taken meanwhile.
    void waitForEnd();
    void setPauseButtonsEnabled(bool enabled);
    // A question answered right or told, closed before the next one starts, still counts.
    void countFinishedQuestion();
    bool acceptsInput() const;

    int m_testType;
    QList<qint32> m_intervals;
    qint32 m_direction = 1;
    qint32 m_tempo = 1000;
    bool m_reference = true;
    bool m_compound = false;
    int m_clef = 1;

    CAleaInterval m_generator;
    CIEQuestionPlan m_plan;
    CInterval m_question;
    CIEJudge m_judge;
    CMIDIInput m_midiInput;
    CKeybNote m_keybNote;
    std::unique_ptr<CTimer> m_timer1;
    bool m_started = false;
    bool m_errorFlag = false;
    bool m_timeUp = false;
    bool m_waitingEnd = false;
    // The current question was answered right or told, and waits to be counted.
    bool m_questionFinished = false;

    CStaffView* m_picture1;
    QLabel* m_lblAnswer;
    QGroupBox* m_frame1;
    QList<QPushButton*> m_answerButtons;
};
