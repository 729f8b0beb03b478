/*
 * Drives the whole program with seeded random user actions and checks that it stays consistent
 * after every one. ProgramMonkey starts the program through CStartup with logging hooks, and
 * routes URL opening, help lookup and printer setup to test callbacks. act() picks a step,
 * weighted by whether an exercise runs, and doAction() performs it. Every modal box that appears
 * is answered by answer() through ModalDrivers that re-arm themselves for nested boxes. The test
 * records state before each step, runs it, flushes deferred deletions, then asserts no error box,
 * no log entry and no open modal. It also asserts at most one exercise window, agreeing with the
 * main window, and that the score list changed exactly as the step's closes and confirmed deletes
 * imply.
 */
#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/frmNavigator.h"
#include "app/help/HelpFiles.h"
#include "app/help/ShowHelp.h"
#include "app/help/frmHelp.h"
#include "app/help/WebLinks.h"
#include "app/tests/LoggingHooks.h"
#include "app/tests/StartupFixture.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "generate/CRandomSource.h"
#include "midi/keyboard/frmKeyboard.h"
#include "score/CScore.h"
#include "score/CScores.h"
#include "score/frmScore.h"
#include "text/frmError.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <random>

namespace {

// A single run: the seed feeds both the test's own generator and CRandomSource, and actions is the
// number of steps taken.
struct MonkeyRun {
    quint32 seed;
    int actions;
};
// All runs share one started program; every run after the first begins with restart() instead of a
// fresh start.
const MonkeyRun kRuns[] = {{20260111, 400}, {7, 400}, {424242, 400}};

// Keys an exercise understands (note letters, accidentals, Enter, Backspace, Escape) and some it
// does not.
const char kTypedKeys[] = "1234567FfnsSbx \r\b\x1bqa9";

// Returns the MDI frame around the window when it sits in one, otherwise the window itself, so
// that close() acts like clicking the visible close box.
QWidget* frameOf(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

// What the profile stores, byte for byte.
QByteArray storedForm(const CUserProf& profile, const QString& file)
{
    // The profile is written to the file and read back whole; an unreadable file gives an empty
    // array, which never equals a saved profile.
    profile.Save(file);
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A user who does anything the program offers, in any order, with a check after every step.
class ProgramMonkey : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // Every URL the program opens is recorded in opened and reported as opened, so nothing
        // outside the test is launched.
        SetUrlOpener([this](const QUrl& url) {
            opened << url.toString();
            return kOpenOk;
        });
        // No help is installed: the help commands find nothing to show.
        SetHelpSearchRoots({path("nohelp")});
        // Each start-up finds an options file that selects English.
        writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
    }

    void TearDown() override
    {
        // Destroying startup removes the program's windows; flushing deferred deletions finishes
        // that before the help window is deleted, every test type from First to Last inclusive is
        // unregistered, and the fixed seed is released.
        startup.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete HelpWindow();
        for (int type = TestTypes::First; type <= TestTypes::Last; ++type)
            ExerciseRegistry().Unregister(type);
        CRandomSource::ReleaseSeed();
        SetHelpSearchRoots({});
        SetUrlOpener(nullptr);
        StartupFixture::TearDown();
    }

    bool start()
    {
        // Anything the logging hooks report lands in log, which the test requires to stay empty;
        // Main() returning false means start-up failed.
        startup = std::make_unique<CStartup>(LoggingHooks(log));
        if (!startup->Main())
            return false;
        // Printing goes to a file now and then; the printer choice is never a real dialog.
        score().setPrinterSetup([this](QPrinter& printer, QWidget*) {
            if (pick(2) == 0)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path("scores.pdf"));
            return true;
        });
        return true;
    }

    frmMain& main() const { return *startup->MainWindow(); }
    frmScore& score() const { return *startup->ScoreWindow(); }
    QTreeWidget& scoreList() const
    {
        return *score().findChild<QTreeWidget*>(QStringLiteral("lwScores"));
    }

    // Uniform over 0 to n-1, so pick(4) yields 0, 1, 2 or 3; n must be at least 1, since the
    // distribution needs its lower bound not above its upper bound.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    template <class T> T* pickOf(const QList<T*>& list)
    {
        // An empty list gives nullptr, which callers treat as "nothing to do".
        return list.isEmpty() ? nullptr : list[pick(int(list.size()))];
    }

    void note(const QString& step) { trail << step; }

    // Every modal box is answered with one of its buttons, boxes it opens in turn too; the
    // error report is a failure of the run.
    void answer(QDialog* box)
    {
        // The error window's label texts are joined with '|' into failures, and the box is
        // accepted so the step can finish; the check after the step then stops the run with that
        // text.
        if (qobject_cast<frmError*>(box)) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                texts << label->text();
            failures << QStringLiteral("frmError: ") + texts.join(u'|');
            box->accept();
            return;
        }
        // A new driver is queued before anything is clicked, so a box this one opens (a
        // confirmation, a nested options window) is answered in the same way; the test clears all
        // drivers after each step.
        drivers.push_back(
            std::make_unique<ModalDriver<QDialog>>([this](QDialog* b) { answer(b); }));
        // Options windows get some random choices before their button.
        for (int i = pick(4); i > 0; --i) {
            QList<QAbstractButton*> toggles;
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                if (b->isCheckable() && b->isVisible() && b->isEnabled())
                    toggles << b;
            if (QAbstractButton* b = pickOf(toggles)) {
                note(QStringLiteral("  toggle ") + b->objectName());
                b->click();
            }
            if (QSlider* s = pickOf(box->findChildren<QSlider*>()); s && s->isEnabled())
                s->setValue(s->minimum() + pick(s->maximum() - s->minimum() + 1));
        }
        // Only visible, enabled push buttons are candidates; with none, the box is rejected below.
        QList<QPushButton*> buttons;
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled())
                buttons << b;
        QPushButton* chosen = pickOf(buttons);
        // An options window is mostly confirmed, after whatever other button was chosen.
        if (qobject_cast<frmOptionsBase*>(box)) {
            if (chosen && chosen->objectName() != QLatin1String("cmdCancel"))
                chosen->click();
            if (box->isVisible() && pick(4) != 0)
                chosen = box->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        }
        // The note is written before the final click, so text such as "frmYesNoBox with cmdYes" is
        // already in trail when the deletion it confirms happens; the test's delete accounting
        // searches for exactly that text.
        note(QStringLiteral("  answer %1 with %2")
                 .arg(QLatin1String(box->metaObject()->className()),
                      chosen ? chosen->objectName() + u'/' + chosen->text() : QStringLiteral("-")));
        // A box already closed by the options click above is not clicked again.
        if (!box->isVisible())
            return;
        if (chosen)
            chosen->click();
        else
            box->reject();
    }

    frmExerciseBase* exercise() const
    {
        // Returns the first exercise window under the MDI area, or nullptr; the test asserts there
        // is never more than one.
        const auto windows = main().mdiArea()->findChildren<frmExerciseBase*>();
        return windows.isEmpty() ? nullptr : windows.first();
    }

    // Collects leaf actions from every menu under the menu bar, the Score menu and toolbar 1,
    // skipping separators and entries that open submenus. Nothing is de-duplicated, so an action
    // that is reachable from several places is listed once for each.
    QList<QAction*> enabledEntries() const
    {
        QList<QAction*> entries;
        const auto collect = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions)
                if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu())
                    entries << a;
        };
        for (QMenu* menu : main().menuBar()->findChildren<QMenu*>())
            collect(menu->actions());
        collect(main().ScoreMenu()->actions());
        collect(main().Toolbar1()->actions());
        return entries;
    }

    // Closes the main window as its close box would, keeps the saved profile bytes and language,
    // and tears down the program and run state. It then starts again and checks the language, a
    // byte-for-byte profile round trip and an empty score list. ASSERTs here only leave restart(),
    // so the caller's HasFailure() check is what stops the run.
    void restart()
    {
        note(QStringLiteral("restart"));
        if (main().isVisible())
            main().close();
        const QString profileFile = RunState().UserProfileFile();
        const QByteArray saved = bytes(profileFile);
        const qint16 lang = RunState().PrgOpts().Lang();
        ASSERT_FALSE(saved.isEmpty());
        startup.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        resetRunState();
        ASSERT_TRUE(start());
        EXPECT_EQ(RunState().PrgOpts().Lang(), lang);
        // The reloaded profile, saved again to readback.prf, must equal the bytes that closing the
        // program wrote.
        EXPECT_EQ(storedForm(*RunState().CurrentUserProf(), path("readback.prf")), saved)
            << "the profile reads back as it was stored";
        EXPECT_EQ(score().Entries(), 0) << "scores belong to the session";
    }

    void switchLanguage()
    {
        // Flips between English and Spanish, setting both the program options and the profile
        // before ChangeLang() retranslates the windows.
        const qint16 lang = RunState().PrgOpts().Lang() == Lang::English ? Lang::Spanish
                                                                          : Lang::English;
        note(QStringLiteral("language %1").arg(lang));
        RunState().PrgOpts().setLang(lang);
        RunState().CurrentUserProf()->setLang(lang);
        main().ChangeLang();
    }

    void openNavigatorAndChoose()
    {
        // An Enter event on toolbar button 1's widget stands for hovering over it.
        QWidget* indexButton =
            main().Toolbar1()->widgetForAction(main().ToolbarButton(1));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(indexButton, &enter);
        QList<std::pair<QTreeWidget*, QTreeWidgetItem*>> leaves;
        // Leaves of the three index trees are those with NodeType above 0; disabled leaves are let
        // in one time in four, so clicking an unavailable entry is exercised too.
        for (int i = 0; i < 3; ++i)
            for (QTreeWidgetItemIterator it(main().Navigator()->twIndex(i)); *it; ++it)
                if (frmNavigator::NodeType(*it) > 0 && (!(*it)->isDisabled() || pick(4) == 0))
                    leaves.append({main().Navigator()->twIndex(i), *it});
        if (leaves.isEmpty())
            return;
        const auto [tree, leaf] = leaves[pick(int(leaves.size()))];
        note(QStringLiteral("navigator ") + leaf->text(0));
        // The itemClicked signal is emitted directly, as a click on that row would emit it.
        emit tree->itemClicked(leaf, 0);
    }

    void act()
    {
        frmExerciseBase* running = exercise();
        // While an exercise runs the user mostly works in it; otherwise mostly starts one.
        const int roll = pick(100);
        if (running && roll < 50) {
            static const int inExercise[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 14};
            doAction(inExercise[pick(10)], running);
        } else if (!running && roll < 35) {
            startInterval();
        } else {
            doAction(pick(21), running);
        }
    }

    // One of the four interval exercises from its menu entry.
    void startInterval()
    {
        static const char* entries[] = {"mnuIntervalsItem_2", "mnuIntervalsItem_4",
                                        "mnuIntervalsItemSM2_0", "mnuIntervalsItemSM2_1"};
        // startInterval() is called only when no exercise runs, and the chosen entry must be
        // enabled then.
        QAction* entry = main().Menus()->Entry(QLatin1String(entries[pick(4)]));
        note(QStringLiteral("start ") + entry->objectName());
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    }

    void doAction(int kind, frmExerciseBase* running)
    {
        switch (kind) {
        case 0: case 1: case 2: case 3: {
            // Opening the View menu lists the child windows at its end.
            if (pick(3) == 0)
                emit main().Menus()->Menu(QStringLiteral("mnuView"))->aboutToShow();
            QAction* entry = pickOf(enabledEntries());
            note(QStringLiteral("entry ") + entry->objectName() + u' ' + entry->text());
            // After mnuFileItem_2 the program is restarted, because that entry leaves the main
            // window closed.
            if (entry->objectName() == QLatin1String("mnuFileItem_2")) {
                entry->trigger();
                restart();
            } else {
                entry->trigger();
            }
            break;
        }
        case 4: case 5: case 6: case 7:
            if (running) {
                QList<QAbstractButton*> buttons;
                for (QAbstractButton* b : running->findChildren<QAbstractButton*>())
                    if (b->isVisible() && b->isEnabled())
                        buttons << b;
                if (QAbstractButton* b = pickOf(buttons)) {
                    note(QStringLiteral("click ") + b->objectName());
                    b->click();
                }
            }
            break;
        case 8: case 9: {
            // sizeof includes the terminating NUL, so subtracting 1 limits the draw to the listed
            // characters.
            const char key = kTypedKeys[pick(int(sizeof kTypedKeys) - 1)];
            // Keys go to the running exercise half the time, otherwise to the keyboard window.
            QWidget* target = running && pick(2) ? static_cast<QWidget*>(running)
                                                 : startup->KeyboardWindow();
            note(QStringLiteral("type %1 into %2").arg(int(key)).arg(target->objectName()));
            QTest::keyClick(target, key);
            break;
        }
        case 10: {
            // MIDI notes 36 to 95; the note-off is sent only half the time, so some notes stay
            // held into later steps.
            const int key = 36 + pick(60);
            note(QStringLiteral("midi %1").arg(key));
            midi->playNoteOn(key);
            if (pick(2))
                midi->playNoteOff(key);
            break;
        }
        case 11: case 12: case 13: {
            // One wait in ten is a full minute, so that timed exercises can run out; otherwise 0
            // to 5000 ms of the fixture's clock.
            const int ms = pick(10) == 0 ? 60000 : pick(5001);
            note(QStringLiteral("wait %1").arg(ms));
            clock.advance(ms);
            break;
        }
        case 14:
            if (running) {
                const bool box = pick(2);
                note(box ? QStringLiteral("close box") : QStringLiteral("cmdClose"));
                // Half the time the frame's close box, otherwise cmdClose, and that only when it
                // is enabled.
                if (box)
                    frameOf(running)->close();
                else if (auto* close = running->findChild<QPushButton*>(QStringLiteral("cmdClose"));
                         close->isEnabled())
                    close->click();
            }
            break;
        case 15:
            if (scoreList().topLevelItemCount() > 0) {
                QTreeWidgetItem* row = scoreList().topLevelItem(pick(scoreList().topLevelItemCount()));
                scoreList().setCurrentItem(row);
                const char* commands[] = {"Toolbar1_1", "Toolbar1_2", "Toolbar1_5", "Toolbar1_7"};
                const char* command = commands[pick(4)];
                note(QStringLiteral("score row %1 %2")
                         .arg(scoreList().indexOfTopLevelItem(row))
                         .arg(QLatin1String(command)));
                // One time in three the row's context-menu request is emitted at its centre and a
                // random enabled, non-separator Score-menu entry is triggered. Otherwise one of
                // the four listed toolbar actions of the score window runs if it is enabled.
                if (pick(3) == 0) {
                    // A right click over the row pops up the main window's Score menu.
                    note(QStringLiteral("score pop-up"));
                    emit scoreList().customContextMenuRequested(
                        scoreList().visualItemRect(row).center());
                    QAction* entry = pickOf(main().ScoreMenu()->actions());
                    if (entry && entry->isEnabled() && !entry->isSeparator()) {
                        note(QStringLiteral("pop-up entry ") + entry->objectName());
                        entry->trigger();
                    }
                    main().ScoreMenu()->hide();
                } else if (QAction* a = score().findChild<QAction*>(QLatin1String(command));
                           a->isEnabled()) {
                    a->trigger();
                }
            }
            break;
        case 16:
            // The language is changed only while no exercise runs.
            if (!main().TestRunning())
                switchLanguage();
            break;
        case 17:
            openNavigatorAndChoose();
            break;
        case 19: {
            // The close box of the keyboard or the score window.
            QWidget* window = pick(2) ? static_cast<QWidget*>(startup->KeyboardWindow())
                                      : static_cast<QWidget*>(&score());
            note(QStringLiteral("close box of ") + window->objectName());
            frameOf(window)->close();
            break;
        }
        case 18:
            // Option editing ends up on two times in three, and MIDI answering half the time.
            RunState().CurrentUserProf()->setEditOpts(pick(3) != 0);
            RunState().CurrentUserProf()->setMIDIAnswer(pick(2));
            note(QStringLiteral("editOpts %1").arg(RunState().CurrentUserProf()->EditOpts()));
            break;
        default:
            // The main window's close box; the File menu's Exit comes with the entries.
            if (pick(8) == 0)
                restart();
            break;
        }
    }

    // Reseeded at the start of each run so that a seed reproduces its steps.
    std::mt19937 rng;
    // Totals over all runs, checked at the end to show that the run really added and deleted
    // scores.
    int scoresAdded = 0;
    int scoresDeleted = 0;
    QStringList log;
    QStringList failures;
    QStringList opened;
    QStringList trail;
    // Drivers waiting for modal boxes; they are reset before each step and dropped after it so
    // none carries over.
    std::vector<std::unique_ptr<ModalDriver<QDialog>>> drivers;
    std::unique_ptr<CStartup> startup;
};

TEST_F(ProgramMonkey, LongRandomUseNeverCrashesLosesAScoreOrLeavesThingsInconsistent)
{
    for (const MonkeyRun& r : kRuns) {
        SCOPED_TRACE(r.seed);
        rng.seed(r.seed);
        CRandomSource::FixSeed(r.seed);
        trail.clear();
        if (startup)
            restart();
        else
            ASSERT_TRUE(start());
        for (int step = 0; step < r.actions; ++step) {
            const auto failed = [&] {
                return QStringLiteral("seed %1 step %2, steps:\n").arg(r.seed).arg(step) +
                       trail.mid(std::max<qsizetype>(0, trail.size() - 25)).join(u'\n');
            };
            QPointer<frmExerciseBase> before = exercise();
            const bool wasRunning = before;
            const int questionsBefore = before ? before->Counters().Questions() : 0;
            const int rowsBefore = score().Entries();
            const int restartsBefore = int(trail.count(QStringLiteral("restart")));
            const qsizetype trailBefore = trail.size();
            // Each step starts with one driver ready, so the first modal box the step opens is
            // answered.
            drivers.clear();
            drivers.push_back(
                std::make_unique<ModalDriver<QDialog>>([this](QDialog* b) { answer(b); }));
            // An exception from the step is turned into a failure that shows the last 25 steps of
            // trail.
            try {
                act();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "exception " << e.what() << "\n" << failed().toStdString();
            } catch (...) {
                ADD_FAILURE() << "exception\n" << failed().toStdString();
            }
            // Windows closed during the step are deleted before anything is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            drivers.clear();
            // HasFailure() also catches ASSERTs inside helpers, which returned only from those
            // helpers.
            ASSERT_FALSE(HasFailure()) << failed().toStdString();

            ASSERT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString() << "\n"
                                            << failed().toStdString();
            ASSERT_TRUE(log.isEmpty()) << log.join(u'|').toStdString() << "\n"
                                       << failed().toStdString();
            ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << failed().toStdString();
            ASSERT_TRUE(main().isVisible()) << failed().toStdString();

            // At most one exercise window, the same one the main window reports, with
            // TestRunning() true exactly when it exists and not already marked closed.
            const auto windows = main().mdiArea()->findChildren<frmExerciseBase*>();
            ASSERT_LE(windows.size(), 1) << failed().toStdString();
            frmExerciseBase* now = windows.isEmpty() ? nullptr : windows.first();
            ASSERT_EQ(main().CurrentExercise(), now) << failed().toStdString();
            ASSERT_EQ(main().TestRunning(), now != nullptr) << failed().toStdString();
            if (now) {
                ASSERT_FALSE(now->Closed()) << failed().toStdString();
            }

            // The visible score list and the stored entries must stay the same length.
            ASSERT_EQ(scoreList().topLevelItemCount(), score().Entries()) << failed().toStdString();
            // Steps that restarted are left out of the score accounting, since a restart empties
            // the list.
            if (int(trail.count(QStringLiteral("restart"))) == restartsBefore) {
                // The exercise counts as closed when one ran before the step and afterwards its
                // pointer is null or no longer the current window.
                const bool closed = wasRunning && (before.isNull() || before != now);
                // A deletion counts as confirmed when a yes/no box was answered with cmdYes during
                // this step.
                const bool deleteConfirmed = [&] {
                    for (qsizetype i = trailBefore; i < trail.size(); ++i)
                        if (trail[i].contains(QLatin1String("frmYesNoBox with cmdYes")))
                            return true;
                    return false;
                }();
                // Closing after at least one counted question must add exactly one row.
                bool added = closed && questionsBefore > 0;
                // The step itself may count one question before the window closes: a timed
                // exercise ends after it, and ear training counts a finished one at closing.
                if (closed && questionsBefore == 0 &&
                    score().Entries() == rowsBefore + 1 - (deleteConfirmed ? 1 : 0)) {
                    // The row just added is the last one, numbered Entries() from 1; it must hold
                    // exactly one question. For example, with rowsBefore 3, no deletion and 4
                    // entries afterwards, row 4 has Notes 1.
                    ASSERT_EQ(score().Scores()->Score(score().Entries())->Notes(), 1)
                        << failed().toStdString();
                    added = true;
                }
                // For example, with rowsBefore 3, a row added and a deletion confirmed, 3 rows are
                // expected.
                const int expected = rowsBefore + (added ? 1 : 0) - (deleteConfirmed ? 1 : 0);
                scoresAdded += added;
                scoresDeleted += deleteConfirmed;
                ASSERT_EQ(score().Entries(), expected)
                    << "questions before " << questionsBefore << ", closed " << closed << "\n"
                    << failed().toStdString();
            }
            const CScores& scores = *score().Scores();
            // Scores are numbered from 1 to Count(); each must hold at least one question and
            // between 0 and that many hits.
            for (int i = 1; i <= scores.Count(); ++i) {
                const auto sc = scores.Score(i);
                ASSERT_GT(sc->Notes(), 0) << failed().toStdString();
                ASSERT_LE(sc->Hits(), sc->Notes()) << failed().toStdString();
                ASSERT_GE(sc->Hits(), 0) << failed().toStdString();
            }
            // A running ear-training question holds its hit until it is counted.
            if (now) {
                ASSERT_LE(now->Counters().Hits(),
                          now->Counters().Questions() + now->Counters().Pending())
                    << failed().toStdString();
            }
            // MIDI messages are cleared so they do not pile up from step to step.
            midi->clearMessages();
        }
    }
    // A final restart checks the profile round trip once more after the last run.
    restart();
    // The run did reach what it is meant to check.
    EXPECT_GT(scoresAdded, 10);
    EXPECT_GT(scoresDeleted, 2);
    EXPECT_GT(trail.count(QStringLiteral("restart")), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

} // namespace
