#pragma once

#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/scales/CSEStoredOptions.h"
#include "generate/CAleaScale.h"
#include "theory/CScale.h"

class CScaleAnswerTree;
class QGroupBox;
class frmSEOptions;

// Scale ear training (type 9): a scale is played; the user names it in the tree twScales (a
// click on a scale answers). A question and its wrong answers and repeats are counted when the
// next one starts; a question left open at closing counts nothing.
class frmSETest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kPauseMs = CQuestionCycle::kEarTrainingPauseMs;

    frmSETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmSEOptions* options,
              QWidget* parent = nullptr);
    ~frmSETest() override;

    const CScale& Question() const { return m_scale; }
    CScaleAnswerTree* Tree() const { return m_tree; }
    // Answers with id, as a click on its leaf does.
    void Answer(qint32 id);

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    bool PlayChecked() const override { return false; }
    void PrepareExercise() override;
    void RegisterWithKeyboard() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    qint32 RepeatCount() const override;
    bool RestorePromptOnEmptyStatus() const override { return false; }

    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    void ShowQuestionAgain() override;
    void RepeatQuestion() override;

private:
    void play(int show);
    void done();

    CSEStoredOptions m_options;
    CAleaScale m_generator;
    CScale m_scale;
    QGroupBox* m_frame;
    CScaleAnswerTree* m_tree;
};
