#pragma once

#include "exercises/progressions/HPEStart.h"
#include "exercises/progressions/ProgressionQuestion.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaIndex.h"
#include "generate/CAleaNote.h"

#include <array>

class QComboBox;
class QLabel;
class CContinueButton;
class QPushButton;
class frmAnalysis;
class frmHPEOptions;

// Harmonic progression ear training (type 28): a progression from the loaded libraries is
// played in a key; the user names each chord through the answer dialog and, when asked, the
// key. Replaying from any chord is free; a wrong answer sounds the error and counts once the
// next question starts.
class frmHPETest : public frmExerciseBase {
    Q_OBJECT
public:
    static constexpr int kMaxChords = 10;
    static constexpr int kWaitMs = 1000;

    // What the window is doing.
    enum class State { NewQuestion, Reference, Progression, Telling, Waiting, ErrorSound };

    frmHPETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmHPEOptions* options,
               QWidget* parent = nullptr);
    ~frmHPETest() override;

    const ProgressionQuestion& Question() const { return m_question; }
    State CurrentState() const { return m_state; }
    frmAnalysis* AnalysisDialog() const { return m_frmAnalysis; }
    QPushButton* ChordButton(int chord) const { return m_cmdChords[chord - 1]; }
    QPushButton* PlayFromButton(int chord) const { return m_cmdPlay[chord - 1]; }

    void NotifySeqEnd() override;

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    void PrepareExercise() override;
    void RegisterWithKeyboard() override;
    void AskQuestion() override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    void ShowQuestionAgain() override;
    void QuestionStep(int step) override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    qint32 RepeatCount() const override { return 0; }

private:
    void buildFamily();
    void newQuestion();
    void showKey();
    void setButtonsEnabled(bool play, bool chords);
    void playReference();
    void playProgression(State state);
    void progressionEnded();
    void stepsOff();
    void playFrom(int chord);
    void chordClicked(int chord);
    void keyChosen(int index);
    void wrongAnswer();
    void completionTest();
    void continueClicked();
    void markPlaying(int chord, bool playing);

    HPEStart m_options;
    CAleaIndex m_packs;
    CAleaNote m_tonics;
    ProgressionQuestion m_question;
    State m_state = State::NewQuestion;
    int m_firstChord = 1;
    std::array<bool, kMaxChords> m_answered{};
    frmAnalysis* m_frmAnalysis = nullptr;
    QLabel* m_lblKey;
    QLabel* m_lblKey2;
    QLabel* m_lblSelectKey;
    QComboBox* m_cboKey;
    std::array<QPushButton*, kMaxChords> m_cmdChords{};
    std::array<QPushButton*, kMaxChords> m_cmdPlay{};
    CContinueButton* m_cmdContinue;
};
