/*
 * Provides the base exercise window: the shared layout of family area, command buttons, Play check
 * box and two-panel status bar. The window is the CQuestionCycle's client and the keyboard
 * window's receiver. Load runs the set-up steps in order and ends by asking the first question.
 * CloseExercise and closeEvent both pass through Finish, so the score is sent once, and Unload
 * hands the keyboard window back. A filter on every child blocks input while the cycle says so and
 * previews key presses.
 */
#include "exercises/protocol/frmExerciseBase.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/CContentsFit.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/protocol/SystemMessage.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"
#include "text/TextTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner step(lcExercises, "exercise window");

// Where every exercise staff starts its lines.
constexpr int kStaffTop = 22;

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// These events count as the user's input: they are dropped while the cycle blocks input, and each
// one clears the remembered clicking button.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// True only when ancestor lies strictly above object; object itself, or a null object, gives
// false.
bool isStrictAncestor(const QObject* ancestor, const QObject* object)
{
    for (const QObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

} // namespace

// The window serves the cycle as its client, its sequence receiver and its note receiver. The
// feedback writes through setPanels, not ShowStatus, because ShowStatus would end the feedback
// while it is still writing.
frmExerciseBase::frmExerciseBase(IExerciseHost& host, IExerciseKeyboard* keyboard,
                                 frmOptionsBase* options, QWidget* parent,
                                 CQuestionCycle::Style style)
    : QWidget(parent), m_host(host), m_keyboard(keyboard), m_options(options),
      m_cycle(style, *this, this, this), m_feedback([this](const QString& text) { setPanels(text); })
{
    // Without an options window the test type keeps its initial value.
    if (options)
        m_testType = options->TestType();
    m_cycle.setKeyboard(keyboard);
    build();
}

frmExerciseBase::~frmExerciseBase()
{
    // The keyboard window must never call a window that is gone.
    if (!m_unloaded && m_keyboard)
        step("unregisterKeyboard", [this] { unregisterKeyboard(); });
}

void frmExerciseBase::build()
{
    // Every exercise window is deleted once closed, so its members, and the cycle's timers, go
    // with it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    m_familyArea = new QWidget(this);
    m_familyArea->setObjectName(QStringLiteral("familyArea"));
    body->addWidget(m_familyArea, 1);
    m_commands = new QVBoxLayout;
    m_cmdTell = makeButton(this, "cmdTell");
    m_cmdClose = makeButton(this, "cmdClose");
    m_cmdHelp = makeButton(this, "cmdHelp");
    m_commands->addWidget(m_cmdTell);
    m_commands->addWidget(m_cmdClose);
    m_commands->addWidget(m_cmdHelp);
    // The stretch keeps the command buttons at the top of their column.
    m_commands->addStretch(1);
    body->addLayout(m_commands);
    root->addLayout(body, 1);

    m_chkPlay = new QCheckBox(this);
    m_chkPlay->setObjectName(QStringLiteral("chkPlay"));
    root->addWidget(m_chkPlay);

    m_stBar = new QStatusBar(this);
    m_stBar->setObjectName(QStringLiteral("stBar"));
    m_stBar->setSizeGripEnabled(false);
    m_panel1 = new QLabel(m_stBar);
    m_panel1->setObjectName(QStringLiteral("stBarPanel1"));
    m_panel2 = new QLabel(m_stBar);
    m_panel2->setObjectName(QStringLiteral("stBarPanel2"));
    m_stBar->addWidget(m_panel1, 1);
    m_stBar->addPermanentWidget(m_panel2);
    root->addWidget(m_stBar);
    // Captions arrive after the frame took its size, and differ by language.
    CContentsFit::Install(this, [this] { m_host.MakeRoomFor(this); });

    connect(m_cmdTell, &QPushButton::clicked, this, [this] { TellAnswer(); });
    connect(m_cmdClose, &QPushButton::clicked, this, [this] { CloseExercise(); });
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { ShowHelp(HelpTopic()); });
}

// Repeated calls return the same button. Done goes first in the column and is the button
// pressDefault presses on Enter.
QPushButton* frmExerciseBase::AddDoneButton()
{
    if (!m_cmdDone) {
        m_cmdDone = makeButton(this, "cmdDone");
        m_cmdDone->setDefault(true);
        m_commands->insertWidget(0, m_cmdDone);
    }
    return m_cmdDone;
}

QPushButton* frmExerciseBase::AddRepeatButton()
{
    if (!m_cmdRepeat) {
        m_cmdRepeat = makeButton(this, "cmdRepeat");
        // Either order of the two Add calls leaves Done above Repeat, both above Tell.
        m_commands->insertWidget(m_cmdDone ? 1 : 0, m_cmdRepeat);
    }
    return m_cmdRepeat;
}

void frmExerciseBase::Load()
{
    // Load runs only once, so a second call cannot start a second session or ask again.
    if (m_loaded)
        return;
    m_loaded = true;
    step("ChangeLang", [this] { ChangeLang(); });
    step("StartSession", [this] {
        // Without options the session is started untimed.
        m_cycle.Session().Start(m_options ? m_options->Duration() : CExerciseSession::kNotTimed);
    });
    step("ArrangeWPos", [this] { ArrangeWPos(); });
    step("chkPlay", [this] { m_chkPlay->setChecked(m_options && m_options->Play()); });
    step("PrepareExercise", [this] { PrepareExercise(); });
    step("RegisterWithKeyboard", [this] { RegisterWithKeyboard(); });
    // Runs after PrepareExercise so the family's widgets are already there to be filtered.
    // Children added later are caught through ChildAdded.
    watchInput(this);
    step("NotifyStartTest", [this] { m_host.NotifyStartTest(this); });
    // The first question is asked last, once the host knows the exercise runs and the keyboard
    // window is registered.
    step("DoTest", [this] { DoTest(); });
}

void frmExerciseBase::ChangeLang()
{
    setWindowTitle(TestTypeName(m_testType));
    // The ampersand gives the caption an Alt mnemonic.
    m_chkPlay->setText(QStringLiteral("&") + LoadText(PlayTextId()));
    m_cmdTell->setText(QStringLiteral("&") + LoadText(kTellText));
    m_cmdClose->setText(LoadText(kCloseText));
    m_cmdHelp->setText(LoadText(kHelpText));
    if (m_cmdDone)
        m_cmdDone->setText(LoadText(kDoneText));
    if (m_cmdRepeat)
        m_cmdRepeat->setText(QStringLiteral("&") + LoadText(kRepeatText));
    CaptionFamily();
}

void frmExerciseBase::ArrangeWPos()
{
    m_host.WinBelowKeyb(this);
}

void frmExerciseBase::UseClefRegister(int clef)
{
    const ClefEntry* entry = ClefEntryOf(clef);
    // An unknown clef, or no keyboard window, leaves the keyboard's register as it is.
    if (!entry || !m_keyboard)
        return;
    if (entry->keyboard == KeyboardRegister::Low)
        step("LowRegister", [this] { m_keyboard->LowRegister(); });
    else
        step("HiRegister", [this] { m_keyboard->HiRegister(); });
}

void frmExerciseBase::PrepareStaff(CStaffView* staff, int clef, StaffEntry entry)
{
    PrepareStaff(staff, clef, entry, kStaffTop);
}

void frmExerciseBase::PrepareStaff(CStaffView* staff, int clef, StaffEntry entry, int top)
{
    UseClefRegister(clef);
    // Only a staff that takes notes gets the note menu and this window as receiver. It becomes
    // m_entryStaff, where ShowRightAnswer acknowledges when no button was clicked.
    const bool takesNotes = entry == StaffEntry::Notes;
    if (takesNotes)
        m_entryStaff = staff;
    staff->InitNotation(top, takesNotes ? m_host.NoteMenu() : nullptr,
                        takesNotes ? this : nullptr, clef);
}

void frmExerciseBase::RegisterWithKeyboard()
{
    if (!m_keyboard)
        return;
    // The keyboard stays silent and holds notes while the exercise runs; unregisterKeyboard undoes
    // each of these settings.
    m_keyboard->setNotifySeqEnd(this);
    m_keyboard->setKBMode(IExerciseKeyboard::kModeSilent);
    m_keyboard->setHoldNotes(true);
}

void frmExerciseBase::unregisterKeyboard()
{
    // All three receivers are cleared, not only the sequence end set in RegisterWithKeyboard. The
    // keyboard goes back to play mode without held notes.
    m_keyboard->setNotifySeqEnd(nullptr);
    m_keyboard->setNotifySeqStep(nullptr);
    m_keyboard->setNotifyNote(nullptr);
    m_keyboard->setKBMode(IExerciseKeyboard::kModePlay);
    m_keyboard->setHoldNotes(false);
}

void frmExerciseBase::DoTest()
{
    m_cycle.Next();
}

void frmExerciseBase::ShowPrompt()
{
    showStanding(StandardPrompt());
}

void frmExerciseBase::ShowRightAnswer()
{
    // The acknowledgement appears at the button whose release started this click, or else at the
    // staff that takes notes.
    QWidget* answer = m_clickingButton ? static_cast<QWidget*>(m_clickingButton.data())
                                       : m_entryStaff.data();
    m_feedback.Acknowledge(LoadText(kRightText), answer);
}

void frmExerciseBase::ShowWrongAnswer()
{
    ShowStatus(LoadText(kWrongText));
}

void frmExerciseBase::ShowPlaying()
{
    // A PlayingTextId of 0 leaves the panel as it is.
    if (const int text = PlayingTextId())
        showStanding(LoadText(text));
}

void frmExerciseBase::AnnounceTimedEnd()
{
    SystemMessage(LoadText(kTimedEndText));
}

QString frmExerciseBase::PanelText(int panel) const
{
    return panel == 1 ? m_panel1->text() : panel == 2 ? m_panel2->text() : QString();
}

bool frmExerciseBase::PlayChecked() const
{
    return m_chkPlay->isChecked();
}

void frmExerciseBase::ShowStatus(const QString& text)
{
    // Pending feedback ends first, so it cannot overwrite this text afterwards.
    m_feedback.End();
    setPanels(text);
}

void frmExerciseBase::showStanding(const QString& text)
{
    // The feedback may hold a standing text back while an acknowledgement shows; otherwise the
    // text is written at once.
    if (!m_feedback.Defer(text))
        ShowStatus(text);
}

void frmExerciseBase::setPanels(const QString& text)
{
    m_panel1->setText(text);
    const QString rate = m_cycle.Session().HitRateText();
    // An empty hit rate leaves panel 2 as it was.
    if (!rate.isEmpty())
        m_panel2->setText(rate);
}

void frmExerciseBase::NotifyStatus(const QString& text)
{
    // An empty status brings the prompt back only in families that ask for it through
    // RestorePromptOnEmptyStatus.
    if (!text.isEmpty())
        ShowStatus(text);
    else if (RestorePromptOnEmptyStatus())
        ShowStatus(StandardPrompt());
}

void frmExerciseBase::setCommandsEnabled(bool enabled)
{
    // Buttons the family never added are skipped. cmdHelp is left out here, so it stays enabled.
    for (QPushButton* button : {m_cmdDone, m_cmdRepeat, m_cmdTell, m_cmdClose})
        if (button)
            button->setEnabled(enabled);
}

void frmExerciseBase::EnableQuestionChangeCommands(bool enabled)
{
    // Done keeps its state: ear training disables only what would change the question.
    for (QPushButton* button : {m_cmdRepeat, m_cmdTell, m_cmdClose})
        if (button)
            button->setEnabled(enabled);
}

void frmExerciseBase::NotifySeqStep(int step)
{
    m_cycle.SeqStep(step);
}

void frmExerciseBase::NotifySeqEnd()
{
    m_cycle.SeqEnded();
}

QString frmExerciseBase::HelpTopic() const
{
    return HelpTopicFor(objectName());
}

void frmExerciseBase::CloseExercise()
{
    // Finish returns false once the exercise is closed, so a second click does nothing.
    if (!m_cycle.Finish())
        return;
    finishExercise();
    closeFrame();
}

void frmExerciseBase::finishExercise()
{
    // The Play choice goes back to the options before they are unloaded, and the score goes to the
    // host with the item reports.
    if (m_options)
        step("setPlay", [this] { m_options->setPlay(PlayChecked()); });
    step("AddScore", [this] {
        if (auto score = m_cycle.Session().MakeScore(m_testType, ScoreProperties(), RepeatCount()))
            m_host.AddScore(std::move(score), m_cycle.ItemReports());
    });
    if (m_options)
        step("UnloadOptions", [this] { m_options->Unload(); });
    // The pointer is dropped, so a later finish cannot touch the unloaded options.
    m_options = nullptr;
}

void frmExerciseBase::closeFrame()
{
    // Inside an MDI frame, the frame is closed; a window of its own closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void frmExerciseBase::closeEvent(QCloseEvent* event)
{
    // The frame's close box ends the exercise as cmdClose does.
    if (m_cycle.Finish())
        finishExercise();
    // After CloseExercise, Finish has already returned false here, so only Unload remains, and
    // Unload runs at most once.
    if (!m_unloaded)
        Unload();
    event->accept();
}

void frmExerciseBase::Unload()
{
    m_unloaded = true;
    if (m_keyboard) {
        // The playback is stopped before the receivers are cleared; EndSequence sends no
        // NotifySeqEnd.
        step("EndSequence", [this] { m_keyboard->EndSequence(); });
        step("unregisterKeyboard", [this] { unregisterKeyboard(); });
        step("ClearKeys", [this] { m_keyboard->ClearKeys(); });
    }
    // The host hears of the end only for a window whose Load ran, matching its NotifyStartTest.
    if (m_loaded)
        step("NotifyEndTest", [this] { m_host.NotifyEndTest(); });
    step("Unloading", [this] { Unloading(); });
}

void frmExerciseBase::watchInput(QWidget* widget)
{
    // The window itself is not filtered: its own events go through event().
    if (widget != this)
        widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
        // Buttons also get release and click tracking, for ShowRightAnswer. UniqueConnection keeps
        // a child that is watched twice from being connected twice.
        watchClicks(qobject_cast<QAbstractButton*>(child));
    }
}

void frmExerciseBase::watchClicks(QAbstractButton* button)
{
    if (!button)
        return;
    // released comes just before clicked; this window's clicked handler, connected after the
    // family's, runs after the answer was judged.
    connect(button, &QAbstractButton::released, this, &frmExerciseBase::buttonReleased,
            Qt::UniqueConnection);
    connect(button, &QAbstractButton::clicked, this, &frmExerciseBase::buttonClicked,
            Qt::UniqueConnection);
}

void frmExerciseBase::buttonReleased()
{
    m_clickingButton = qobject_cast<QAbstractButton*>(sender());
}

void frmExerciseBase::buttonClicked()
{
    m_clickingButton = nullptr;
}

bool frmExerciseBase::blocksInput(QEvent* event) const
{
    // Only user input is blocked; timers, painting and layout events pass.
    return m_cycle.InputBlocked() && isUserInput(event->type());
}

bool frmExerciseBase::previewKey(QObject* receiver, QKeyEvent* event)
{
    // A key press is filtered again at each parent it propagates to. The same event seen again at
    // an ancestor of its first receiver is let through, so HandleKey runs once per press. Key
    // release forgets the event.
    if (event == m_previewEvent && isStrictAncestor(receiver, m_previewReceiver))
        return false;
    m_previewEvent = event;
    m_previewReceiver = receiver;
    // F1 opens help whatever the family does with keys.
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpTopic());
        return true;
    }
    bool taken = false;
    // The family's HandleKey sees the key first; Enter reaches pressDefault only when the family
    // left it.
    step("HandleKey", [&] { taken = HandleKey(event) || pressDefault(event); });
    return taken;
}

bool frmExerciseBase::pressDefault(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    // Only dialogs have default buttons: here Enter presses cmdDone, or the command button
    // that has the focus (also in windows without cmdDone).
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = focused ? focused : m_cmdDone;
    if (!target)
        return false;
    // A disabled target still consumes Enter, so it presses nothing else.
    if (target->isEnabled())
        target->click();
    return true;
}

bool frmExerciseBase::eventFilter(QObject* watched, QEvent* event)
{
    // A release outside a button leaves no click behind it.
    if (isUserInput(event->type()))
        m_clickingButton = nullptr;
    // ChildAdded is handled before the block, so widgets added while input is refused are still
    // watched.
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watchInput(child);
    } else if (blocksInput(event)) {
        return true;
    } else if (event->type() == QEvent::KeyRelease) {
        m_previewEvent = nullptr;
    } else if (event->type() == QEvent::KeyPress &&
               previewKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    } else if (event->type() == QEvent::MouseButtonDblClick && m_cmdDone &&
               m_answerOnDoubleClick.contains(qobject_cast<QWidget*>(watched))) {
        // A double click on a listed widget answers as Done does, when Done is enabled. The event
        // still goes on to the widget.
        if (m_cmdDone->isEnabled())
            m_cmdDone->click();
    }
    return QWidget::eventFilter(watched, event);
}

bool frmExerciseBase::event(QEvent* event)
{
    // ChildAdded counts here only after Load, because watchInput in Load covers the children added
    // before it.
    if (event->type() == QEvent::ChildAdded && m_loaded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watchInput(child);
    } else if (blocksInput(event)) {
        return true;
    } else if (event->type() == QEvent::KeyRelease) {
        m_previewEvent = nullptr;
    } else if (event->type() == QEvent::KeyPress &&
               previewKey(this, static_cast<QKeyEvent*>(event))) {
        // The key press is accepted, so it does not propagate to the parent frame.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
