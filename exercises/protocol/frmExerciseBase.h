#pragma once

#include "exercises/protocol/CAnswerFeedback.h"
#include "exercises/protocol/CQuestionCycle.h"
#include "exercises/protocol/IQuestionCycleClient.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/piano/IKbdNoteReceiver.h"
#include "notation/INoteReceiver.h"
#include "text/TextIds.h"

#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class CStaffView;
class IExerciseHost;
class IExerciseKeyboard;
class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class frmOptionsBase;

// What every exercise window shares: the command buttons and the status bar, the keyboard
// window's registration, keys and help, and closing into a score; it drives the question cycle
// (counters, pauses, timed end, error sound, Tell, Repeat, MIDI polling) and shows what the
// cycle asks. A family builds its presentation in FamilyArea(), asks its question and judges
// through the hooks below; it calls AnswerRight, AnswerWrong and TellAnswer when it has judged.
// Pauses never sleep: input is refused until the time source's timer fires.
class frmExerciseBase : public QWidget,
                        public ISeqReceiver,
                        public IKbdNoteReceiver,
                        public INoteReceiver,
                        protected IQuestionCycleClient {
    Q_OBJECT
public:
    static constexpr int kTellText = TextId::TellMe;
    static constexpr int kCloseText = TextId::Close;
    static constexpr int kHelpText = TextId::Help;
    static constexpr int kDoneText = TextId::Done;
    static constexpr int kRepeatText = TextId::Repeat;
    static constexpr int kWrongText = TextId::YourAnswerIsNotCorrectPlease;
    static constexpr int kRightText = TextId::RightAnswer;
    static constexpr int kTimedEndText = TextId::EndOfTimedExercise;

    // options is taken over: the window unloads it when it closes. keyboard may be none.
    frmExerciseBase(IExerciseHost& host, IExerciseKeyboard* keyboard, frmOptionsBase* options,
                    QWidget* parent = nullptr,
                    CQuestionCycle::Style style = CQuestionCycle::Style::Theory);
    ~frmExerciseBase() override;

    // The whole start: captions, counters, place, the family's set-up, the keyboard window,
    // the main window, and the first question.
    void Load();
    // Asks the next question, or ends a timed exercise whose time is up.
    virtual void DoTest();
    // What cmdClose does: the score, the options window, then the window itself.
    void CloseExercise();

    void ChangeLang();
    // Places the window below the keyboard window.
    void ArrangeWPos();

    int TestType() const { return m_testType; }
    const CExerciseSession& Session() const { return m_cycle.Session(); }
    const CExerciseCounters& Counters() const { return m_cycle.Session().Counters(); }
    const CQuestionCycle& Cycle() const { return m_cycle; }
    frmOptionsBase* Options() const { return m_options; }
    bool InputBlocked() const { return m_cycle.InputBlocked(); }
    // True from the moment the exercise began to close.
    bool Closed() const { return m_cycle.Closed(); }
    // A timed exercise is announcing its end: timers still run, but no answer may count.
    bool Ending() const { return m_cycle.Ending(); }
    // Status panel 1 (prompt or message) or 2 (hit rate).
    QString PanelText(int panel) const;
    bool PlayChecked() const override;

    // Notifications from the keyboard window and the note entry.
    void NotifySeqStep(int step) override;
    void NotifySeqEnd() override;
    void kbNotifyNote(CNote& note) override { (void)note; }
    void notNotifyNote(CNote& note) override { (void)note; }
    // Empty text: the standard prompt, unless the family ignores it.
    void NotifyStatus(const QString& text) override;

protected:
    QWidget* FamilyArea() const { return m_familyArea; }
    // The column of command buttons, for families that add their own.
    QVBoxLayout* CommandColumn() const { return m_commands; }
    QCheckBox* PlayBox() const { return m_chkPlay; }
    QPushButton* TellButton() const { return m_cmdTell; }
    QPushButton* CloseButton() const { return m_cmdClose; }
    QPushButton* HelpButton() const { return m_cmdHelp; }
    // Families with an answer button or a repeat button create them here (in their constructor).
    QPushButton* AddDoneButton();
    QPushButton* AddRepeatButton();
    QPushButton* DoneButton() const { return m_cmdDone; }
    // A double click on widget (an answer option) presses cmdDone while it is enabled.
    void AnswerOnDoubleClick(QWidget* widget) { m_answerOnDoubleClick << widget; }
    QPushButton* RepeatButton() const { return m_cmdRepeat; }
    IExerciseKeyboard* Keyboard() const { return m_keyboard; }
    // Moves the keyboard window to the register the clef's notes are played in.
    void UseClefRegister(int clef);
    // Whether notes entered on a staff come to this window.
    enum class StaffEntry { None, Notes };
    // The clef's keyboard register, and the staff drawn in the clef at the common top offset.
    void PrepareStaff(CStaffView* staff, int clef, StaffEntry entry);
    // The same with the staff's lines starting at top (families with notes high above).
    void PrepareStaff(CStaffView* staff, int clef, StaffEntry entry, int top);
    IExerciseHost& Host() const { return m_host; }
    CQuestionCycle& EditCycle() { return m_cycle; }
    CExerciseCounters& EditCounters() { return m_cycle.Counters(); }

    // Panel 1 shows text (ending a right answer's acknowledgement); panel 2 the hit rate once a
    // question was counted.
    void ShowStatus(const QString& text);
    // The buttons disabled while an answer plays.
    void setCommandsEnabled(bool enabled);
    // Runs then after ms of the time source, refusing the user's input meanwhile; 0 runs it at
    // once. A new pause replaces one that is waiting.
    void Pause(int ms, std::function<void()> then) { m_cycle.Pause(ms, std::move(then)); }
    bool Paused() const { return m_cycle.Paused(); }

    // Counts a right answer; theory windows play it when chkPlay is checked (the next question
    // follows the playback), otherwise the next question follows after PauseAfterRight.
    void AnswerRight() { m_cycle.Right(); }
    // Counts a wrong answer and, with playSound, plays the error sound (the question is shown
    // again when it ends).
    void AnswerWrong(bool playSound) { m_cycle.Wrong(playSound); }
    // Counts the question as told and shows the answer; plays it when chkPlay is checked,
    // otherwise asks the next question after PauseAfterTell.
    void TellAnswer() { m_cycle.Tell(); }

    // Family hooks; the question's own (AskQuestion, ShowAnswer, PlayAnswer, ShowQuestionAgain,
    // and in ear training RepeatQuestion, CloseAnswers, QuestionStep, TakeMIDIKeys, the pauses)
    // are those of IQuestionCycleClient.
    // Caption of chkPlay after its "&".
    virtual int PlayTextId() const = 0;
    // The standing prompt of status panel 1.
    virtual QString StandardPrompt() const = 0;
    // Generator, registers and staff from the options.
    virtual void PrepareExercise() {}
    void ShowAnswer() override {}
    void PlayAnswer() override {}
    void ShowQuestionAgain() override {}
    // Status text while the answer plays; 0 for none.
    virtual int PlayingTextId() const { return 0; }
    // Notifications, mode and note holding of the keyboard window while the exercise runs.
    virtual void RegisterWithKeyboard();
    // Extra captions of the family.
    virtual void CaptionFamily() {}
    // The options list items after the type number.
    virtual QVariantList ScoreProperties() const = 0;
    // -1 for exercises without repeats.
    virtual qint32 RepeatCount() const { return CExerciseSession::kNoRepeats; }
    // The family's shortcuts and note entry; true when the key was taken.
    virtual bool HandleKey(QKeyEvent* event)
    {
        (void)event;
        return false;
    }
    // The family's last steps while unloading (note entry, register).
    virtual void Unloading() {}
    virtual bool RestorePromptOnEmptyStatus() const { return true; }
    virtual QString HelpTopic() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // What the question cycle asks of every window.
    // The prompt and the playing text wait while a right answer is acknowledged.
    void ShowPrompt() override;
    // "Right!" and a tint on the answer: the button that gave it, else the staff notes go to.
    void ShowRightAnswer() override;
    void ShowWrongAnswer() override;
    void ShowPlaying() override;
    void EnableCommands(bool enabled) override { setCommandsEnabled(enabled); }
    void EnableQuestionChangeCommands(bool enabled) override;
    void AnnounceTimedEnd() override;
    void CloseFromCycle() override { CloseExercise(); }

private:
    void build();
    void finishExercise();
    void Unload();
    void closeFrame();
    void unregisterKeyboard();
    void watchInput(QWidget* widget);
    void watchClicks(QAbstractButton* button);
    void buttonReleased();
    void buttonClicked();
    void setPanels(const QString& text);
    // A standing text, unless a right answer is being acknowledged.
    void showStanding(const QString& text);
    bool blocksInput(QEvent* event) const;
    // Every key once, at the first widget of the window that receives it.
    bool previewKey(QObject* receiver, QKeyEvent* event);
    bool pressDefault(QKeyEvent* event);

    IExerciseHost& m_host;
    IExerciseKeyboard* m_keyboard;
    QPointer<frmOptionsBase> m_options;
    int m_testType = 0;
    CQuestionCycle m_cycle;
    bool m_loaded = false;
    bool m_unloaded = false;
    // The key press being passed up from the widget that got it, already previewed.
    const QKeyEvent* m_previewEvent = nullptr;
    QPointer<QObject> m_previewReceiver;

    QWidget* m_familyArea;
    QVBoxLayout* m_commands;
    QCheckBox* m_chkPlay;
    QPushButton* m_cmdTell;
    QPushButton* m_cmdClose;
    QPushButton* m_cmdHelp;
    QPushButton* m_cmdDone = nullptr;
    QPushButton* m_cmdRepeat = nullptr;
    QList<QPointer<QWidget>> m_answerOnDoubleClick;
    // The button whose click is being handled, so a right answer it gives can be tinted.
    QPointer<QAbstractButton> m_clickingButton;
    // The staff that takes the notes of an answer.
    QPointer<QWidget> m_entryStaff;
    CAnswerFeedback m_feedback;
    QStatusBar* m_stBar;
    QLabel* m_panel1;
    QLabel* m_panel2;
};
