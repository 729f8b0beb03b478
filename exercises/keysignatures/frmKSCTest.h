#pragma once

#include "exercises/keysignatures/CKSConstructionJudge.h"
#include "exercises/keysignatures/CKSStoredOptions.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaScale.h"
#include "notation/CKeybNote.h"
#include "theory/CScale.h"

#include <QList>

class CNoteMenu;
class CStaffView;
class QLabel;
class frmKSOptions;

// Key-signature construction (type 5): a key is named; the user writes its signature sign by
// sign through the note menu or the computer keyboard, deletes the last sign with the menu's
// Delete or Backspace, and presses Done. Order and count matter, octaves do not.
class frmKSCTest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kFirstSignX = 60;

    frmKSCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmKSOptions* options,
               QWidget* parent = nullptr);
    ~frmKSCTest() override;

    void notNotifyNote(CNote& note) override;
    void notNotifyCmd(int index) override;

    const CScale& Question() const { return m_key; }
    const CKSConstructionJudge& Judge() const { return m_judge; }
    const QList<CNote>& Entered() const { return m_entered; }
    CStaffView* Staff() const { return m_staff; }
    // The note menu the staff uses while the exercise runs.
    CNoteMenu* Menu() const;
    // Removes the last sign entered.
    void DeleteLast();

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    bool PlayChecked() const override { return false; }
    void PrepareExercise() override;
    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void ShowQuestionAgain() override;
    int PauseAfterTell() const override { return 3000; }
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    bool HandleKey(QKeyEvent* event) override;
    void Unloading() override;

private:
    void done();
    void drawEntry();
    void setMenuForSignatures(bool on);
    void enableDelete();

    CKSStoredOptions m_options;
    CAleaScale m_generator;
    CScale m_key;
    CKSConstructionJudge m_judge;
    QList<CNote> m_entered;
    CKeybNote m_keybNote;
    bool m_awaitingAnswer = false;
    bool m_menuChanged = false;
    QLabel* m_label1;
    QLabel* m_lblScale;
    CStaffView* m_staff;
};
