/*
 * Tests frmMain through MainFixture: menus with their object names and captions, language
 * switching, the toolbar, entries enabled by the exercise and tool registries, the state while an
 * exercise runs, key forwarding, the report of a failing starter, web links, the score and note
 * popups, window arrangement, growing to fit a child, and closing. Keyboard and score windows are
 * plain child widgets passed in hook structs. Their callbacks append to lists, so each test checks
 * which callbacks ran and in what order. The language comes from the fixture's lang field, which
 * takes effect only when ChangeLang is called.
 */
#include "app/CMainMenus.h"
#include "app/WindowArrangement.h"
#include "app/frmNavigator.h"
#include "app/tests/MainFixture.h"
#include "notation/CNotation.h"
#include "notation/CNoteMenu.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>

namespace {

using MainWindow = MainFixture;

// Collects the top-level captions in menu-bar order, mnemonics included, for comparison with a
// language's expected list.
QStringList menuBarCaptions(frmMain& w)
{
    QStringList captions;
    for (QAction* action : w.menuBar()->actions())
        captions << action->text();
    return captions;
}

TEST_F(MainWindow, OpensTitledWithTheProgramTitleAroundAnMdiArea)
{
    main->show();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("aurilo"));
    EXPECT_EQ(main->objectName(), QStringLiteral("frmMain"));
    EXPECT_NE(main->findChild<QMdiArea*>(QStringLiteral("mdiArea")), nullptr);
}

TEST_F(MainWindow, MenusAndEntriesCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(menuBarCaptions(*main),
              (QStringList{"&File", "&View", "&Intervals", "&Scales", "&Chords", "&Help"}));
    // Each row pairs a menu's object name with its entries' object names in order; a separator
    // would add an action with an empty name, so the lists also pin that none are present.
    const struct {
        const char* menu;
        QStringList entries;
    } menus[] = {
        {"mnuFile", {"mnuFileItem_2"}},
        {"mnuView",
         {"mnuViewItem_0", "mnuViewItem_1", "mnuViewItem_2", "mnuViewItem_3", "mnuViewItem_4",
          "mnuViewItem_5", "mnuViewItem_6", "mnuViewItem_7", "mnuViewItem_8"}},
        {"mnuIntervals",
         {"mnuIntervalsItem_0", "mnuIntervalsItem_1", "mnuIntervalsItem_2", "mnuIntervalsItem_3",
          "mnuIntervalsItem_4", "mnuIntervalsItem_5", "mnuIntervalsItem_6"}},
        {"mnuIntervalsItemSM2", {"mnuIntervalsItemSM2_0", "mnuIntervalsItemSM2_1"}},
        {"mnuChordsItemSM4",
         {"mnuChordsItemSM4_0", "mnuChordsItemSM4_1", "mnuChordsItemSM4_2", "mnuChordsItemSM4_3",
          "mnuChordsItemSM4_4", "mnuChordsItemSM4_5", "mnuChordsItemSM4_6"}},
        {"mnuWWW",
         {"mnuWWWsb_0", "mnuWWWsb_1", "mnuWWWsb_2", "mnuWWWsb_3", "mnuWWWsb_4", "mnuWWWsb_5"}},
        {"mnuHelp",
         {"mnuHelpItem_0", "mnuHelpItem_1", "mnuHelpItem_2", "mnuHelpItem_3", "mnuHelpItem_4"}},
        {"mnuScore",
         {"mnuScoreItem_0", "mnuScoreItem_1", "mnuScoreItem_2", "mnuScoreItem_3", "mnuScoreItem_4",
          "mnuScoreItem_5"}},
    };
    // The ASSERT stops the test at the first missing menu, and streaming the name labels which one
    // failed.
    for (const auto& m : menus) {
        auto* menu = main->findChild<QMenu*>(QLatin1String(m.menu));
        ASSERT_NE(menu, nullptr) << m.menu;
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->objectName();
        EXPECT_EQ(names, m.entries) << m.menu;
    }
    EXPECT_EQ(main->ScoreMenu()->objectName(), QStringLiteral("mnuScore"));
    // The score menu belongs to frmMain yet is a popup only, absent from the menu bar.
    EXPECT_FALSE(main->menuBar()->actions().contains(main->ScoreMenu()->menuAction()));
    EXPECT_EQ(entry("mnuViewItem_8")->text(), QStringLiteral("&Options..."));
    EXPECT_EQ(entry("mnuChordsItemSM4_6")->text(), QStringLiteral("Harmonic Progressions"));
}

TEST_F(MainWindow, ChangeLangRecaptionsMenusToolbarNavigatorAndNoteMenu)
{
    // The SetLangSource lambda from SetUp reads lang, so changing it alone alters nothing until
    // ChangeLang runs.
    lang = Lang::Spanish;
    main->ChangeLang();
    EXPECT_EQ(menuBarCaptions(*main),
              (QStringList{"&Archivo", "&Ver", "&Intervalos", "&Escalas", "A&cordes", "A&yuda"}));
    EXPECT_EQ(entry("mnuFileItem_2")->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(entry("mnuIntervalsItem_4")->text(), QStringLiteral("Identificación"));
    EXPECT_EQ(main->ToolbarButton(1)->toolTip(), QStringLiteral("Ejercicio"));
    EXPECT_EQ(main->ToolbarButton(3)->toolTip(), QStringLiteral("Mostrar teclado"));
    EXPECT_EQ(main->Navigator()->twIndex(2)->topLevelItem(0)->text(0), QStringLiteral("Acordes"));
    EXPECT_EQ(main->Navigator()->lblClose()->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(main->NoteMenu()->Item(CNoteMenu::kCancelItem)->text(), QStringLiteral("Cancelar"));

    // Switching back shows the change works both ways; index 4 is the chords caption, whose
    // mnemonic moves between languages ("A&cordes" against "&Chords").
    lang = Lang::English;
    main->ChangeLang();
    EXPECT_EQ(menuBarCaptions(*main).at(4), QStringLiteral("&Chords"));
}

TEST_F(MainWindow, ChangeLangSwitchesQtsOwnTextsAndTheNumberConventions)
{
    // A fresh button box on each call, so its caption reflects Qt's translation at that moment.
    const auto cancel = [] {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    };
    const struct {
        int language;
        const char* cancel;
        const char* tenth;
    } cases[] = {{Lang::Spanish, "Cancelar", "0,6"}, {Lang::English, "Cancel", "0.6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        lang = c.language;
        main->ChangeLang();
        EXPECT_EQ(cancel(), QLatin1String(c.cancel));
        // QLocale() is the default locale, so this checks that ChangeLang also sets it: 0.6 with
        // one decimal is "0,6" in Spanish and "0.6" in English.
        EXPECT_EQ(QLocale().toString(0.6, 'f', 1), QLatin1String(c.tenth));
    }
    // Restores the process-wide default locale so later tests do not inherit the last case's
    // conventions.
    QLocale::setDefault(QLocale::system());
}

TEST_F(MainWindow, ChangeLangReachesThePermanentWindowsInOrder)
{
    QStringList calls;
    KeyboardWindowHooks keyboard;
    keyboard.window = addChild(QStringLiteral("frmKeyb"));
    keyboard.ChangeLang = [&] { calls << QStringLiteral("keyboard"); };
    ScoreWindowHooks score;
    score.window = addChild(QStringLiteral("frmScore"));
    score.ChangeLang = [&] {
        calls << QStringLiteral("score");
        throw 1; // a failing window does not stop the others
    };
    main->setKeyboardWindow(keyboard);
    main->setScoreWindow(score);
    lang = Lang::Spanish;
    main->ChangeLang();
    // The score hook throws, yet both calls are logged and the navigator is still recaptioned
    // afterwards, so ChangeLang goes on past the exception and does not let it out; the keyboard
    // is reached first.
    EXPECT_EQ(calls, (QStringList{"keyboard", "score"}));
    EXPECT_EQ(main->Navigator()->twIndex(0)->topLevelItem(0)->text(0),
              QStringLiteral("Intervalos"));
}

TEST_F(MainWindow, ExerciseEntriesStayDisabledUntilTheirTypeHasAStarter)
{
    // Before any starter is registered, every exercise entry is disabled, and so are the three
    // tool entries.
    for (QAction* action : main->Menus()->ExerciseEntries())
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    for (const char* tool : {"mnuIntervalsItemSM1_1", "mnuScalesItemSM1_1", "mnuChordsItemSM1_1"})
        EXPECT_FALSE(entry(tool)->isEnabled()) << tool;

    QList<ExerciseStart> starts;
    // Registering a starter enables only its own type's entry; mnuIntervalsItem_2 stays off
    // because IntervalConstruction has no starter.
    RegisterExercise(TestTypes::IntervalIdentification,
                     [&](const ExerciseStart& start) { starts << start; });
    RegisterExercise(TestTypes::HarmonicProgressionEarTraining,
                     [&](const ExerciseStart& start) { starts << start; });
    EXPECT_TRUE(entry("mnuIntervalsItem_4")->isEnabled());
    EXPECT_TRUE(entry("mnuChordsItemSM4_6")->isEnabled());
    EXPECT_FALSE(entry("mnuIntervalsItem_2")->isEnabled());

    // Each trigger hands the starter an ExerciseStart whose entry record names that exercise's
    // options and test windows; fromNavigator is false for a menu start.
    entry("mnuIntervalsItem_4")->trigger();
    entry("mnuChordsItemSM4_6")->trigger();
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[0].testType, 2);
    EXPECT_EQ(starts[0].windowType, -1);
    EXPECT_STREQ(starts[0].entry->optionsWindow, "frmIIOptions");
    EXPECT_FALSE(starts[0].fromNavigator);
    EXPECT_EQ(starts[1].testType, 28);
    EXPECT_EQ(starts[1].windowType, 28);
    EXPECT_STREQ(starts[1].entry->exerciseWindow, "frmHPETest");

    // After Unregister the entry disables again, and Action with that type, or with 0 or 29, calls
    // no starter, so the count stays at 2.
    ExerciseRegistry().Unregister(TestTypes::IntervalIdentification);
    EXPECT_FALSE(entry("mnuIntervalsItem_4")->isEnabled());
    main->Action(TestTypes::IntervalIdentification);
    main->Action(0);
    main->Action(29);
    EXPECT_EQ(starts.size(), 2);
}

TEST_F(MainWindow, ExerciseCaptionsFollowTheOptionsDialogsEditOpts)
{
    // SetUp turned EditOpts off, so captions carry no ellipsis, and the Options entry stays
    // disabled until an options dialog is set.
    EXPECT_EQ(entry("mnuIntervalsItem_2")->text(), QStringLiteral("Construction"));
    EXPECT_FALSE(entry("mnuViewItem_8")->isEnabled());
    bool answer = false;
    // The callback turns EditOpts on and returns answer; while answer is false the dialog counts
    // as cancelled, and captions are not rebuilt even though the profile changed.
    main->setOptionsDialog([&](QWidget* owner) {
        EXPECT_EQ(owner, main.get());
        profile->setEditOpts(true);
        return answer;
    });
    ASSERT_TRUE(entry("mnuViewItem_8")->isEnabled());
    entry("mnuViewItem_8")->trigger();
    // Cancelled: the menus keep their captions.
    EXPECT_EQ(entry("mnuIntervalsItem_2")->text(), QStringLiteral("Construction"));
    answer = true;
    entry("mnuViewItem_8")->trigger();
    // After an accepted dialog, entries such as Construction and Melodic Dictation gain "...",
    // while mnuIntervalsItem_6 keeps its plain caption.
    EXPECT_EQ(entry("mnuIntervalsItem_2")->text(), QStringLiteral("Construction..."));
    EXPECT_EQ(entry("mnuScalesItemSM4_1")->text(), QStringLiteral("Melodic Dictation..."));
    EXPECT_EQ(entry("mnuIntervalsItem_6")->text(), QStringLiteral("Ear Training"));
}

TEST_F(MainWindow, ToolbarHasFiveButtonsWithTheirTips)
{
    QToolBar* toolbar = main->Toolbar1();
    ASSERT_EQ(toolbar->objectName(), QStringLiteral("Toolbar1"));
    // ToolbarButton positions are 1-based over these 12 actions, so position p is actions().at(p -
    // 1).
    ASSERT_EQ(toolbar->actions().size(), 12);
    const struct {
        int position;
        const char* tip;
    } buttons[] = {{1, "Exercise"},
                   {3, "Show Keyboard"},
                   {4, "Show score"},
                   {5, "Show the progress window"},
                   {12, "Help Topics"}};
    for (const auto& b : buttons) {
        ASSERT_NE(main->ToolbarButton(b.position), nullptr) << b.position;
        EXPECT_EQ(main->ToolbarButton(b.position)->toolTip(), QLatin1String(b.tip));
        EXPECT_FALSE(main->ToolbarButton(b.position)->icon().isNull()) << b.position;
    }
    // Every position without a button is a separator, and ToolbarButton returns null for it.
    for (int position : {2, 6, 7, 8, 9, 10, 11}) {
        EXPECT_EQ(main->ToolbarButton(position), nullptr) << position;
        EXPECT_TRUE(toolbar->actions().at(position - 1)->isSeparator()) << position;
    }
}

TEST_F(MainWindow, KeyboardAndScoreButtonsShowTheirWindowsState)
{
    // isVisible on the subwindows below is true only while their ancestors are shown, so the main
    // window is shown first.
    main->show();
    // Without the windows there is nothing to show.
    EXPECT_FALSE(main->ToolbarButton(3)->isEnabled());
    EXPECT_FALSE(entry("mnuViewItem_1")->isEnabled());

    QList<bool> midi;
    KeyboardWindowHooks keyboard;
    keyboard.window = addChild(QStringLiteral("frmKeyb"));
    keyboard.EnableMIDI = [&](bool enabled) { midi << enabled; };
    main->setKeyboardWindow(keyboard);
    ScoreWindowHooks score;
    score.window = addChild(QStringLiteral("frmScore"));
    main->setScoreWindow(score);

    QAction* keyboardButton = main->ToolbarButton(3);
    QAction* scoreButton = main->ToolbarButton(4);
    // Setting the keyboard window checks its button, switches the tip to the hide text and enables
    // MIDI through the hook.
    EXPECT_TRUE(keyboardButton->isChecked());
    EXPECT_EQ(keyboardButton->toolTip(), QStringLiteral("Hide keyboard"));
    EXPECT_EQ(scoreButton->toolTip(), QStringLiteral("Hide score"));
    ASSERT_FALSE(midi.isEmpty());
    EXPECT_TRUE(midi.last());

    // The button hides the QMdiSubWindow around the keyboard, not the widget itself, and the check
    // and tip flip back.
    keyboardButton->trigger();
    EXPECT_FALSE(keyboard.window->parentWidget()->isVisible());
    EXPECT_FALSE(keyboardButton->isChecked());
    EXPECT_EQ(keyboardButton->toolTip(), QStringLiteral("Show Keyboard"));

    // The View entry hides the score as well, and the score button follows it.
    entry("mnuViewItem_1")->trigger();
    EXPECT_FALSE(score.window->parentWidget()->isVisible());
    EXPECT_FALSE(scoreButton->isChecked());
    EXPECT_EQ(scoreButton->toolTip(), QStringLiteral("Show score"));

    // Shown from elsewhere, the buttons follow.
    keyboard.window->parentWidget()->show();
    EXPECT_TRUE(keyboardButton->isChecked());
    EXPECT_EQ(keyboardButton->toolTip(), QStringLiteral("Hide keyboard"));

    // The View menu refreshes its check marks on aboutToShow, so the signal is emitted by hand
    // before they are read; entry 4 then toggles Toolbar1.
    emit main->Menus()->Menu(QStringLiteral("mnuView"))->aboutToShow();
    EXPECT_TRUE(entry("mnuViewItem_0")->isChecked());
    EXPECT_FALSE(entry("mnuViewItem_1")->isChecked());
    EXPECT_TRUE(entry("mnuViewItem_4")->isChecked());
    entry("mnuViewItem_4")->trigger();
    EXPECT_FALSE(main->Toolbar1()->isVisible());
}

TEST_F(MainWindow, ARunningExerciseHidesTheScoreAndLocksOptions)
{
    main->show();
    QList<bool> midi;
    KeyboardWindowHooks keyboard;
    keyboard.window = addChild(QStringLiteral("frmKeyb"));
    keyboard.EnableMIDI = [&](bool enabled) { midi << enabled; };
    QStringList topics;
    keyboard.SetHelpTopic = [&](const QString& topic) { topics << topic; };
    main->setKeyboardWindow(keyboard);
    ScoreWindowHooks score;
    score.window = addChild(QStringLiteral("frmScore"));
    main->setScoreWindow(score);
    // An options dialog is set so that the Options entry could be enabled; its disabled state
    // below therefore comes from the running exercise.
    main->setOptionsDialog([](QWidget*) { return true; });

    // Starting an exercise hides the score, disables its button, leaves the keyboard button on,
    // turns MIDI off and passes a help topic to the keyboard.
    QWidget* exercise = startFakeExercise(QStringLiteral("frmIITest"), nullptr);
    EXPECT_TRUE(main->TestRunning());
    EXPECT_EQ(main->CurrentExercise(), exercise);
    EXPECT_FALSE(score.window->parentWidget()->isVisible());
    EXPECT_FALSE(main->ToolbarButton(4)->isEnabled());
    EXPECT_TRUE(main->ToolbarButton(3)->isEnabled());
    EXPECT_FALSE(midi.last());
    emit main->Menus()->Menu(QStringLiteral("mnuView"))->aboutToShow();
    EXPECT_FALSE(entry("mnuViewItem_8")->isEnabled());
    EXPECT_FALSE(entry("mnuViewItem_1")->isEnabled());
    EXPECT_EQ(topics.last(), QStringLiteral("\\002-004\\002f.htm"));

    // Ending reverses each of these and clears the topic to an empty QString.
    main->NotifyEndTest();
    EXPECT_FALSE(main->TestRunning());
    EXPECT_TRUE(score.window->parentWidget()->isVisible());
    EXPECT_TRUE(main->ToolbarButton(4)->isEnabled());
    EXPECT_TRUE(entry("mnuViewItem_8")->isEnabled());
    EXPECT_TRUE(entry("mnuViewItem_1")->isEnabled());
    EXPECT_TRUE(midi.last());
    EXPECT_EQ(topics.last(), QString());
}

TEST_F(MainWindow, StartingAnotherExerciseOrAToolClosesTheRunningOneFirst)
{
    main->show();
    QStringList log;
    RegisterExercise(TestTypes::ScaleIdentification, [&](const ExerciseStart& start) {
        log << QStringLiteral("start %1").arg(start.testType);
    });
    startFakeExercise(QStringLiteral("frmCITest"), &log);
    // Triggering another exercise first closes the running one through its cmdClose, so "close"
    // precedes "start 8", and no test is left running.
    entry("mnuScalesItemSM3_1")->trigger();
    EXPECT_EQ(log, (QStringList{"close frmCITest", "start 8"}));
    EXPECT_FALSE(main->TestRunning());

    RegisterTool(ToolKind::Scale, [&](QWidget*) {
        log << QStringLiteral("tool");
        auto* tool = new QWidget;
        tool->setObjectName(QStringLiteral("frmSCTool"));
        return tool;
    });
    // Registering a tool starter enables its entry, as registering an exercise does.
    ASSERT_TRUE(entry("mnuScalesItemSM1_1")->isEnabled());
    startFakeExercise(QStringLiteral("frmCITest"), &log);
    entry("mnuScalesItemSM1_1")->trigger();
    // log.mid(2) skips the two entries of the first round; the running exercise is closed again
    // before the tool starts.
    EXPECT_EQ(log.mid(2), (QStringList{"close frmCITest", "tool"}));
    ASSERT_NE(main->CurrentTool(), nullptr);
    EXPECT_EQ(main->CurrentTool()->objectName(), QStringLiteral("frmSCTool"));
    EXPECT_TRUE(main->CurrentTool()->isVisible());
    // TestRunning is true after the tool starts, even though this starter never calls
    // NotifyStartTest.
    EXPECT_TRUE(main->TestRunning());
}

TEST_F(MainWindow, SendKey2TestPressesTheTypedCharacterInTheRunningExercise)
{
    main->show();
    QWidget* exercise = startFakeExercise(QStringLiteral("frmIITest"), nullptr);
    KeyRecorder recorder;
    exercise->installEventFilter(&recorder);
    const struct {
        const char* text;
        int key;
    } cases[] = {{"m", Qt::Key_M},          {"M", Qt::Key_M},       {"3", Qt::Key_3},
                 {"#", Qt::Key_NumberSign}, {"\r", Qt::Key_Return}, {"\b", Qt::Key_Backspace}};
    // Each call must deliver exactly one key press with the matching key code: "m" and "M" both
    // give Key_M and differ only in text, while "\r" and "\b" give Return and Backspace.
    for (const auto& c : cases) {
        recorder.keys.clear();
        main->SendKey2Test(QLatin1String(c.text));
        EXPECT_EQ(recorder.keys, QList<int>{c.key}) << c.text;
    }
    // typed accumulates across all cases, so it also shows that each press carried its character.
    EXPECT_EQ(recorder.typed, QStringLiteral("mM3#\r\b"));
}

// Records a window closed through its close box, which a running tool must not see.
class CloseRecorder : public QObject {
public:
    // Keeps a reference, so the log must outlive the recorder.
    explicit CloseRecorder(QStringList& log) : m_log(log) {}

protected:
    // A QEvent::Close reaches the filter when the window is closed, as through its close box.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            m_log << QStringLiteral("close box");
        return QObject::eventFilter(watched, event);
    }

private:
    QStringList& m_log;
};

TEST_F(MainWindow, AToolRunningAsTheExerciseTakesKeysOnceAndClosesThroughCmdExit)
{
    main->show();
    QStringList log;
    KeyRecorder keys;
    CloseRecorder closes(log);
    // Tools register with the main window as exercises do.
    RegisterTool(ToolKind::Interval, [&](QWidget* parent) {
        auto* tool = new QWidget;
        tool->setObjectName(QStringLiteral("frmICTool"));
        auto* exit = new QPushButton(tool);
        exit->setObjectName(QStringLiteral("cmdExit"));
        QObject::connect(exit, &QPushButton::clicked, tool, [&log, this, tool] {
            log << QStringLiteral("exit");
            main->NotifyEndTest();
            tool->parentWidget()->hide();
        });
        tool->installEventFilter(&keys);
        tool->installEventFilter(&closes);
        // The parent passed to a tool starter is the MDI area, so the tool adds itself as a
        // subwindow and then registers as the running test.
        static_cast<QMdiArea*>(parent)->addSubWindow(tool);
        main->NotifyStartTest(tool);
        return tool;
    });
    entry("mnuIntervalsItemSM1_1")->trigger();
    ASSERT_NE(main->CurrentTool(), nullptr);
    // Here the tool is both the current tool and the current exercise.
    ASSERT_EQ(main->CurrentTool(), main->CurrentExercise());
    main->SendKey2Test(QStringLiteral("x"));
    // Exactly "x" shows the key reached the tool once, even though it is both tool and exercise.
    EXPECT_EQ(keys.typed, QStringLiteral("x"));

    RegisterExercise(TestTypes::IntervalIdentification,
                     [&](const ExerciseStart&) { log << QStringLiteral("start 2"); });
    entry("mnuIntervalsItem_4")->trigger();
    // No "close box" entry appears: starting an exercise ended the tool through its cmdExit, which
    // hides the subwindow, instead of closing it.
    EXPECT_EQ(log, (QStringList{"exit", "start 2"}));
    EXPECT_FALSE(main->TestRunning());
}

TEST_F(MainWindow, AFailingStarterIsReportedWithTheExerciseText)
{
    RegisterExercise(TestTypes::IntervalConstruction,
                     [](const ExerciseStart&) { throw std::runtime_error("no window"); });
    QString message;
    // The driver reads lblErr if the dialog has one and rejects it, so Action can return.
    ModalDriver<QDialog> reader([&](QDialog* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("lblErr")))
            message = label->text();
        box->reject();
    });
    main->Action(TestTypes::IntervalConstruction);
    EXPECT_TRUE(reader.ran());
    // The message must match both the text-table entry and its English wording.
    EXPECT_EQ(message, LoadText(1301));
    EXPECT_EQ(message, QStringLiteral("Error performing requested exercise"));
}

TEST_F(MainWindow, LearnAndWebEntriesOpenTheirPagesInTheCurrentLanguage)
{
    const struct {
        const char* entry;
        int page;
    } links[] = {{"mnuIntervalsItemSM1_0", 6},
                 {"mnuScalesItemSM1_0", 7},
                 {"mnuChordsItemSM1_0", 8},
                 {"mnuWWWsb_0", 0},
                 {"mnuWWWsb_1", 1},
                 {"mnuWWWsb_2", 2},
                 {"mnuWWWsb_3", 3},
                 {"mnuWWWsb_4", 4},
                 {"mnuWWWsb_5", 5}};
    // lang changes without ChangeLang, so each address is worked out from the current language at
    // trigger time.
    for (int language : {Lang::English, Lang::Spanish}) {
        lang = language;
        for (const auto& link : links) {
            opened.clear();
            entry(link.entry)->trigger();
            EXPECT_EQ(opened, QStringList{WebAddress(link.page, language)}) << link.entry;
        }
    }
    // After the loop the language is Spanish, and this pins one Spanish address literally rather
    // than only through WebAddress.
    opened.clear();
    entry("mnuWWWsb_1")->trigger();
    EXPECT_EQ(opened, QStringList{QLatin1String(kWebHost) + QStringLiteral("/referencia")});
}

TEST_F(MainWindow, ScorePopupEntriesReachTheScoreWindow)
{
    // Without a score window, these four popup entries are disabled.
    for (const char* name :
         {"mnuScoreItem_0", "mnuScoreItem_1", "mnuScoreItem_3", "mnuScoreItem_5"})
        EXPECT_FALSE(entry(name)->isEnabled()) << name;
    QStringList calls;
    ScoreWindowHooks score;
    score.window = addChild(QStringLiteral("frmScore"));
    score.Details = [&] { calls << QStringLiteral("details"); };
    score.EditFormula = [&](bool edit) { calls << QStringLiteral("formula %1").arg(edit); };
    score.PrintScore = [&] { calls << QStringLiteral("print"); };
    score.Delete = [&] { calls << QStringLiteral("delete"); };
    main->setScoreWindow(score);
    // Each entry calls one hook, in this order; EditFormula is passed true, which the log shows as
    // 1.
    for (const char* name :
         {"mnuScoreItem_0", "mnuScoreItem_1", "mnuScoreItem_3", "mnuScoreItem_5"})
        entry(name)->trigger();
    EXPECT_EQ(calls, (QStringList{"details", "formula 1", "print", "delete"}));
}

TEST_F(MainWindow, OwnsTheNotePopupAndPassesItsReceiverOn)
{
    auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuNote"));
    ASSERT_NE(menu, nullptr);
    // The note popup is a child of the main window found by name, the same menu NoteMenu() holds,
    // and it is not on the menu bar.
    EXPECT_EQ(menu, main->NoteMenu()->Menu());
    EXPECT_FALSE(main->menuBar()->actions().contains(menu->menuAction()));
    EXPECT_EQ(main->NotifyNoteMenu(), nullptr);
    CNotation staff;
    main->setNotifyNoteMenu(&staff);
    EXPECT_EQ(main->NoteMenu()->NotifyNoteMenu(), &staff);
    EXPECT_EQ(main->NotifyNoteMenu(), &staff);
    // The receiver is cleared before the stack-allocated staff is destroyed, so the menu keeps no
    // pointer to it.
    main->setNotifyNoteMenu(nullptr);
}

TEST_F(MainWindow, ArrangeCentresTheMainWindowAndPlacesThePermanentOnes)
{
    // ArrangeWPos reports whether MainDefaultPlace wants the window maximized; when it does not,
    // the window leaves the maximized state and takes the expected frame size.
    main->showMaximized();
    const QSize screen = main->screen()->geometry().size();
    const MainWindowPlace expected = MainDefaultPlace(screen);
    EXPECT_EQ(main->ArrangeWPos(), expected.maximized);
    if (!expected.maximized) {
        EXPECT_FALSE(main->isMaximized());
        EXPECT_EQ(main->frameGeometry().size(), expected.frame.size());
    }

    QStringList arranged;
    KeyboardWindowHooks keyboard;
    keyboard.window = addChild(QStringLiteral("frmKeyb"));
    keyboard.ArrangeWPos = [&] { arranged << QStringLiteral("keyboard"); };
    main->setKeyboardWindow(keyboard);
    ScoreWindowHooks score;
    score.window = addChild(QStringLiteral("frmScore"));
    score.ArrangeWPos = [&] { arranged << QStringLiteral("score"); };
    main->setScoreWindow(score);
    // Both windows are hidden first, so arranging through mnuViewItem_6 must show them again and
    // check their buttons; the hooks run keyboard first, then score.
    keyboard.window->parentWidget()->hide();
    score.window->parentWidget()->hide();
    entry("mnuViewItem_6")->trigger();
    EXPECT_EQ(arranged, (QStringList{"keyboard", "score"}));
    EXPECT_TRUE(keyboard.window->parentWidget()->isVisible());
    EXPECT_TRUE(score.window->parentWidget()->isVisible());
    EXPECT_TRUE(main->ToolbarButton(3)->isChecked());
    EXPECT_TRUE(main->ToolbarButton(4)->isChecked());

    // The keyboard subwindow starts at y 30 with height 150, so WinBelowKeyb moves the exercise to
    // x 20, y 30 + 150 = 180.
    keyboard.window->parentWidget()->setGeometry(20, 30, 400, 150);
    QWidget* exercise = addChild(QStringLiteral("frmIITest"));
    main->WinBelowKeyb(exercise);
    EXPECT_EQ(exercise->parentWidget()->pos(), QPoint(20, 180));
}

TEST_F(MainWindow, MakeRoomForGrowsTheMainWindowAsFarAsTheScreenAllows)
{
    main->show();
    // availableGeometry leaves out screen areas reserved by the system, and each check below stays
    // inside it.
    const QRect screen = main->screen()->availableGeometry();
    main->resize(400, 300);
    main->move(screen.topLeft());
    QMdiArea* mdi = main->mdiArea();
    // Once the scroll bars have followed.
    const auto seenWhole = [&](QWidget* window) {
        // Pending events are processed so the viewport and scroll bars catch up; a window counts
        // as seen when its whole subwindow geometry lies inside the viewport.
        QCoreApplication::processEvents();
        return QRect(QPoint(0, 0), mdi->viewport()->size())
            .contains(window->parentWidget()->geometry());
    };

    QWidget* small = addChild(QStringLiteral("frmICTest"));
    const QSize before = main->size();
    main->MakeRoomFor(small);
    EXPECT_EQ(main->size(), before) << "a window that fits changes nothing";

    QWidget* exercise = addChild(QStringLiteral("frmIETest"));
    // The subwindow reaches x 500 and y 400, beyond the 400 by 300 main window, so it starts only
    // partly seen.
    exercise->parentWidget()->setGeometry(0, 150, 500, 250);
    ASSERT_FALSE(seenWhole(exercise));
    main->MakeRoomFor(exercise);
    EXPECT_TRUE(seenWhole(exercise));
    EXPECT_TRUE(screen.contains(main->frameGeometry()));

    // Larger than the screen: the main window fills it, and the rest scrolls.
    exercise->parentWidget()->setGeometry(0, 0, screen.width() + 200, screen.height() + 200);
    main->MakeRoomFor(exercise);
    // A subwindow larger than the screen makes the main window exactly as wide as the available
    // area, and the MDI area scrolls as needed for the rest.
    EXPECT_TRUE(screen.contains(main->frameGeometry()));
    EXPECT_EQ(main->frameGeometry().width(), screen.width());
    EXPECT_EQ(mdi->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    main->showMaximized();
    const QSize maximized = main->size();
    main->MakeRoomFor(exercise);
    // Once maximized, the main window keeps its size whatever the child needs.
    EXPECT_EQ(main->size(), maximized) << "a maximized window stays as it is";
}

TEST_F(MainWindow, ClosingClosesTheExerciseRunsTheShutdownStepsAndUnloadsTheWindows)
{
    main->show();
    QStringList log;
    KeyboardWindowHooks keyboard;
    keyboard.window = addChild(QStringLiteral("frmKeyb"));
    main->setKeyboardWindow(keyboard);
    ScoreWindowHooks score;
    score.window = addChild(QStringLiteral("frmScore"));
    main->setScoreWindow(score);
    startFakeExercise(QStringLiteral("frmIITest"), &log);
    // The first step throws, yet the second still runs, and the log shows the steps in the order
    // they were added.
    main->AddShutdownStep([&] {
        log << QStringLiteral("store place");
        throw 1;
    });
    main->AddShutdownStep([&] {
        // The score is still visible inside a step, so the steps run before the permanent windows
        // are unloaded.
        EXPECT_TRUE(score.window->parentWidget()->isVisible());
        log << QStringLiteral("save user state");
    });
    // Quitting first closes the running exercise through its cmdClose, then runs the shutdown
    // steps, then hides the main window.
    entry("mnuFileItem_2")->trigger();
    EXPECT_EQ(log, (QStringList{"close frmIITest", "store place", "save user state"}));
    EXPECT_FALSE(main->isVisible());
    // Flushing deferred deletions removes the score window, while the keyboard window survives and
    // is still visible relative to the main window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(score.window.isNull());
    ASSERT_FALSE(keyboard.window.isNull());
    EXPECT_TRUE(keyboard.window->parentWidget()->isVisibleTo(main.get()));
}

} // namespace
