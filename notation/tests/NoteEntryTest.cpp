/*
 * Tests the full note-entry paths: CStaffView's double-click and right-release protocol,
 * CNoteMenu's captions, object names, default item and Delete item, how CNotation routes menu
 * choices, and keyboard forwarding. Each test builds its own view, menu and RecordingReceiver,
 * then checks what reached the receiver. Tests that compare captions first set a language through
 * SetLangSource, which is process-wide. The cases also show that failing or absent receivers leave
 * entry working.
 */
#include "notation/CKeybNote.h"
#include "notation/CNotation.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffView.h"
#include "notation/tests/RecordingReceiver.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace {

struct English {
    // Tests construct this first so their captions are in English whatever an earlier test left
    // set.
    English()
    {
        SetLangSource([] { return Lang::English; });
    }
};

QStringList captions(const CNoteMenu& menu)
{
    QStringList texts;
    // Stops at the first missing item, so without Delete the list ends at Cancel. Separators show
    // as "-".
    for (int i = 0; menu.Item(i); ++i)
        texts.append(menu.Item(i)->isSeparator() ? QStringLiteral("-") : menu.Item(i)->text());
    return texts;
}

// What a window sees of a double click: a click, the double-click press, then its release.
void doubleClick(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(w, button, {}, pos);
    QTest::mouseDClick(w, button, {}, pos);
    QTest::mouseRelease(w, button, {}, pos);
}

void expectNote(const CNote& n, int letter, int accidental, int octave)
{
    EXPECT_EQ(n.Note(), letter);
    EXPECT_EQ(n.Accidental(), accidental);
    EXPECT_EQ(n.Octave(), octave);
}

TEST(NoteEntry, DoubleClickThenReleaseEntersTheNaturalNoteAtThatHeight)
{
    English english;
    struct Case {
        int clef, y0, y;
        int letter, octave;
    };
    // At the design size a widget pixel is a picture unit. Treble y 71 is 49 below y0, inside step
    // 12's band of 46 to 49, which is C5. Alto with y0 32 and y 56 gives 24, which is step 6, C5.
    const Case cases[] = {
        {Clef::Treble, 22, 71, 0, 5},  {Clef::Tenor, 22, 7, 1, 6},  {Clef::Tenor, 22, 11, 0, 6},
        {Clef::Baritone, 22, 7, 6, 5}, {Clef::Bass, 22, 109, 5, 2}, {Clef::Alto, 32, 56, 0, 5},
    };
    for (const Case& c : cases) {
        RecordingReceiver receiver;
        CStaffView view(nullptr, QSize(176, 110));
        view.InitNotation(c.y0, nullptr, &receiver, c.clef);
        view.show();
        doubleClick(&view, QPoint(80, c.y));
        ASSERT_EQ(receiver.notes.size(), 1) << c.clef << " y " << c.y;
        expectNote(receiver.notes[0], c.letter, 0, c.octave);
        // The release that entered the note disarmed the view.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(80, c.y));
        EXPECT_EQ(receiver.notes.size(), 1) << "a single click enters nothing";
    }
}

TEST(NoteEntry, ALargerStaffTakesItsNotesFromTheSameGeometry)
{
    English english;
    // Each step owns the heights from two picture units above its centre to two below.
    const QSize sizes[] = {{176, 110}, {352, 220}, {500, 400}, {900, 330}};
    for (const QSize& size : sizes) {
        RecordingReceiver receiver;
        CStaffView view(nullptr, QSize(176, 110));
        view.resize(size);
        view.InitNotation(27, nullptr, &receiver, Clef::Alto);
        view.show();
        const CStaffGeometry& g = view.Notation().Geometry();
        // The staff space is whole pixels: 500x400 gives 8 * min(2.84, 3.64) = 22.7, which floors
        // to 22.
        EXPECT_DOUBLE_EQ(view.StaffSpace(),
                         std::floor(8 * std::min(size.width() / 176.0, size.height() / 110.0)));
        for (int s = CStaffGeometry::kMinStep; s <= CStaffGeometry::kMaxStep; ++s) {
            // The offsets stay inside a step's band with some margin, so the pixel rounding of
            // FromStaff cannot move them to a neighbouring step.
            for (double dy : {-1.8, 0.0, 1.4}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " step "
                                                << s << " dy " << dy);
                receiver.notes.clear();
                // FromStaff rounds to a widget pixel and StaffY floors back to picture units. The
                // test checks that this round trip keeps the step at every size.
                doubleClick(&view, view.FromStaff(QPointF(100, g.HeadCentreY(s) + dy)));
                ASSERT_EQ(receiver.notes.size(), 1);
                EXPECT_EQ(receiver.notes[0].Note(), g.NoteAtStep(s).Note());
                EXPECT_EQ(receiver.notes[0].Octave(), g.NoteAtStep(s).Octave());
            }
        }
    }
}

TEST(NoteEntry, EntryCanBeSwitchedOffAndNeedsAReceiver)
{
    RecordingReceiver receiver;
    CStaffView view;
    view.InitNotation(22, nullptr, &receiver, Clef::Treble);
    // With entry switched off, a double click sends nothing even though a receiver is set.
    view.setDoubleClickEntry(false);
    doubleClick(&view, QPoint(80, 40));
    EXPECT_TRUE(receiver.notes.isEmpty());

    CStaffView silent;
    silent.InitNotation(22, nullptr, nullptr, Clef::Treble);
    doubleClick(&silent, QPoint(80, 40));
    // With no receiver, the fallback menu exists but a right click does not open it.
    QTest::mouseClick(&silent, Qt::RightButton, {}, QPoint(80, 40));
    EXPECT_FALSE(silent.Notation().MenuWindow()->Menu()->isVisible());
}

TEST(NoteEntry, RightReleaseOpensTheNoteMenuCaptionedForThatHeight)
{
    English english;
    RecordingReceiver receiver;
    CNoteMenu menu;
    CStaffView view;
    view.InitNotation(22, &menu, &receiver, Clef::Treble);
    view.show();
    // Same height as the C5 case of the double-click test.
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(80, 71)); // C5
    EXPECT_TRUE(menu.Menu()->isVisible());
    // Items 0 to 4 are the five accidentals, 5 a separator and 6 Cancel.
    EXPECT_EQ(captions(menu), (QStringList{"C natural", "C sharp", "C flat", "C double sharp",
                                           "C double flat", "-", "Cancel"}));
    // No default-item provider, so the default is item 0.
    EXPECT_EQ(menu.Menu()->defaultAction(), menu.Item(0));
    EXPECT_EQ(menu.Menu()->objectName(), "mnuNote");
    EXPECT_EQ(menu.Item(2)->objectName(), "mnuNoteItem_2");
    EXPECT_TRUE(receiver.notes.isEmpty());

    // Choosing with the mouse on the open menu.
    QTest::mouseClick(menu.Menu(), Qt::LeftButton, {},
                      menu.Menu()->actionGeometry(menu.Item(2)).center());
    ASSERT_EQ(receiver.notes.size(), 1);
    expectNote(receiver.notes[0], 0, -1, 5);
}

TEST(NoteEntry, ARightDoubleClickOnlyOpensTheMenu)
{
    RecordingReceiver receiver;
    CNoteMenu menu;
    CStaffView view;
    view.InitNotation(22, &menu, &receiver, Clef::Treble);
    view.show();
    // The right release opens the menu but never arms entry, so the following left click enters
    // nothing.
    doubleClick(&view, QPoint(80, 50), Qt::RightButton);
    EXPECT_TRUE(menu.Menu()->isVisible());
    // Hidden so that the next click reaches the view rather than the popup.
    menu.Menu()->hide();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(80, 50));
    EXPECT_TRUE(receiver.notes.isEmpty());
}

TEST(NoteEntry, EveryMenuItemPassesItsValueOn)
{
    English english;
    struct Case {
        int item;
        int accidental; // or the command
        bool command;
    };
    // Items 0 to 4 pass their accidental with the note, while items 6 and 7 pass their own index
    // as a command.
    const Case cases[] = {{0, 0, false},  {1, 1, false}, {2, -1, false}, {3, 2, false},
                          {4, -2, false}, {6, 6, true},  {7, 7, true}};
    for (const Case& c : cases) {
        RecordingReceiver receiver;
        CNoteMenu menu;
        // Needed for item 7 to exist.
        menu.AddDeleteItem();
        CNotation notation;
        notation.InitNotation(nullptr, 22, &menu, &receiver, Clef::Bass);
        notation.DisplayMenu(38, 0, QPoint(0, 0)); // step 4: F of octave 4
        menu.Item(c.item)->trigger();
        if (c.command) {
            EXPECT_EQ(receiver.commands, QList<int>{c.accidental});
            EXPECT_TRUE(receiver.notes.isEmpty());
        } else {
            ASSERT_EQ(receiver.notes.size(), 1) << c.item;
            expectNote(receiver.notes[0], 3, c.accidental, 4);
            // Menu notes carry volume 60, the same as notes read from a height.
            EXPECT_EQ(receiver.notes[0].Volume(), 60);
            EXPECT_TRUE(receiver.commands.isEmpty());
        }
    }
}

TEST(NoteEntry, TheDeleteItemComesAndGoes)
{
    English english;
    CNoteMenu menu;
    EXPECT_EQ(menu.Item(7), nullptr);
    menu.AddDeleteItem();
    // Adding twice still leaves one Delete item, as the action count of 8 shows.
    menu.AddDeleteItem();
    ASSERT_NE(menu.Item(7), nullptr);
    EXPECT_EQ(menu.Item(7)->text(), "Delete");
    EXPECT_EQ(menu.Item(7)->objectName(), "mnuNoteItem_7");
    EXPECT_EQ(menu.Menu()->actions().size(), 8);
    menu.RemoveDeleteItem();
    EXPECT_EQ(menu.Item(7), nullptr);
    EXPECT_EQ(menu.Menu()->actions().size(), 7);
}

TEST(NoteEntry, CaptionsFollowTheLanguageAndTheDefaultItemIsTheWindowsChoice)
{
    SetLangSource([] { return Lang::Spanish; });
    RecordingReceiver receiver;
    CNoteMenu menu;
    CStaffView view;
    view.InitNotation(22, &menu, &receiver, Clef::Treble);
    // Letter 4 is G, so G notes default to item 1, the sharp. y 54 is step 8 on the treble staff,
    // which is G5.
    view.setDefaultItemProvider([](const CNote& n) { return n.Note() == 4 ? 1 : 0; });
    view.show();
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(80, 54)); // G5
    menu.Menu()->hide();
    EXPECT_EQ(menu.Item(0)->text(), "sol natural");
    EXPECT_EQ(menu.Item(1)->text(), "sol sostenido");
    EXPECT_EQ(menu.Item(6)->text(), "Cancelar");
    EXPECT_EQ(menu.Menu()->defaultAction(), menu.Item(1));
    SetLangSource([] { return Lang::English; });
    // ChangeLang re-captions the existing items in the current language.
    menu.ChangeLang();
    EXPECT_EQ(menu.Item(6)->text(), "Cancel");
}

TEST(NoteEntry, TheStaffInitialisedLastReceivesTheChoices)
{
    RecordingReceiver first, second;
    CNoteMenu menu;
    CNotation a, b;
    a.InitNotation(nullptr, 22, &menu, &first, Clef::Treble);
    b.InitNotation(nullptr, 22, &menu, &second, Clef::Treble);
    // The notation initialised last is the one the menu reports to.
    EXPECT_EQ(menu.NotifyNoteMenu(), &b);
    menu.Item(6)->trigger();
    EXPECT_TRUE(first.commands.isEmpty());
    EXPECT_EQ(second.commands, QList<int>{6});
    {
        // c registers last and then goes out of scope, after which the menu reports no notation.
        CNotation c;
        c.InitNotation(nullptr, 22, &menu, &first, Clef::Treble);
    }
    EXPECT_EQ(menu.NotifyNoteMenu(), nullptr);
    // Triggering with no registered notation reaches neither receiver.
    menu.Item(0)->trigger(); // nobody registered: nothing happens
    EXPECT_TRUE(first.notes.isEmpty());
    EXPECT_TRUE(second.notes.isEmpty());
}

TEST(NoteEntry, NoWindowToNotifyAndFailingWindowsAreHarmless)
{
    CNoteMenu menu;
    CNotation quiet;
    quiet.InitNotation(nullptr, 22, &menu, nullptr, Clef::Treble);
    // With no receiver, both an accidental and a command are simply dropped.
    quiet.NotifyNoteMenu(1);
    quiet.NotifyNoteMenu(6);

    RecordingReceiver failing;
    failing.failing = true;
    CStaffView view;
    view.InitNotation(22, &menu, &failing, Clef::Treble);
    doubleClick(&view, QPoint(80, 40));
    view.Notation().DisplayMenu(40, 0, QPoint(0, 0));
    menu.Item(1)->trigger();
    doubleClick(&view, QPoint(80, 44));
    // The double click, the menu item and the second double click each throw inside the receiver,
    // yet all three were recorded, so entry stayed usable after each failure.
    EXPECT_EQ(failing.notes.size(), 3);
}

TEST(NoteEntry, KeyPressesReachComputerKeyboardEntryFirst)
{
    English english;
    RecordingReceiver receiver;
    CKeybNote keyb;
    keyb.setNotify(&receiver);
    const QKeyEvent three(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    const QKeyEvent f(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    const QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, QString());
    const QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_TRUE(CStaffView::ForwardKey(keyb, &three));
    // Shift has no text, so it is not offered. x is offered but not consumed, and it re-echoes E,
    // which is the second status.
    EXPECT_FALSE(CStaffView::ForwardKey(keyb, &shift));
    EXPECT_FALSE(CStaffView::ForwardKey(keyb, &x));
    EXPECT_TRUE(CStaffView::ForwardKey(keyb, &f));
    ASSERT_EQ(receiver.notes.size(), 1);
    expectNote(receiver.notes[0], 2, -1, 5);
    EXPECT_EQ(receiver.statuses, (QStringList{"E", "E"}));
}

} // namespace
