#pragma once

#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaInterval.h"
#include "theory/CInterval.h"

#include <QList>
#include <QPointer>

#include <optional>

class CStaffView;
class QButtonGroup;
class QRadioButton;
class frmIIOptions;

// Interval identification (type 2): both notes are written on the staff; the user picks the
// interval's number (optInt1) and quality (optInt2) and presses Done. Right when the
// selection's identifier equals the question's ID.
class frmIITest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kFirstNoteX = 70;
    static constexpr int kSecondNoteX = 120;

    frmIITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmIIOptions* options,
              QWidget* parent = nullptr);
    ~frmIITest() override;

    const CInterval& Question() const { return m_interval; }
    // Row indexes of the selection: number 0..5 (2nd..7th), quality 0..4.
    int SelectedNumber() const;
    int SelectedQuality() const;
    // The identifier the selection names (0 or -1 when it names none).
    int SelectedId() const;
    void Select(int number, int quality);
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
    bool HandleKey(QKeyEvent* event) override;

private:
    void build();
    void drawQuestion();
    void numberSelected(int number);
    void done();

    QPointer<frmIIOptions> m_iiOptions;
    // The options as the exercise started with them; none without an options window.
    std::optional<CIntervalTheoryRecord> m_options;
    CAleaInterval m_generator;
    CInterval m_interval;
    // Set while a told answer plays, so the playing text shows only then.
    bool m_telling = false;
    CStaffView* m_staff;
    QButtonGroup* m_numbers;
    QButtonGroup* m_qualities;
    QList<QRadioButton*> m_optInt1;
    QList<QRadioButton*> m_optInt2;
};
