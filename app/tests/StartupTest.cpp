/*
 * Tests the program's start-up and shutdown through CStartup, with scripted hooks in place of the
 * wizard, the system message box, the welcome box and the save-error report. Script holds the
 * answers each hook gives and records what it was asked and in what state. The Startup fixture
 * builds those hooks and runs Main, and restart drops the CStartup and resets the run state, so
 * the next run reads what the last one wrote to the same folder. The tests cover when the wizard
 * runs, the lock rules, the language, the default window layout, and opening devices only after
 * the first paint. They also cover saving and restoring window places, save failures, and the
 * desktop hooks driven through the real dialogs.
 */
#include "app/Startup.h"
#include "app/frmBienvenido.h"
#include "app/frmInitWiz.h"
#include "app/frmMain.h"
#include "app/frmOptions.h"
#include "app/frmStart.h"
#include "app/tests/StartupFixture.h"
#include "base/CError.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/frmKeyboard.h"
#include "score/frmScore.h"
#include "store/WinPos.h"
#include "store/WinPosWidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QRadioButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSlider>

#include <optional>

namespace {

// What start-up asked of the user, and what the test answers.
struct Script {
    // The first three fields are the answers the hooks give; the fields after them are filled in
    // by the hooks during the run.
    bool keysHeld = false;
    bool wizardCancels = false;
    qint16 wizardLang = Lang::English;

    QStringList log;
    QStringList messages;
    QString pFileDuringWizard;
    bool mainWindowDuringWizard = false;
    bool mainShownAtWelcome = false;
    // Each file whose save was reported as failed, in the order reported.
    QStringList failedSaves;
    // The pointer over each box; none while no override is in force.
    std::optional<Qt::CursorShape> pointerAtWizard;
    std::optional<Qt::CursorShape> pointerAtMessage;
};

std::optional<Qt::CursorShape> pointerNow()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // An empty optional stands for "no override", so a test can tell a cleared busy pointer apart
    // from any pointer shape.
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

class Startup : public StartupFixture {
protected:
    CStartup::Hooks hooks(Script& script, std::unique_ptr<CStartup>& startup)
    {
        CStartup::Hooks h;
        // The lambdas hold references to script and to the fixture's startup pointer, so both must
        // outlive the run.
        h.WizardKeysHeld = [&script] { return script.keysHeld; };
        h.RunWizard = [&script, &startup](CRunState& state) {
            script.log << QStringLiteral("wizard");
            script.pFileDuringWizard = state.SysSettings().PFile();
            // startup is captured by reference, so this reads the CStartup already assigned by run
            // by the time Main calls the wizard.
            script.mainWindowDuringWizard = startup->MainWindow() != nullptr;
            script.pointerAtWizard = pointerNow();
            if (!script.wizardCancels)
                state.PrgOpts().setLang(script.wizardLang);
            // Returning true is what tells start-up the wizard was cancelled; the "wizard
            // cancelled" case then expects Main to return false.
            return script.wizardCancels;
        };
        h.ShowSystemMessage = [&script](const QString& message) {
            script.log << QStringLiteral("message");
            script.pointerAtMessage = pointerNow();
            script.messages << message;
        };
        h.ShowWelcome = [&script](QWidget* owner) {
            script.log << QStringLiteral("welcome");
            // Records whether the main window was already visible when the welcome box came up.
            script.mainShownAtWelcome = owner && owner->isVisible();
        };
        h.ReportSaveError = [&script](const CError&, const QString& file) {
            script.failedSaves << file;
        };
        return h;
    }

    // Runs start-up; the CStartup stays for the test to look at.
    bool run(Script& script)
    {
        // The hooks are built while startup still holds the previous object or none; they read the
        // pointer only later, once it holds the new one.
        startup = std::make_unique<CStartup>(hooks(script, startup));
        return startup->Main();
    }

    // The next run of the program, in the same folder.
    void restart()
    {
        // The old CStartup goes first and the run-wide state is reset after it, so the next run
        // starts as if the program had just been launched.
        startup.reset();
        resetRunState();
    }

    QWidget* frame(QWidget* window) const { return PlaceFrame(window); }

    std::unique_ptr<CStartup> startup;
};

TEST_F(Startup, DecidesOnTheWizardFromTheFilesTheKeysAndTheLocks)
{
    // Each row sets up the files and the hook answers, then gives the expected outcome: message,
    // wizard, and whether the program runs. For example, a missing named file shows the message
    // and then the wizard; with secure set the wizard is skipped and start-up fails.
    const struct {
        const char* what;
        std::optional<qint16> optionsLang;
        bool namedBySysFile;
        bool secure;
        bool keysHeld;
        bool wizardCancels;
        bool message;
        bool wizard;
        bool runs;
    } cases[] = {
        {"first run", std::nullopt, false, false, false, false, false, true, true},
        {"configured", Lang::English, false, false, false, false, false, false, true},
        {"configured, keys held", Lang::Spanish, false, false, true, false, false, true, true},
        {"named file missing", std::nullopt, true, false, false, false, true, true, true},
        {"named file missing, secured", std::nullopt, true, true, false, false, true, false, false},
        {"named file present, secured", Lang::English, true, true, false, false, false, false,
         true},
        {"wizard cancelled", std::nullopt, false, false, false, true, false, true, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets its own folder, case1, case2 and so on, so files written for one row never
        // reach the next.
        const QString dir = path("case") + QString::number(++number);
        ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/conf")));
        AppPaths::setProgramFolder(dir);
        AppPaths::setWritableFolder(dir);
        restart();
        const QString named = dir + QStringLiteral("/conf/options.p");
        // A system file is written only when a row names the options file or sets secure; when
        // written it always carries the admin name.
        if (c.namedBySysFile || c.secure) {
            CAurSys sys;
            sys.setSecure(c.secure);
            sys.setAdmName(QStringLiteral("aurilo"));
            if (c.namedBySysFile)
                sys.setPFile(named);
            writeSysFile(sys);
        }
        if (c.optionsLang)
            writeOptions(c.namedBySysFile ? named : AppPaths::DefaultOptionsFile(), *c.optionsLang);

        Script script;
        script.keysHeld = c.keysHeld;
        script.wizardCancels = c.wizardCancels;
        EXPECT_EQ(run(script), c.runs);

        QStringList expected;
        if (c.message)
            expected << QStringLiteral("message");
        if (c.wizard)
            expected << QStringLiteral("wizard");
        // The welcome box follows only a wizard after which the program goes on running.
        if (c.wizard && c.runs)
            expected << QStringLiteral("welcome");
        EXPECT_EQ(script.log, expected);
        if (c.message) {
            EXPECT_EQ(script.messages.value(0),
                      QStringLiteral("Unable to read configuration file: ") + named);
            EXPECT_EQ(script.pointerAtMessage, Qt::ArrowCursor);
        }
        if (c.wizard) {
            EXPECT_FALSE(script.mainWindowDuringWizard);
            EXPECT_EQ(script.pointerAtWizard, Qt::ArrowCursor);
            // During the wizard the settings already name the default options file, even in the
            // rows where the system file named another one.
            EXPECT_EQ(script.pFileDuringWizard, AppPaths::DefaultOptionsFile());
        }
        EXPECT_EQ(pointerNow(), std::nullopt) << "the busy pointer ends with the start-up";
        EXPECT_EQ(startup->WizardRan(), c.wizard);
        EXPECT_EQ(startup->MainWindow() != nullptr, c.runs);
        if (c.runs) {
            EXPECT_TRUE(startup->MainWindow()->isVisible());
            EXPECT_EQ(startup->MainWindow()->windowTitle(), QStringLiteral("aurilo"));
            // Every run that goes on leaves the language configured, whether it came from the file
            // or from the wizard.
            EXPECT_NE(RunState().PrgOpts().Lang(), Lang::NotConfigured);
        }
        if (c.wizard && c.runs) {
            EXPECT_TRUE(script.mainShownAtWelcome);
        }
    }
}

TEST_F(Startup, TheLocksHoldOnceTheUsersProfileIsLoaded)
{
    const struct {
        const char* admName;
        bool locked;
    } cases[] = {{"admin", true}, {"aurilo", false}, {"Aurilo", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admName);
        restart();
        CAurSys sys;
        sys.setSecure(true);
        sys.setSecMIDI(true);
        sys.setAdmName(QLatin1String(c.admName));
        writeSysFile(sys);
        writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
        Script script;
        ASSERT_TRUE(run(script));
        EXPECT_EQ(RunState().Locked(), c.locked);
        // The MIDI area follows the general lock because the system file sets SecMIDI as well as
        // secure.
        EXPECT_EQ(RunState().IsLocked(LockArea::MIDI), c.locked);
    }
}

TEST_F(Startup, TheProfilesLanguageRecaptionsEveryPermanentWindow)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    CUserProf stored;
    stored.setLang(Lang::Spanish);
    // The profile file sits in the test folder under the default user's name. Its Spanish wins for
    // the session while the options file keeps English.
    stored.Save(path("aurilo.u"));
    Script script;
    ASSERT_TRUE(run(script));

    EXPECT_EQ(CurrentLang(), Lang::Spanish);
    EXPECT_EQ(RunState().PrgOpts().Lang(), Lang::English);
    EXPECT_EQ(RunState().PrgOpts().LastUser(), QStringLiteral("aurilo"));
    EXPECT_EQ(startup->KeyboardWindow()->windowTitle(), RawText(2286));
    EXPECT_EQ(startup->MainWindow()->findChild<QMenu*>(QStringLiteral("mnuView"))->title(),
              QStringLiteral("&") + RawText(2196));
    EXPECT_EQ(startup->ScoreWindow()->Username(), QStringLiteral("aurilo"));
}

TEST_F(Startup, TheWizardsLanguageBecomesTheUsersOwn)
{
    for (qint16 chosen : {Lang::English, Lang::Spanish}) {
        SCOPED_TRACE(chosen);
        // The files hold the other language, so the language that ends up current can only have
        // come from the wizard.
        const qint16 stored = chosen == Lang::English ? Lang::Spanish : Lang::English;
        writeOptions(AppPaths::DefaultOptionsFile(), stored);
        CUserProf profile;
        profile.setLang(stored);
        profile.Save(path("aurilo.u"));
        Script script;
        // Held keys force the wizard even though the options file is configured.
        script.keysHeld = true;
        script.wizardLang = chosen;
        ASSERT_TRUE(run(script));

        EXPECT_EQ(script.log.first(), QStringLiteral("wizard"));
        EXPECT_EQ(CurrentLang(), chosen);
        EXPECT_EQ(RunState().CurrentUserProf()->Lang(), chosen);
        EXPECT_EQ(startup->KeyboardWindow()->windowTitle(), RawText(1286 + chosen));
        restart();
    }
}

TEST_F(Startup, ANewUserGetsTheDefaultArrangementAndOpenDevices)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    Script script;
    ASSERT_TRUE(run(script));

    frmMain* main = startup->MainWindow();
    QWidget* keyboard = frame(startup->KeyboardWindow());
    QWidget* score = frame(startup->ScoreWindow());
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_TRUE(score->isVisible());
    EXPECT_EQ(keyboard->pos(), QPoint(0, 0));
    // The score frame sits at the left edge, directly below the keyboard frame.
    EXPECT_EQ(score->pos(), QPoint(0, keyboard->height()));
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(keyboard), nullptr);
    EXPECT_EQ(main->KeyboardWindow().window, startup->KeyboardWindow());
    EXPECT_EQ(main->ScoreWindow().window, startup->ScoreWindow());
    // The keyboard window opened the first output and input through the installed service.
    ASSERT_NE(startup->KeyboardWindow()->MIDI(), nullptr);
    EXPECT_TRUE(startup->KeyboardWindow()->MIDI()->MIDIOut());
    // The input was opened on the fixture's platform, which start-up found through
    // IMidiPlatform::install.
    EXPECT_TRUE(midi->inputOpen());
    // The keyboard window has the focus, in the active child frame.
    EXPECT_EQ(main->focusWidget(), startup->KeyboardWindow());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), keyboard);
    // The splash is gone once the main window shows.
    EXPECT_EQ(main->findChild<frmStart*>(), nullptr);
}

// Puts the first listing of the devices and each paint of the main window in one log.
struct LoggedPlatform : CMidiTestPlatform {
    explicit LoggedPlatform(QStringList& log) : log(log) {}
    // Only the output count is logged; the test takes the first such call as the moment the
    // devices are listed.
    quint32 outGetNumDevs() override
    {
        log << QStringLiteral("devices listed");
        return CMidiTestPlatform::outGetNumDevs();
    }
    QStringList& log;
};

struct MainPaintLog : QObject {
    explicit MainPaintLog(QStringList& log) : log(log) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A paint of any frmMain is logged. Returning false lets every event go on to its widget.
        if (event->type() == QEvent::Paint && qobject_cast<frmMain*>(watched))
            log << QStringLiteral("main painted");
        return false;
    }
    QStringList& log;
};

TEST_F(Startup, TheDevicesAreAskedForOnlyOnceTheMainWindowHasPainted)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    QStringList log;
    auto logged = std::make_shared<LoggedPlatform>(log);
    logged->addOutDevice(QStringLiteral("Synth Port"));
    logged->addInDevice(QStringLiteral("Keys In"));
    IMidiPlatform::install(logged);
    MainPaintLog paints(log);
    // The filter sits on the application, so it sees paints of widgets that do not exist yet when
    // it is installed.
    qApp->installEventFilter(&paints);
    Script script;
    const bool started = run(script);
    qApp->removeEventFilter(&paints);
    ASSERT_TRUE(started);

    ASSERT_TRUE(log.contains(QStringLiteral("devices listed"))) << log.join(", ").toStdString();
    ASSERT_TRUE(log.contains(QStringLiteral("main painted"))) << log.join(", ").toStdString();
    // The first paint must come before the first device listing.
    EXPECT_LT(log.indexOf(QStringLiteral("main painted")),
              log.indexOf(QStringLiteral("devices listed")));
    // Start-up still returns with the keyboard's devices open.
    ASSERT_NE(startup->KeyboardWindow()->MIDI(), nullptr);
    EXPECT_TRUE(startup->KeyboardWindow()->MIDI()->MIDIOut());
    EXPECT_TRUE(logged->inputOpen());
}

TEST_F(Startup, ThePermanentWindowsFitTheDefaultMainWindowInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        writeOptions(AppPaths::DefaultOptionsFile(), lang);
        Script script;
        ASSERT_TRUE(run(script));
        QMdiArea* mdi = startup->MainWindow()->mdiArea();
        for (QWidget* window : {frame(startup->KeyboardWindow()), frame(startup->ScoreWindow())})
            EXPECT_TRUE(mdi->contentsRect().contains(window->geometry()))
                << window->objectName().toStdString() << " lang " << lang;
        restart();
    }
}

TEST_F(Startup, ShutdownWritesOptionsProfileAndPlacesThatTheNextRunRestores)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    Script script;
    ASSERT_TRUE(run(script));
    QWidget* score = frame(startup->ScoreWindow());
    // Set in pixels and stored in twips at 15 per pixel: 40, 300, 500 and 150 become 600, 4500,
    // 7500 and 2250 below.
    score->setGeometry(40, 300, 500, 150);
    startup->KeyboardWindow()->findChild<QSlider*>(QStringLiteral("sldVolume"))->setValue(90);
    // Closing the main window runs shutdown, which writes the options and the profile checked
    // below.
    startup->MainWindow()->close();

    EXPECT_TRUE(script.failedSaves.isEmpty());
    CPrgOpts options;
    options.Read(AppPaths::DefaultOptionsFile());
    EXPECT_EQ(options.Lang(), Lang::English);
    EXPECT_EQ(options.LastUser(), QStringLiteral("aurilo"));
    CUserProf saved;
    saved.Read(path("aurilo.u"));
    // One place each for the main, keyboard and score windows.
    ASSERT_EQ(saved.WinOptsCount(), 3);
    QStringList keys;
    // WinOptsAt counts from 1, hence the loop runs from 1 up to the count.
    for (int i = 1; i <= saved.WinOptsCount(); ++i)
        keys << saved.WinOptsAt(i).Name();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"WKeyb", "WMain", "WScore"}));
    const CWOpts& place = saved.WinOpts(QStringLiteral("WScore"));
    EXPECT_EQ(place.LeftPos(), 600);
    EXPECT_EQ(place.TopPos(), 4500);
    EXPECT_EQ(place.SizeX(), 7500);
    EXPECT_EQ(place.SizeY(), 2250);
    EXPECT_TRUE(place.Visible());
    EXPECT_EQ(saved.MIDI().Volume(), 90);
    // The device the keyboard opened is in the settings, for the next save of the system file.
    EXPECT_EQ(RunState().SysSettings().outdev(), QStringLiteral("MIDI Mapper"));

    restart();
    Script next;
    ASSERT_TRUE(run(next));
    // Nothing is asked on the second run, since both files now exist and nothing forces the
    // wizard.
    EXPECT_TRUE(next.log.isEmpty());
    score = frame(startup->ScoreWindow());
    // The pixel rectangle comes back exactly after the round trip through twips.
    EXPECT_EQ(score->geometry(), QRect(40, 300, 500, 150));
    EXPECT_TRUE(score->isVisible());
}

TEST_F(Startup, TheMainWindowsFrameComesBackWhereItWasLeftAtEveryStart)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    Script script;
    ASSERT_TRUE(run(script));
    frmMain* main = startup->MainWindow();
    main->setGeometry(QRect(QPoint(60, 70), QSize(620, 440)));
    const QRect left = main->frameGeometry();
    // The platform draws a frame: the place kept is the frame's, not the client's.
    ASSERT_NE(left.topLeft(), main->geometry().topLeft());
    // Three more starts show that the kept place does not drift, for example by one frame border
    // per run.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        startup->MainWindow()->close();
        restart();
        Script next;
        ASSERT_TRUE(run(next));
        EXPECT_EQ(startup->MainWindow()->frameGeometry(), left);
    }
}

// Where the main window stood when its native window was made: a window manager takes the
// place of a native window made earlier as the client area's, one title bar too low.
class NativeWindowWatch : public QObject {
public:
    std::optional<QPoint> placeAtCreation;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* main = qobject_cast<frmMain*>(watched);
        // Only the first WinIdChange of the main window is kept; later ones do not overwrite it.
        if (main && event->type() == QEvent::WinIdChange && !placeAtCreation)
            placeAtCreation = main->pos();
        return false;
    }
};

TEST_F(Startup, TheMainWindowTakesItsStoredPlaceBeforeItsNativeWindowIsMade)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    Script script;
    ASSERT_TRUE(run(script));
    startup->MainWindow()->move(90, 80);
    const QPoint left = startup->MainWindow()->pos();
    startup->MainWindow()->close();
    restart();

    NativeWindowWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    Script next;
    ASSERT_TRUE(run(next));
    QCoreApplication::instance()->removeEventFilter(&watch);
    ASSERT_TRUE(watch.placeAtCreation.has_value());
    EXPECT_EQ(*watch.placeAtCreation, left);
}

TEST_F(Startup, AMainWindowLeftOnAScreenNoLongerThereComesBackOnOne)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    Script script;
    ASSERT_TRUE(run(script));
    const QRect screen = startup->MainWindow()->screen()->availableGeometry();
    startup->MainWindow()->close();
    CUserProf saved;
    saved.Read(path("aurilo.u"));
    CWOpts& place = saved.WinOpts(QStringLiteral("WMain"));
    // The stored place is put 900 pixels beyond the screen's right edge and 700 above its top, so
    // no part of it is on the screen.
    place.setLeftPos(WinPosTwips::FromPixels(screen.right() + 900));
    place.setTopPos(WinPosTwips::FromPixels(screen.top() - 700));
    place.setSizeX(WinPosTwips::FromPixels(300));
    place.setSizeY(WinPosTwips::FromPixels(200));
    saved.Save(path("aurilo.u"));

    restart();
    Script next;
    ASSERT_TRUE(run(next));
    const QRect frame = startup->MainWindow()->frameGeometry();
    // Start-up brings the frame back so it overlaps the screen, with its top not above the
    // screen's top.
    EXPECT_TRUE(screen.intersects(frame)) << frame.x() << "," << frame.y();
    EXPECT_GE(frame.top(), screen.top());
}

TEST_F(Startup, AProfileThatCannotBeSavedIsReportedAndTheOldFileStays)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    CUserProf old;
    old.setLang(Lang::English);
    old.setErrSound(3);
    old.Save(path("aurilo.u"));
    const QByteArray oldBytes = bytes(path("aurilo.u"));
    Script script;
    ASSERT_TRUE(run(script));
    // A name longer than any archive text makes the profile's save fail half-way.
    RunState().CurrentUserProf()->AddWinOpts(CWOpts(QString(40000, u'x')));
    startup->MainWindow()->close();

    EXPECT_EQ(script.failedSaves, QStringList{path("aurilo.u")});
    // The failed save leaves the earlier file byte for byte. The options file is still written,
    // with the last user.
    EXPECT_EQ(bytes(path("aurilo.u")), oldBytes);
    CPrgOpts options;
    options.Read(AppPaths::DefaultOptionsFile());
    EXPECT_EQ(options.LastUser(), QStringLiteral("aurilo"));
}

TEST_F(Startup, AFirstRunGoesThroughTheWizardAndTheWelcomeBox)
{
    // These are the real desktop hooks, with only the key check replaced, so the real wizard and
    // welcome dialogs run and ModalDriver answers them.
    CStartup::Hooks h = CStartup::DesktopHooks();
    h.WizardKeysHeld = [] { return false; };
    QStringList seen;
    ModalDriver<frmInitWiz> wizard([&](frmInitWiz* box) {
        seen << box->objectName();
        // Choosing the second language option is what leaves the options in Spanish, checked
        // further down.
        box->findChild<QRadioButton*>(QStringLiteral("optLang_1"))->setChecked(true);
        auto* next = box->findChild<QPushButton*>(QStringLiteral("cmdNext"));
        next->click();
        // Next is clicked three times while the wizard is showing, then the driver is done with
        // the box.
        next->click();
        next->click();
    });
    ModalDriver<frmBienvenido> welcome([&](frmBienvenido* box) {
        seen << box->windowTitle();
        box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    startup = std::make_unique<CStartup>(h);
    ASSERT_TRUE(startup->Main());

    EXPECT_EQ(seen, (QStringList{QStringLiteral("frmInitWiz"), RawText(2401)}));
    // leftOpen being false means each modal box was closed by the driver's clicks.
    EXPECT_FALSE(wizard.leftOpen());
    EXPECT_FALSE(welcome.leftOpen());
    EXPECT_EQ(RunState().PrgOpts().Lang(), Lang::Spanish);
    CAurSys written;
    written.Read(AppPaths::SysFile());
    // The wizard's run writes a system file that names the default options file.
    EXPECT_EQ(written.PFile(), AppPaths::DefaultOptionsFile());
    EXPECT_EQ(RunState().SysSettings().outdev(), QStringLiteral("MIDI Mapper"));
    EXPECT_EQ(RunState().SysSettings().indev(), QStringLiteral("Keys In"));
}

TEST_F(Startup, TheSplashAndTheWelcomeBoxSpeakTheRunsLanguage)
{
    for (const qint16 lang : {Lang::English, Lang::Spanish}) {
        SCOPED_TRACE(lang);
        RunState().PrgOpts().setLang(lang);
        // The title is loaded after the language is set, so the splash built next shows the text
        // for that language.
        LoadAppTitle();
        frmStart splash;
        const auto text = [](QWidget& w, const char* name) {
            return w.findChild<QLabel*>(QLatin1String(name))->text();
        };
        EXPECT_EQ(text(splash, "lblName"), QStringLiteral("aurilo"));
        // The version label is the language's text, a space, and three dot-separated numbers.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + RawText(1166 + lang) +
                                       QStringLiteral(" \\d+\\.\\d+\\.\\d+$"))
                        .match(text(splash, "lblVersion"))
                        .hasMatch())
            << text(splash, "lblVersion").toStdString();
        EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

        frmBienvenido welcome;
        EXPECT_EQ(welcome.windowTitle(), RawText(1401 + lang));
        EXPECT_EQ(text(welcome, "Label1"), RawText(1402 + lang));
        EXPECT_EQ(text(welcome, "Label2"), QStringLiteral("aurilo"));
        EXPECT_EQ(text(welcome, "Label3"), RawText(1403 + lang));
        EXPECT_EQ(text(welcome, "Label4"), RawText(1404 + lang));
        const QFont title = welcome.findChild<QLabel*>(QStringLiteral("Label2"))->font();
        EXPECT_TRUE(title.bold() && title.italic());
        auto* ok = welcome.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        EXPECT_EQ(ok->text(), RawText(1037 + lang));
        welcome.show();
        ok->click();
        // OK hides the welcome box.
        EXPECT_FALSE(welcome.isVisible());
    }
}

} // namespace

TEST_F(Startup, TheKeyboardsOptionsButtonOpensTheOptionsDialogWhichEditsAnExercisesOptions)
{
    writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    Script script;
    ASSERT_TRUE(run(script));
    auto* button = startup->KeyboardWindow()->findChild<QPushButton*>(QStringLiteral("cmdMIDI"));
    ASSERT_TRUE(button->isEnabled());
    // The profile is kept as a pointer, so the options stored through the dialog can be looked up
    // on it afterwards.
    auto profile = RunState().CurrentUserProf();
    ASSERT_NE(profile, nullptr);
    const QString key = StoredOptions::Key(TestTypes::IntervalIdentification);
    // No options are stored for interval identification yet, so the lookup at the end shows they
    // were added by the dialog.
    ASSERT_EQ(StoredOptions::Find(profile->AllExeOpts(), key), nullptr);

    // The exercise's options window, opened from the dialog, is confirmed with OK.
    ModalDriver<frmOptionsBase> confirm([](frmOptionsBase* options) {
        options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    ModalDriver<frmOptions> dialog([](frmOptions* options) {
        auto* tree = options->findChild<QTreeWidget*>(QStringLiteral("twExe"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // The tree item whose UserRole data holds the exercise type is made current, so Edit
            // opens that exercise's options.
            if ((*it)->data(0, Qt::UserRole).toInt() == TestTypes::IntervalIdentification)
                tree->setCurrentItem(*it);
        }
        options->findChild<QPushButton*>(QStringLiteral("cmdEdit"))->click();
        options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    button->click();
    EXPECT_TRUE(dialog.ran());
    EXPECT_FALSE(dialog.leftOpen());
    EXPECT_TRUE(confirm.ran());
    // After the dialog is confirmed, the profile holds options for the exercise.
    EXPECT_NE(StoredOptions::Find(profile->AllExeOpts(), key), nullptr);
}
