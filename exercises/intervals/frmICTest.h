#pragma once

#include "exercises/intervals/CConstructionJudge.h"
#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaInterval.h"
#include "notation/CKeybNote.h"
#include "theory/CInterval.h"

#include <QPointer>

#include <optional>

class CStaffView;
class QLabel;
class frmICOptions;

// Interval construction (type 1): the first note of an interval is written on the staff with
// the interval's name and direction; the user enters the second note with the mouse, the note
// menu or the computer keyboard. Right when letter and accidental match, in any octave.
class frmICTest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kFirstNoteX = 70;
    static constexpr int kSecondNoteX = 120;

    frmICTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmICOptions* options,
              QWidget* parent = nullptr);
    ~frmICTest() override;

    void notNotifyNote(CNote& note) override;

    // The question being asked.
    const CInterval& Question() const { return m_interval; }
    // The direction of the current question: 1 ascending, -1 descending.
    qint32 QuestionDirection() const { return m_judge.LastDirection(); }
    CStaffView* Staff() const { return m_staff; }

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    void PrepareExercise() override;
    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    int PlayingTextId() const override;
    void ShowQuestionAgain() override;
    int PauseAfterRight() const override { return 1000; }
    int PauseAfterTell() const override { return 3000; }
    int PauseAfterError() const override { return 500; }
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    bool HandleKey(QKeyEvent* event) override;
    void Unloading() override;

private:
    void drawFirstNote();
    void showIntervalLabel();

    QPointer<frmICOptions> m_icOptions;
    // The options as the exercise started with them; none without an options window.
    std::optional<CIntervalTheoryRecord> m_options;
    CAleaInterval m_generator;
    CConstructionJudge m_judge;
    CInterval m_interval;
    CKeybNote m_keybNote;
    // An answer is taken only while the question waits for one (not while the answer or the
    // error sound plays).
    bool m_awaitingAnswer = false;
    QLabel* m_label1;
    QLabel* m_lblInterval;
    CStaffView* m_staff;
};
