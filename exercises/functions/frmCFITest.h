#pragma once

#include "exercises/functions/CFunctionQuestionPlan.h"
#include "exercises/functions/CFunctionRecord.h"
#include "exercises/functions/FunctionQuestion.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "theory/CatalogueNode.h"

#include <QPointer>

#include <memory>
#include <optional>

class CFunctionTree;
class CStaffView;
class QGroupBox;
class QLabel;
class frmCFOptions;
class frmQualityDialog;

// Harmonic-function identification (type 27): the key signature and the chord are written on
// the staff; the user picks the function from the tree and presses Done. A right triad or
// seventh is then asked its quality in a dialog, which comes back after a wrong one.
class frmCFITest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kKeySignatureX = 60;
    static constexpr int kChordGap = 10;
    static constexpr int kNoteSpacing = 35;

    frmCFITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCFOptions* options,
               QWidget* parent = nullptr);
    ~frmCFITest() override;

    const FunctionQuestion& Question() const { return m_question; }
    CFunctionTree* AnswerTree() const { return m_twFunctions; }
    CStaffView* Staff() const { return m_staff; }
    // The quality dialog while it is open, else none.
    frmQualityDialog* QualityDialog() const;
    // The x of the chord's first note, after the key signature.
    int FirstNoteX() const { return m_firstNoteX; }

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    int PlayingTextId() const override;
    void PrepareExercise() override;
    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    void ShowQuestionAgain() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    void Unloading() override;
    // The next question of the plan.
    virtual FunctionQuestion NextQuestion();

private:
    void build();
    void draw();
    void done();
    void askQuality();
    void qualityChosen(int value);
    void closeQuality();
    QList<CatalogueNode> answerNodes() const;

    QPointer<frmCFOptions> m_cfOptions;
    // The options as the exercise started with them; none without an options window.
    std::optional<CFunctionRecord> m_options;
    std::unique_ptr<CFunctionQuestionPlan> m_plan;
    FunctionQuestion m_question;
    bool m_asked = false;
    // The answer is being told: it plays out of its key.
    bool m_told = false;
    // The error sound of a wrong quality plays; the dialog comes back when it ends.
    bool m_qualityAgain = false;
    bool m_errorSounded = false;
    int m_firstNoteX = 0;
    QPointer<frmQualityDialog> m_quality;
    QLabel* m_lblScale0;
    QLabel* m_lblScale1;
    CStaffView* m_staff;
    QGroupBox* m_fraFunctions;
    CFunctionTree* m_twFunctions;
};
