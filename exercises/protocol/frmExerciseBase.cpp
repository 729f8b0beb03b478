#include "exercises/protocol/frmExerciseBase.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "base/CTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/CContentsFit.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/protocol/SystemMessage.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "score/CScore.h"
#include "text/TextTable.h"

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

// Each step of a handler runs on its own: a failing one is skipped.
template <class F> void guarded(F&& step)
{
    try {
        step();
    } catch (...) {
    }
}

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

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

bool isStrictAncestor(const QObject* ancestor, const QObject* object)
{
    for (const QObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

} // namespace

frmExerciseBase::frmExerciseBase(IExerciseHost& host, IExerciseKeyboard* keyboard,
                                 frmOptionsBase* options, QWidget* parent)
    : QWidget(parent), m_host(host), m_keyboard(keyboard), m_options(options)
{
    if (options)
        m_testType = options->TestType();
    build();
}

frmExerciseBase::~frmExerciseBase()
{
    // The keyboard window must never call a window that is gone.
    if (!m_unloaded && m_keyboard)
        guarded([this] { unregisterKeyboard(); });
}

void frmExerciseBase::build()
{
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
        m_commands->insertWidget(m_cmdDone ? 1 : 0, m_cmdRepeat);
    }
    return m_cmdRepeat;
}

void frmExerciseBase::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    guarded([this] { ChangeLang(); });
    guarded([this] {
        m_session.Start(m_options ? m_options->Duration() : CExerciseSession::kNotTimed);
    });
    guarded([this] { ArrangeWPos(); });
    guarded([this] { m_chkPlay->setChecked(m_options && m_options->Play()); });
    guarded([this] { PrepareExercise(); });
    guarded([this] { RegisterWithKeyboard(); });
    watchInput(this);
    guarded([this] { m_host.NotifyStartTest(this); });
    guarded([this] { DoTest(); });
}

void frmExerciseBase::ChangeLang()
{
    setWindowTitle(TestTypeName(m_testType));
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
    if (!entry || !m_keyboard)
        return;
    if (entry->keyboard == KeyboardRegister::Low)
        guarded([this] { m_keyboard->LowRegister(); });
    else
        guarded([this] { m_keyboard->HiRegister(); });
}

void frmExerciseBase::RegisterWithKeyboard()
{
    if (!m_keyboard)
        return;
    m_keyboard->setNotifySeqEnd(this);
    m_keyboard->setKBMode(IExerciseKeyboard::kModeSilent);
    m_keyboard->setHoldNotes(true);
}

void frmExerciseBase::unregisterKeyboard()
{
    m_keyboard->setNotifySeqEnd(nullptr);
    m_keyboard->setNotifySeqStep(nullptr);
    m_keyboard->setNotifyNote(nullptr);
    m_keyboard->setKBMode(IExerciseKeyboard::kModePlay);
    m_keyboard->setHoldNotes(false);
}

void frmExerciseBase::DoTest()
{
    guarded([this] { ShowStatus(StandardPrompt()); });
    if (m_keyboard)
        guarded([this] { m_keyboard->ClearKeys(); });
    setCommandsEnabled(true);
    if (m_session.TimeUp()) {
        EndTimedExercise();
        return;
    }
    m_session.Counters().StartQuestion();
    guarded([this] { AskQuestion(); });
}

void frmExerciseBase::EndTimedExercise()
{
    m_ending = true;
    guarded([] { SystemMessage(LoadText(kTimedEndText)); });
    CloseExercise();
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
    m_panel1->setText(text);
    const QString rate = m_session.HitRateText();
    if (!rate.isEmpty())
        m_panel2->setText(rate);
}

void frmExerciseBase::NotifyStatus(const QString& text)
{
    if (!text.isEmpty())
        ShowStatus(text);
    else if (RestorePromptOnEmptyStatus())
        ShowStatus(StandardPrompt());
}

void frmExerciseBase::setCommandsEnabled(bool enabled)
{
    for (QPushButton* button : {m_cmdDone, m_cmdRepeat, m_cmdTell, m_cmdClose})
        if (button)
            button->setEnabled(enabled);
}

void frmExerciseBase::Pause(int ms, std::function<void()> then)
{
    if (ms <= 0) {
        if (then)
            then();
        return;
    }
    if (!m_pauseTimer) {
        m_pauseTimer = CTimeSource::current().createTimer();
        m_pauseTimer->setSingleShot(true);
        m_pauseTimer->onTimeout = [this] {
            m_inputBlocked = false;
            if (auto next = std::exchange(m_afterPause, nullptr))
                next();
        };
    }
    m_afterPause = std::move(then);
    m_inputBlocked = true;
    m_pauseTimer->stop();
    m_pauseTimer->start(ms);
}

bool frmExerciseBase::Paused() const
{
    return m_pauseTimer && m_pauseTimer->isActive();
}

void frmExerciseBase::nextAfter(int ms)
{
    Pause(ms, [this] { DoTest(); });
}

void frmExerciseBase::AnswerRight()
{
    m_session.Counters().Right();
    if (PlayChecked()) {
        m_session.setErrorSoundPlaying(false);
        PlayAnswerAndWait();
    } else {
        nextAfter(PauseAfterRight());
    }
}

void frmExerciseBase::AnswerWrong(bool playSound)
{
    m_session.Counters().Wrong();
    guarded([this] { ShowStatus(LoadText(kWrongText)); });
    if (!playSound)
        return;
    m_session.setErrorSoundPlaying(true);
    setCommandsEnabled(false);
    if (m_keyboard)
        guarded([this] { m_keyboard->PlayError(); });
    // A sound that never started never ends: the question comes back at once.
    if (!m_keyboard || !m_keyboard->Playing())
        NotifySeqEnd();
}

void frmExerciseBase::TellAnswer()
{
    m_session.Counters().Tell();
    setCommandsEnabled(false);
    guarded([this] { ShowAnswer(); });
    m_session.setErrorSoundPlaying(false);
    if (PlayChecked())
        PlayAnswerAndWait();
    else
        nextAfter(PauseAfterTell());
}

void frmExerciseBase::PlayAnswerAndWait()
{
    if (const int text = PlayingTextId())
        guarded([this, text] { ShowStatus(LoadText(text)); });
    setCommandsEnabled(false);
    guarded([this] { PlayAnswer(); });
    if (!m_keyboard || !m_keyboard->Playing())
        NotifySeqEnd();
}

void frmExerciseBase::NotifySeqEnd()
{
    if (m_closed)
        return;
    if (m_keyboard)
        guarded([this] { m_keyboard->ClearKeys(); });
    setCommandsEnabled(true);
    if (m_session.ErrorSoundPlaying())
        ErrorSoundEnded();
    else
        AnswerPlayed();
}

void frmExerciseBase::ErrorSoundEnded()
{
    Pause(PauseAfterError(), [this] { guarded([this] { ShowQuestionAgain(); }); });
}

void frmExerciseBase::AnswerPlayed()
{
    DoTest();
}

QString frmExerciseBase::HelpTopic() const
{
    return HelpTopicFor(objectName());
}

void frmExerciseBase::CloseExercise()
{
    if (m_closed)
        return;
    m_closed = true;
    finishExercise();
    closeFrame();
}

void frmExerciseBase::finishExercise()
{
    m_pauseTimer.reset();
    m_afterPause = nullptr;
    m_inputBlocked = false;
    if (m_options)
        guarded([this] { m_options->setPlay(PlayChecked()); });
    guarded([this] {
        if (auto score = m_session.MakeScore(m_testType, ScoreProperties(), RepeatCount()))
            m_host.AddScore(std::move(score));
    });
    if (m_options)
        guarded([this] { m_options->Unload(); });
    m_options = nullptr;
}

void frmExerciseBase::closeFrame()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void frmExerciseBase::closeEvent(QCloseEvent* event)
{
    // The frame's close box ends the exercise as cmdClose does.
    if (!m_closed) {
        m_closed = true;
        finishExercise();
    }
    if (!m_unloaded)
        Unload();
    event->accept();
}

void frmExerciseBase::Unload()
{
    m_unloaded = true;
    if (m_keyboard) {
        guarded([this] { m_keyboard->EndSequence(); });
        guarded([this] { unregisterKeyboard(); });
        guarded([this] { m_keyboard->ClearKeys(); });
    }
    if (m_loaded)
        guarded([this] { m_host.NotifyEndTest(); });
    guarded([this] { Unloading(); });
}

void frmExerciseBase::watchInput(QWidget* widget)
{
    if (widget != this)
        widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool frmExerciseBase::blocksInput(QEvent* event) const
{
    return m_inputBlocked && isUserInput(event->type());
}

bool frmExerciseBase::previewKey(QObject* receiver, QKeyEvent* event)
{
    if (event == m_previewEvent && isStrictAncestor(receiver, m_previewReceiver))
        return false;
    m_previewEvent = event;
    m_previewReceiver = receiver;
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpTopic());
        return true;
    }
    bool taken = false;
    guarded([&] { taken = HandleKey(event) || pressDefault(event); });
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
    if (target->isEnabled())
        target->click();
    return true;
}

bool frmExerciseBase::eventFilter(QObject* watched, QEvent* event)
{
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
    }
    return QWidget::eventFilter(watched, event);
}

bool frmExerciseBase::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && m_loaded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watchInput(child);
    } else if (blocksInput(event)) {
        return true;
    } else if (event->type() == QEvent::KeyRelease) {
        m_previewEvent = nullptr;
    } else if (event->type() == QEvent::KeyPress &&
               previewKey(this, static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}
