/*
 * Tests the navigator window of the main form through a MainFixture. It covers its three trees of
 * groups and leaves, how clicking a leaf starts that exercise type, and how it drops down under
 * the toolbar and returns after an exercise started from it. It also covers how it hides or passes
 * keys on. Nodes are found by caption plus frmNavigator::NodeType, where 0 marks a group and a
 * positive value is the leaf's exercise type. Clicks are real mouse clicks at an item's centre,
 * and RegisterExercise installs per-type callbacks that record ExerciseStart values or open a fake
 * exercise window.
 */
#include "app/frmNavigator.h"
#include "app/tests/MainFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using Navigator = MainFixture;

// Returns the first node in the iterator's depth-first order whose first-column text and node type
// both match, or null when none does.
QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text, int type)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) == text && frmNavigator::NodeType(*it) == type)
            return *it;
    }
    return nullptr;
}

// Clicks the centre of the item's rect in viewport coordinates; an item outside the visible area
// must be scrolled into view first for the click to land on it.
void clickNode(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QRect rect = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
}

// Each of the three trees has one root, every parent expanded, and the expected leaf count (4, 6,
// 18), with every leaf disabled while no exercise is registered; there is no fourth tree. The
// navigator's height must be the first two trees' heights plus 4. Registering type 28 then enables
// its leaf at once, while Mixed Chords stays grey.
TEST_F(Navigator, TreesAreFilledExpandedAndGreyWhereNothingCanStart)
{
    frmNavigator* nav = main->Navigator();
    const char* roots[] = {"Intervals", "Scales", "Chords"};
    const int leaves[] = {4, 6, 18};
    for (int i = 0; i < 3; ++i) {
        QTreeWidget* tree = nav->twIndex(i);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->objectName(), QStringLiteral("twIndex_%1").arg(i));
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QLatin1String(roots[i]));
        int leafCount = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->childCount() > 0) {
                EXPECT_TRUE((*it)->isExpanded()) << (*it)->text(0).toStdString();
            }
            if (frmNavigator::NodeType(*it) > 0) {
                ++leafCount;
                EXPECT_TRUE((*it)->isDisabled()) << (*it)->text(0).toStdString();
            }
        }
        EXPECT_EQ(leafCount, leaves[i]);
    }
    EXPECT_EQ(nav->twIndex(3), nullptr);
    EXPECT_EQ(nav->lblClose()->text(), QStringLiteral("Close"));
    EXPECT_EQ(nav->lblClose()->objectName(), QStringLiteral("lblClose"));
    EXPECT_EQ(nav->height(), nav->twIndex(0)->height() + nav->twIndex(1)->height() + 4);

    RegisterExercise(TestTypes::HarmonicProgressionEarTraining, [](const ExerciseStart&) {});
    QTreeWidgetItem* progressions =
        findNode(nav->twIndex(2), QStringLiteral("Harmonic Progressions"), 28);
    ASSERT_NE(progressions, nullptr);
    EXPECT_FALSE(progressions->isDisabled());
    EXPECT_TRUE(findNode(nav->twIndex(2), QStringLiteral("Mixed Chords"), 25)->isDisabled());
}

// A click on the Ear Training group records nothing. The two registered leaves each record one
// start in click order, and the disabled Construction leaf adds none, so exactly two starts
// remain. The first is flagged as from the navigator, and the second carries window type 3, equal
// to its test type.
TEST_F(Navigator, ALeafStartsItsTypeFromTheNavigatorAndAGroupNothing)
{
    QList<ExerciseStart> starts;
    RegisterExercise(TestTypes::HarmonicProgressionEarTraining,
                     [&](const ExerciseStart& start) { starts << start; });
    RegisterExercise(TestTypes::MelodicIntervalEarTraining,
                     [&](const ExerciseStart& start) { starts << start; });
    frmNavigator* nav = main->Navigator();
    nav->show();
    QTreeWidget* chords = nav->twIndex(2);
    QTreeWidgetItem* earTraining = findNode(chords, QStringLiteral("Ear Training"), 0);
    ASSERT_NE(earTraining, nullptr);
    clickNode(chords, earTraining);
    EXPECT_TRUE(starts.isEmpty());

    chords->scrollToItem(findNode(chords, QStringLiteral("Harmonic Progressions"), 28));
    clickNode(chords, findNode(chords, QStringLiteral("Harmonic Progressions"), 28));
    clickNode(nav->twIndex(0), findNode(nav->twIndex(0), QStringLiteral("Melodic Intervals"), 3));
    // A greyed leaf starts nothing.
    clickNode(nav->twIndex(0), findNode(nav->twIndex(0), QStringLiteral("Construction"), 1));
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[0].testType, 28);
    EXPECT_TRUE(starts[0].fromNavigator);
    EXPECT_EQ(starts[1].testType, 3);
    EXPECT_EQ(starts[1].windowType, 3);
}

// An Enter event on the second toolbar button shows the navigator 22 pixels below the toolbar's
// top-left corner. The callback hides it and opens a fake exercise, and ending that exercise shows
// it again. The same type triggered from its menu entry leaves it hidden after the end.
TEST_F(Navigator, DropsDownUnderTheToolbarAndComesBackAfterItsExercise)
{
    main->show();
    frmNavigator* nav = main->Navigator();
    EXPECT_FALSE(nav->isVisible());
    QWidget* button = main->Toolbar1()->widgetForAction(main->ToolbarButton(1));
    ASSERT_NE(button, nullptr);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    ASSERT_TRUE(nav->isVisible());
    EXPECT_EQ(nav->pos(), main->Toolbar1()->mapToGlobal(QPoint(0, 0)) + QPoint(0, 22));

    RegisterExercise(TestTypes::MelodicIntervalEarTraining, [this](const ExerciseStart&) {
        main->Navigator()->hide();
        startFakeExercise(QStringLiteral("frmIETest"), nullptr);
    });
    QTreeWidget* intervals = nav->twIndex(0);
    clickNode(intervals, findNode(intervals, QStringLiteral("Melodic Intervals"), 3));
    ASSERT_TRUE(main->TestRunning());
    EXPECT_FALSE(nav->isVisible());
    main->NotifyEndTest();
    EXPECT_TRUE(nav->isVisible());

    // Started from the menu, the navigator stays away afterwards.
    nav->hide();
    main->Menus()->Entry(QStringLiteral("mnuIntervalsItemSM2_0"))->trigger();
    main->NotifyEndTest();
    EXPECT_FALSE(nav->isVisible());
}

// After a navigator click opens an exercise, processEvents lets activation settle; the main window
// must then be active and the navigator hidden.
TEST_F(Navigator, GoesAwayWhenTheExerciseChosenInItOpens)
{
    main->show();
    RegisterExercise(TestTypes::MelodicIntervalEarTraining, [this](const ExerciseStart&) {
        startFakeExercise(QStringLiteral("frmIETest"), nullptr);
    });
    frmNavigator* nav = main->Navigator();
    nav->show();
    nav->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(nav->isActiveWindow());
    QTreeWidget* intervals = nav->twIndex(0);
    clickNode(intervals, findNode(intervals, QStringLiteral("Melodic Intervals"), 3));
    QCoreApplication::processEvents();
    ASSERT_TRUE(main->TestRunning());
    EXPECT_TRUE(main->isActiveWindow());
    EXPECT_FALSE(nav->isVisible());
}

// Each of four consecutive starts records whether the navigator is visible, and all must see it
// hidden, so closing the replaced exercise never drops it down. Only the end of the last start,
// which came from the navigator, shows it. A navigator start whose callback opens nothing leaves
// no pending return for a tool started later from the menu.
TEST_F(Navigator, ComesBackAfterTheExerciseThatReplacedAnotherFromIt)
{
    main->show();
    frmNavigator* nav = main->Navigator();
    QList<bool> shownAtStart;
    RegisterExercise(TestTypes::MelodicIntervalEarTraining, [&](const ExerciseStart&) {
        shownAtStart << nav->isVisible();
        startFakeExercise(QStringLiteral("frmIETest"), nullptr);
    });
    // However the next one starts, the one it closes does not drop the navigator down.
    for (bool fromNavigator : {true, true, false, true})
        main->Action(TestTypes::MelodicIntervalEarTraining, fromNavigator);
    EXPECT_EQ(shownAtStart, (QList<bool>{false, false, false, false}));
    // The last one came from the navigator: its end brings it back.
    main->NotifyEndTest();
    EXPECT_TRUE(nav->isVisible());

    // A start cancelled in its options leaves nothing for the end of a later tool.
    nav->hide();
    RegisterExercise(TestTypes::HarmonicIntervalEarTraining, [](const ExerciseStart&) {});
    main->Action(TestTypes::HarmonicIntervalEarTraining, true);
    RegisterTool(ToolKind::Interval, [this](QWidget*) {
        auto* tool = new QWidget;
        main->NotifyStartTest(tool);
        return tool;
    });
    main->Menus()->Entry(QStringLiteral("mnuIntervalsItemSM1_1"))->trigger();
    ASSERT_TRUE(main->TestRunning());
    main->NotifyEndTest();
    EXPECT_FALSE(nav->isVisible());
}

// Characters, Return, Backspace and keypad Enter reach the running exercise, with keypad Enter
// arriving as Return, while Down stays in the tree. Escape hides the navigator without forwarding,
// so the count stays five. A click on the Close label also hides it, and so does an
// ActivationChange event while it is not the active window.
TEST_F(Navigator, HidesOnEscapeCloseOrLostActivationAndPassesOtherKeysOn)
{
    main->show();
    QWidget* exercise = startFakeExercise(QStringLiteral("frmIITest"), nullptr);
    KeyRecorder recorder;
    exercise->installEventFilter(&recorder);
    frmNavigator* nav = main->Navigator();

    nav->show();
    // Typed characters go on, Enter and Backspace included; moving keys stay here.
    for (Qt::Key key : {Qt::Key_M, Qt::Key_3, Qt::Key_Down, Qt::Key_Return, Qt::Key_Backspace})
        QTest::keyClick(nav->twIndex(1), key);
    QTest::keyClick(nav->twIndex(2), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(recorder.typed, QStringLiteral("m3\r\b\r"));
    EXPECT_EQ(recorder.keys, (QList<int>{Qt::Key_M, Qt::Key_3, Qt::Key_Return, Qt::Key_Backspace,
                                         Qt::Key_Return}));
    EXPECT_TRUE(nav->isVisible());
    QTest::keyClick(nav->twIndex(1), Qt::Key_Escape);
    EXPECT_FALSE(nav->isVisible());
    EXPECT_EQ(recorder.keys.size(), 5);

    nav->show();
    QTest::mouseClick(nav->lblClose(), Qt::LeftButton);
    EXPECT_FALSE(nav->isVisible());

    nav->show();
    ASSERT_FALSE(nav->isActiveWindow());
    QEvent deactivated(QEvent::ActivationChange);
    QCoreApplication::sendEvent(nav, &deactivated);
    EXPECT_FALSE(nav->isVisible());
}

} // namespace
