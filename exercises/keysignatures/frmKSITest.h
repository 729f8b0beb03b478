#pragma once

#include "exercises/keysignatures/CKSStoredOptions.h"
#include "exercises/keysignatures/KSKeyCodes.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaScale.h"
#include "theory/CScale.h"

class CStaffView;
class QComboBox;
class QLabel;
class frmKSOptions;

// Key-signature identification (type 6): a major key's signature is drawn; the user picks the
// major key, the minor key or both, as the options enable the lists, and presses Done.
class frmKSITest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kFirstSignX = 68;

    frmKSITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmKSOptions* options,
               QWidget* parent = nullptr);
    ~frmKSITest() override;

    const CScale& Question() const { return m_key; }
    KSKeyCodes::Expected Expected() const { return m_expected; }
    // Selects the item of code in the major or minor list (nothing when absent).
    void SelectKey(bool minor, int code);
    int SelectedKey(bool minor) const;
    CStaffView* Staff() const { return m_staff; }

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    bool PlayChecked() const override { return false; }
    void PrepareExercise() override;
    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void ShowQuestionAgain() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;

private:
    void fillList(QComboBox* list, const QList<int>& codes, bool minor);
    void drawQuestion();
    void done();

    CKSStoredOptions m_options;
    CAleaScale m_generator;
    CScale m_key;
    KSKeyCodes::Expected m_expected{0, 0};
    QLabel* m_label1;
    QLabel* m_label2;
    QComboBox* m_cboMajor;
    QComboBox* m_cboMinor;
    CStaffView* m_staff;
};
