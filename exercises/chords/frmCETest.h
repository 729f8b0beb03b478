#pragma once

#include "exercises/chords/CChordEarJudge.h"
#include "exercises/chords/CChordEarRecord.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaChord.h"
#include "notation/CKeybNote.h"
#include "theory/CChord.h"

#include <QList>

class CChordList;
class CChordTree;
class CInversionOptions;
class CStaffView;
class QGroupBox;
class frmCEOptions;

// Chord ear training (types 21..25): plays a chord, arpeggiated or as a block, and takes its
// type and inversion from the chords checked in the options, or its notes from the staff, the
// computer keyboard, the on-screen keyboard or a MIDI keyboard. The question cycle is ear
// training's: Repeat, Tell, the pause before the next question and MIDI polling.
class frmCETest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kStaffTop = 32;

    frmCETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCEOptions* options,
              QWidget* parent = nullptr);
    ~frmCETest() override;

    void kbNotifyNote(CNote& note) override;
    void notNotifyNote(CNote& note) override;

    const CChord& Question() const { return m_chord; }
    const CChordEarRecord& StartedOptions() const { return m_options; }
    const CChordEarJudge& Judge() const { return m_judge; }
    CStaffView* Staff() const { return m_staff; }
    bool ErrorFlag() const { return Cycle().ErrorFlag(); }
    bool PollingMIDI() const { return Cycle().PollingMIDI(); }
    // 1 root position .. 5 fourth inversion.
    int ChosenInversion() const;
    void ChooseInversion(int inversion);
    // The tag of the selected list item or tree node, or 0.
    int SelectedAnswer() const;
    void SelectAnswer(int tag);

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    void PrepareExercise() override;
    void RegisterWithKeyboard() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    qint32 RepeatCount() const override;
    bool HandleKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Unloading() override;
    bool RestorePromptOnEmptyStatus() const override { return false; }
    void EnableQuestionChangeCommands(bool enabled) override;

    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    void ShowQuestionAgain() override;
    void RepeatQuestion() override;
    void TakeMIDIKeys(const QList<qint32>& keys) override;

private:
    void buildFamily();
    bool usesTree() const;
    QWidget* answers() const;
    void drawNotes(bool all);
    void playChord(bool allMarked);
    void done();
    void take(CChordEarJudge::Outcome outcome);

    CChordEarRecord m_options;
    CAleaChord m_generator;
    CChord m_chord;
    bool m_asked = false;
    CChordEarJudge m_judge;
    CKeybNote m_keybNote;
    int m_releaseX = 0;

    CStaffView* m_staff;
    CInversionOptions* m_optChord;
    QGroupBox* m_fraChords;
    CChordList* m_lwChords;
    CChordTree* m_twChords;
};
