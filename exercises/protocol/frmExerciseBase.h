#pragma once

#include "exercises/protocol/CExerciseSession.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/piano/IKbdNoteReceiver.h"
#include "notation/INoteReceiver.h"

#include <QList>
#include <QPointer>
#include <QVariantList>
#include <QWidget>

#include <functional>
#include <memory>

class CTimer;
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

// What every exercise window shares: the counters and start time, the timed end, the command
// buttons and the status bar, judging bookkeeping (right, wrong, tell), the error sound, the
// pauses between questions, the keyboard window's registration, and closing into a score. A
// family builds its presentation in FamilyArea() and supplies its questions, judging and
// score items through the hooks below; it calls AnswerRight, AnswerWrong and TellAnswer when
// it has judged. Pauses never sleep: input is refused until the time source's timer fires.
class frmExerciseBase : public QWidget,
                        public ISeqReceiver,
                        public IKbdNoteReceiver,
                        public INoteReceiver {
    Q_OBJECT
public:
    static constexpr int kTellText = 1148;
    static constexpr int kCloseText = 1034;
    static constexpr int kHelpText = 1070;
    static constexpr int kDoneText = 1049;
    static constexpr int kRepeatText = 1113;
    static constexpr int kWrongText = 1100;
    static constexpr int kTimedEndText = 1155;

    // options is taken over: the window unloads it when it closes. keyboard may be none.
    frmExerciseBase(IExerciseHost& host, IExerciseKeyboard* keyboard, frmOptionsBase* options,
                    QWidget* parent = nullptr);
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
    const CExerciseSession& Session() const { return m_session; }
    const CExerciseCounters& Counters() const { return m_session.Counters(); }
    frmOptionsBase* Options() const { return m_options; }
    bool InputBlocked() const { return m_inputBlocked; }
    // True from the moment the exercise began to close.
    bool Closed() const { return m_closed; }
    // A timed exercise is announcing its end: timers still run, but no answer may count.
    bool Ending() const { return m_ending; }
    // Status panel 1 (prompt or message) or 2 (hit rate).
    QString PanelText(int panel) const;
    bool PlayChecked() const;

    // Notifications from the keyboard window and the note entry.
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
    QPushButton* RepeatButton() const { return m_cmdRepeat; }
    IExerciseKeyboard* Keyboard() const { return m_keyboard; }
    // Moves the keyboard window to the register the clef's notes are played in.
    void UseClefRegister(int clef);
    IExerciseHost& Host() const { return m_host; }
    CExerciseSession& EditSession() { return m_session; }
    CExerciseCounters& EditCounters() { return m_session.Counters(); }

    // Panel 1 shows text; panel 2 the hit rate once a question was counted.
    void ShowStatus(const QString& text);
    // The buttons disabled while an answer plays.
    void setCommandsEnabled(bool enabled);
    // Runs then after ms of the time source, refusing the user's input meanwhile; 0 runs it at
    // once. A new pause replaces one that is waiting.
    void Pause(int ms, std::function<void()> then);
    bool Paused() const;
    // The message of text 1155, then closing as cmdClose does.
    void EndTimedExercise();

    // Counts a right answer; plays it when chkPlay is checked (the next question follows the
    // playback), otherwise asks the next question after PauseAfterRight.
    void AnswerRight();
    // Counts a wrong answer and, with playSound, plays the error sound (the question is shown
    // again when it ends).
    void AnswerWrong(bool playSound);
    // Counts the question as told and shows the answer; plays it when chkPlay is checked,
    // otherwise asks the next question after PauseAfterTell.
    void TellAnswer();
    // Plays the answer with the playing text and the commands disabled; the next step waits for
    // NotifySeqEnd, or follows at once when nothing started playing.
    void PlayAnswerAndWait();

    // Family hooks.
    // Caption of chkPlay after its "&".
    virtual int PlayTextId() const = 0;
    // The standing prompt of status panel 1.
    virtual QString StandardPrompt() const = 0;
    // Generator, registers and staff from the options (loading step 5 and the staff of 6).
    virtual void PrepareExercise() {}
    // Draws a new question and shows it.
    virtual void AskQuestion() = 0;
    // Shows the answer of a told question (staff, label or message).
    virtual void ShowAnswer() {}
    // Plays the question's item through the keyboard window.
    virtual void PlayAnswer() {}
    // Status text while the answer plays; 0 for none.
    virtual int PlayingTextId() const { return 0; }
    // Shows the question again after the error sound.
    virtual void ShowQuestionAgain() {}
    // The pauses in ms before the next question (after a right answer without playing, after
    // telling without playing) and before the question is shown again after the error sound.
    virtual int PauseAfterRight() const { return 0; }
    virtual int PauseAfterTell() const { return 0; }
    virtual int PauseAfterError() const { return 0; }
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
    // What the keyboard window's end of playback means after the error sound and otherwise.
    virtual void ErrorSoundEnded();
    virtual void AnswerPlayed();
    virtual bool RestorePromptOnEmptyStatus() const { return true; }
    virtual QString HelpTopic() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void finishExercise();
    void Unload();
    void closeFrame();
    void unregisterKeyboard();
    void watchInput(QWidget* widget);
    bool blocksInput(QEvent* event) const;
    // Every key once, at the first widget of the window that receives it.
    bool previewKey(QObject* receiver, QKeyEvent* event);
    bool pressDefault(QKeyEvent* event);
    void nextAfter(int ms);

    IExerciseHost& m_host;
    IExerciseKeyboard* m_keyboard;
    QPointer<frmOptionsBase> m_options;
    int m_testType = 0;
    CExerciseSession m_session;
    std::unique_ptr<CTimer> m_pauseTimer;
    std::function<void()> m_afterPause;
    bool m_inputBlocked = false;
    bool m_loaded = false;
    bool m_closed = false;
    bool m_ending = false;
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
    QStatusBar* m_stBar;
    QLabel* m_panel1;
    QLabel* m_panel2;
};
