/*
 * Declares the melodic dictation exercise window. It holds the hooks into the exercise base, the
 * note callbacks from the staff, the keyboards and the computer keys, and read-only views of the
 * key, melody, judge and sequence that the tests inspect. The private Mode tells which sound is
 * playing, so the sequence-end callbacks can choose the next step.
 */
#pragma once

#include "exercises/dictation/CMEJudge.h"
#include "exercises/dictation/CMEStoredOptions.h"
#include "exercises/protocol/CTypedNoteRelay.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "generate/CAleaMelody.h"
#include "generate/CAleaScale.h"
#include "midi/sequence/CSequence.h"
#include "notation/CKeybNote.h"
#include "theory/CScale.h"

#include <memory>

class CContinueButton;
class CKeyStaffView;
class QCheckBox;
class QPushButton;
class frmMEOptions;

// Melodic dictation (type 10): a melody is played, after its key's scale when asked; the user
// writes its notes in order on the staff, the on-screen keyboard, the computer keyboard or a
// MIDI keyboard. Each question and its wrong notes and repeats count when the next starts.
class frmMETest : public frmExerciseBase {
    Q_OBJECT
public:
    // Pause of the ear-training question cycle; tests advance the clock by it to reach the next
    // question.
    static constexpr int kPauseMs = CQuestionCycle::kEarTrainingPauseMs;
    // Staff top given to PrepareStaff; kSignatureX is where drawStaff begins the key signature.
    static constexpr int kStaffTop = 27;
    static constexpr int kSignatureX = 58;

    frmMETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmMEOptions* options,
              QWidget* parent = nullptr);
    ~frmMETest() override;

    void notNotifyNote(CNote& note) override;
    void kbNotifyNote(CNote& note) override;
    void NotifySeqEnd() override;
    // A note typed on the computer keyboard.
    void TypedNote(CNote& note);

    const CScale& Key() const { return m_key; }
    const QList<CNote>& Melody() const { return m_melody; }
    const CMEJudge& Judge() const { return m_judge; }
    const CSequence& Sequence() const { return *m_sequence; }
    // The step the melody was last played from.
    int StartStep() const { return m_startStep; }
    CKeyStaffView* Staff() const { return m_staff; }

protected:
    int PlayTextId() const override;
    QString StandardPrompt() const override;
    // No answer is played after a reply, which matches the hidden play box.
    bool PlayChecked() const override { return false; }
    // Milliseconds between ShowAnswer drawing the melody and PlayAnswer playing it.
    int TellPlayDelay() const override { return 1000; }
    void PrepareExercise() override;
    void RegisterWithKeyboard() override;
    void CaptionFamily() override;
    QVariantList ScoreProperties() const override;
    qint32 RepeatCount() const override;
    bool HandleKey(QKeyEvent* event) override;
    void Unloading() override;
    // Keeps the status empty after a told melody while the continue button waits.
    bool RestorePromptOnEmptyStatus() const override { return false; }
    void EnableCommands(bool enabled) override;
    void EnableQuestionChangeCommands(bool enabled) override;

    void AskQuestion() override;
    QString AskedItem() const override;
    void ShowAnswer() override;
    void PlayAnswer() override;
    void ShowQuestionAgain() override;
    void RepeatQuestion() override;
    void CloseAnswers() override;
    void QuestionStep(int step) override;
    void TakeMIDIKeys(const QList<qint32>& keys) override;

private:
    // Idle: nothing is judged. Scale: the scale plays before the melody. Listening: the melody
    // plays or notes are being entered. Telling: the answer has been shown, and the end of its
    // melody offers continue.
    enum class Mode { Idle, Scale, Listening, Telling };

    void build();
    void repeat(bool fromCurrent);
    void playScaleOrMelody(bool scaleFirst);
    void listen();
    void take(CMEJudge::Outcome outcome);
    void showSteps(int written);
    void drawStaff(bool everyNote);
    int keySign(int letter) const;
    bool scalePlayable() const;

    CMEStoredOptions m_options;
    CAleaScale m_generator;
    CAleaMelody m_melodyMaker;
    CScale m_key;
    QList<CNote> m_melody;
    // Shared with the keyboard, which receives it in PlaySequence; it is made once and refilled
    // for each question.
    std::shared_ptr<CSequence> m_sequence = std::make_shared<CSequence>();
    CMEJudge m_judge;
    CKeybNote m_keybNote;
    CTypedNoteRelay m_typed;
    Mode m_mode = Mode::Idle;
    // First step of the next melody playback: 1 unless a repeat has set it.
    int m_startStep = 1;

    CKeyStaffView* m_staff;
    QCheckBox* m_chkScale;
    QCheckBox* m_chkScaleRep;
    QPushButton* m_cmdRepeat0;
    QPushButton* m_cmdRepeat1;
    CContinueButton* m_cmdContinue;
};
