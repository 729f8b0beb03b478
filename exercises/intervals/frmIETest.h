#pragma once

#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/CIEQuestionPlan.h"
#include "exercises/intervals/CIEStoredOptions.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaInterval.h"
#include "notation/CKeybNote.h"
#include "theory/CInterval.h"

#include <QList>

class CStaffView;
class QGroupBox;
class QLabel;
class QPushButton;
class frmIEOptions;

// Interval ear training, melodic (type 3) or harmonic (type 4): plays an interval and takes
// its name from the twelve interval buttons, or its notes from the staff, the computer
// keyboard, the on-screen keyboard or a MIDI keyboard. What may be answered follows the steps
// of the playback; the question cycle is ear training's.
class frmIETest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kPauseMs = CQuestionCycle::kEarTrainingPauseMs;
    static constexpr int kMIDIPollMs = CQuestionCycle::kMIDIPollMs;

    frmIETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmIEOptions* options,
              QWidget* parent = nullptr);
    ~frmIETest() override;

    void kbNotifyNote(CNote& note) override;
    void notNotifyNote(CNote& note) override;

    const CInterval& Question() const { return m_question; }
    int AnswerState() const { return m_judge.AnswerState(); }
    bool FirstKnown() const { return m_judge.FirstKnown(); }
    bool SecondKnown() const { return m_judge.SecondKnown(); }
    bool ErrorFlag() const { return Cycle().ErrorFlag(); }
    bool TimeUpFlag() const { return Cycle().TimeUpFlag(); }
    // True while Timer1 polls the MIDI input.
    bool PollingMIDI() const { return Cycle().PollingMIDI(); }
    QString AnswerText() const;

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    void PrepareExercise() override;
    void RegisterWithKeyboard() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    qint32 RepeatCount() const override;
    bool HandleKey(QKeyEvent* event) override;
    void Unloading() override;
    bool RestorePromptOnEmptyStatus() const override { return false; }

    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    void ShowQuestionAgain() override;
    void RepeatQuestion() override;
    void CloseAnswers() override;
    void QuestionStep(int step) override;
    void TakeMIDIKeys(const QList<qint32>& keys) override;

private:
    void buildFamily();
    void drawStaff(bool bothNotes);
    void playQuestion(bool bothMarked);
    void answerButton(int semitones);
    void take(CIEJudge::Outcome outcome);
    void holdKnownKeys();
    void answerRight();

    int m_testType;
    // The options as the exercise started with them.
    CIEStoredOptions m_options;
    qint32 m_tempo = 1000;

    CAleaInterval m_generator;
    CIEQuestionPlan m_plan;
    CInterval m_question;
    CIEJudge m_judge;
    CKeybNote m_keybNote;

    CStaffView* m_picture1;
    QLabel* m_lblAnswer;
    QGroupBox* m_frame1;
    QList<QPushButton*> m_answerButtons;
};
