#pragma once

#include "exercises/chords/CChordConstruction.h"
#include "exercises/chords/frmChordTestBase.h"
#include "notation/CKeybNote.h"

class QLabel;

// Chord construction (types 11..15): the chord is named with its inversion and its lowest note
// written; the user writes the other notes with the mouse, the note menu or the computer
// keyboard, in any order. Notes placed with the mouse must be in the right octave; typed ones
// may be in any.
class frmCCTest : public frmChordTestBase {
    Q_OBJECT
public:
    frmCCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCCOptions* options,
              QWidget* parent = nullptr);
    ~frmCCTest() override;

    void notNotifyNote(CNote& note) override;

    const CChordConstruction& Construction() const { return m_construction; }
    // Whether the last note came from the computer keyboard.
    bool Typed() const { return m_typed; }

protected:
    QString StandardPrompt() const override;
    StaffEntry Entry() const override { return StaffEntry::Notes; }
    void PrepareExercise() override;
    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void ShowQuestionAgain() override;
    int PauseAfterRight() const override { return 1000; }
    int PauseAfterTell() const override { return 3000; }
    int PauseAfterError() const override { return 500; }
    void CaptionFamily() override;
    bool HandleKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unloading() override;

private:
    void drawKnown();

    CChordConstruction m_construction;
    CKeybNote m_keybNote;
    bool m_typed = false;
    int m_releaseX = ChordNoteLayout::kFirstX;
    ChordNoteLayout::Placement m_drawn;
    // An answer is taken only while the question waits for one.
    bool m_awaitingAnswer = false;
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_lblChord;
    QLabel* m_label3;
    QLabel* m_lblInversion;
};
