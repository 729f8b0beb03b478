#pragma once

#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/scales/CScaleTheoryRecord.h"
#include "generate/CAleaScale.h"
#include "theory/CScale.h"

class CStaffView;
class QComboBox;
class frmSOptions;

// Scale identification (type 8): a scale is written with its key signature; the user picks its
// type in cboScale and presses Done. Ionian counts as Major, Aeolian as Minor Natural and the
// Gregorian modes I, III, V and VII as their jazz modes.
class frmSITest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kStaffTop = 27;
    static constexpr int kPlaySpeed = 250;

    frmSITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmSOptions* options,
              QWidget* parent = nullptr);
    ~frmSITest() override;

    const CScale& Question() const { return m_scale; }
    // Selects the item of scale id (nothing when absent).
    void SelectScale(qint32 id);
    qint32 SelectedScale() const;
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
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;

private:
    void fillList();
    void drawQuestion();
    void done();

    CScaleTheoryRecord m_options;
    CAleaScale m_generator;
    CScale m_scale;
    QComboBox* m_cboScale;
    CStaffView* m_staff;
};
