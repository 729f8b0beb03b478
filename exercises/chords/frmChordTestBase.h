#pragma once

#include "exercises/chords/CChordTheoryRecord.h"
#include "exercises/chords/ChordNoteLayout.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaChord.h"
#include "theory/CChord.h"

#include <QPointer>

class CStaffView;
class frmCCOptions;

// What chord construction and identification share: the options the exercise started with,
// the generator in the clef's chord register, the staff the chord is written on (notes side by
// side), the chord played after a right or told answer, and the score's items.
class frmChordTestBase : public frmExerciseBase {
    Q_OBJECT
public:
    // The staff's lines start lower than other families', for the notes high above a chord.
    static constexpr int kStaffTop = 32;

    const CChord& Question() const { return m_chord; }
    CStaffView* Staff() const { return m_staff; }
    const CChordTheoryRecord& StartedOptions() const { return m_options; }

protected:
    frmChordTestBase(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCCOptions* options,
                     QWidget* parent);

    int PlayTextId() const override;
    int PlayingTextId() const override;
    void PrepareExercise() override;
    void PlayAnswer() override;
    QVariantList ScoreProperties() const override;

    // Whether notes entered on the staff come to the window.
    virtual StaffEntry Entry() const = 0;
    // Draws a new chord from the options.
    void NewChord();
    // Clears the staff and draws notes side by side in their order.
    ChordNoteLayout::Placement DrawNotes(const QList<CNote>& notes);
    // One more note where the user put it (a wrong one).
    void DrawNoteAt(const CNote& note, int x);

private:
    QPointer<frmCCOptions> m_ccOptions;
    CChordTheoryRecord m_options;
    CAleaChord m_generator;
    CChord m_chord;
    CStaffView* m_staff;
};
