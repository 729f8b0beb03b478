#pragma once

#include "exercises/protocol/CTypedNoteRelay.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/scales/CScaleConstructionJudge.h"
#include "exercises/scales/CScaleTheoryRecord.h"
#include "generate/CAleaScale.h"
#include "notation/CKeybNote.h"

class CStaffView;
class QLabel;
class frmSOptions;

// Scale construction (type 7): a scale's name and first note are given; the user writes the
// other notes on the staff (double click, note menu) or types them. Typed notes count in any
// octave, notes placed on the staff only in their own.
class frmSCTest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kStaffTop = 27;
    // Notes a played answer lasts, in ms.
    static constexpr int kPlaySpeed = 250;

    frmSCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmSOptions* options,
              QWidget* parent = nullptr);
    ~frmSCTest() override;

    // A note placed on the staff.
    void notNotifyNote(CNote& note) override;
    // A note typed on the computer keyboard.
    void TypedNote(CNote& note);

    const CScale& Question() const { return m_judge.Scale(); }
    const CScaleConstructionJudge& Judge() const { return m_judge; }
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
    void enter(const CNote& note, bool typed);
    void drawScale();
    void drawEntered(const CNote& note);

    CScaleTheoryRecord m_options;
    CAleaScale m_generator;
    CScaleConstructionJudge m_judge;
    CKeybNote m_keybNote;
    CTypedNoteRelay m_typed;
    bool m_awaitingAnswer = false;
    QLabel* m_label1;
    QLabel* m_lblScale;
    CStaffView* m_staff;
};
