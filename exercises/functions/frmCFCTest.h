#pragma once

#include "exercises/functions/CFunctionQuestionPlan.h"
#include "exercises/functions/CFunctionRecord.h"
#include "exercises/functions/FunctionQuestion.h"
#include "exercises/protocol/CChordNoteJudge.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "notation/CKeybNote.h"

#include <QPointer>

#include <memory>
#include <optional>

class CStaffView;
class QLabel;
class frmCFOptions;

// Harmonic-function construction (type 26): the window names a key and a function; the user
// writes the chord's notes on the staff with the mouse, the note menu or the computer keyboard,
// in any order and octave. Each note found is drawn; a wrong one counts an error.
class frmCFCTest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kFirstNoteX = 65;
    static constexpr int kNoteSpacing = 35;

    frmCFCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCFOptions* options,
               QWidget* parent = nullptr);
    ~frmCFCTest() override;

    void notNotifyNote(CNote& note) override;

    const FunctionQuestion& Question() const { return m_question; }
    const CChordNoteJudge& Judge() const { return m_judge; }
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The known notes, or all of them, from the first note's place; returns the next free x.
    int drawNotes(bool all);
    void showLabels();

    QPointer<frmCFOptions> m_cfOptions;
    // The options as the exercise started with them; none without an options window.
    std::optional<CFunctionRecord> m_options;
    std::unique_ptr<CFunctionQuestionPlan> m_plan;
    FunctionQuestion m_question;
    bool m_asked = false;
    CChordNoteJudge m_judge;
    CKeybNote m_keybNote;
    bool m_awaitingAnswer = false;
    // Where the last mouse entry on the staff was released; none for typed notes.
    std::optional<int> m_releaseX;
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_lblScale;
    QLabel* m_label3;
    QLabel* m_lblFunction;
    CStaffView* m_staff;
};
