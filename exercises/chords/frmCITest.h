#pragma once

#include "exercises/chords/frmChordTestBase.h"

#include <QList>

class CChordList;
class CChordTree;
class QButtonGroup;
class QGroupBox;
class QRadioButton;

// Chord identification (types 16..20): the whole chord is written on the staff; the user picks
// its type from the chords checked in the options (a list, or a tree for 11ths and 13ths and
// mixed chords) and its inversion, and presses Done. Right when both match.
class frmCITest : public frmChordTestBase {
    Q_OBJECT
public:
    frmCITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCCOptions* options,
              QWidget* parent = nullptr);
    ~frmCITest() override;

    // 1 root position .. 5 fourth inversion.
    int ChosenInversion() const { return m_inversion; }
    void ChooseInversion(int inversion);
    // The tag of the selected list item or tree node, or 0.
    int SelectedAnswer() const;
    void SelectAnswer(int tag);
    CChordList* AnswerList() const { return m_lwChords; }
    CChordTree* AnswerTree() const { return m_twChords; }

protected:
    QString StandardPrompt() const override;
    StaffEntry Entry() const override { return StaffEntry::None; }
    void PrepareExercise() override;
    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void ShowQuestionAgain() override;
    void CaptionFamily() override;
    bool HandleKey(QKeyEvent* event) override;

private:
    void build();
    bool usesTree() const;
    QWidget* answers() const;
    void done();

    int m_inversion = 1;
    QGroupBox* m_fraChords;
    CChordList* m_lwChords;
    CChordTree* m_twChords;
    QButtonGroup* m_inversions;
    QList<QRadioButton*> m_optInv;
};
