/*
 * Drives a shown CKbdView with synthesized mouse events and reads its rendered pixels. It checks
 * that clicks report the right MIDI value, that marked, held and plain keys paint in the painter's
 * colours, that middle C's dot moves with the register, and that each keyboard mode sets the
 * cursor and the red shown on a click. Every point is derived from CKbdLayout's rectangles for a
 * key, so the tests follow the geometry rather than fixed pixels. The fixture routes notes to a
 * RecordingKbdReceiver in SetUp, and sized must run before any click so the view has its width and
 * is exposed.
 */
#include "midi/piano/CKbdView.h"

#include "midi/piano/CKbdPainter.h"
#include "midi/piano/tests/RecordingKbdReceiver.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <memory>

namespace {

enum class Part { Upper, Lower };

class KbdViewTest : public ::testing::Test {
protected:
    void SetUp() override { view->setNotifyNote(&receiver); }

    void sized(int width)
    {
        // The height always comes from the layout and only the width varies; the click test then
        // checks that the keys were laid out to this width.
        view->resize(width, CKbdLayout::Height());
        view->show();
        // Synthesized mouse events only reach the view once its window is really exposed, so this
        // waits for that before any click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    const CKbdKey& key(int midiVal) const
    {
        const CKbdKeys& keys = view->Keyboard().Keys();
        // IndexOf turns the MIDI value into a key index, which Key then looks up.
        return keys.Key(keys.IndexOf(midiVal));
    }
    QPoint centre(int midiVal, Part part) const
    {
        const CKbdKey& k = key(midiVal);
        // The centre of the chosen rectangle lies well inside the key, away from its edges.
        return (part == Part::Upper ? CKbdLayout::UpperRect(k) : CKbdLayout::LowerRect(k)).center();
    }
    static QColor at(const QImage& image, QPoint p) { return image.pixelColor(p); }

    std::unique_ptr<CKbdView> view = std::make_unique<CKbdView>();
    RecordingKbdReceiver receiver;
};

TEST_F(KbdViewTest, ThePictureIsNamedAndSizedForTheKeyboard)
{
    EXPECT_EQ(view->objectName(), QStringLiteral("picKbd"));
    EXPECT_EQ(view->sizeHint(), QSize(600, 111));
}

TEST_F(KbdViewTest, AClickReportsTheMIDIValueOfTheKeyUnderThePointer)
{
    struct Case {
        int width, midiVal;
        Part part;
    };
    // Widths 600 and 845 give two different layouts; the keys tried span from 48, the leftmost
    // key, to 84, with both parts of the end keys clicked.
    const Case cases[] = {
        {600, 48, Part::Lower}, {600, 48, Part::Upper}, {600, 49, Part::Upper},
        {600, 60, Part::Lower}, {600, 66, Part::Upper}, {600, 83, Part::Upper},
        {600, 84, Part::Upper}, {600, 84, Part::Lower}, {845, 48, Part::Upper},
        {845, 70, Part::Upper}, {845, 71, Part::Lower}, {845, 84, Part::Lower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.midiVal);
        sized(c.width);
        // Confirms that the resize re-laid the keys before any point is computed from them.
        ASSERT_EQ(view->Keyboard().Keys().Width(), c.width);
        // Cleared per case so that exactly one note is expected from each click.
        receiver.notes.clear();
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre(c.midiVal, c.part));
        ASSERT_EQ(receiver.notes.size(), 1);
        EXPECT_EQ(receiver.notes[0].MIDIVal(), c.midiVal);
    }
}

TEST_F(KbdViewTest, OtherButtonsAndPointsOffTheKeysReportNothing)
{
    sized(600);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, centre(60, Part::Upper));
    QTest::mouseClick(view.get(), Qt::MiddleButton, {}, centre(60, Part::Upper));
    // The point 599,50 is in the right margin, which the picture test also expects to be
    // background.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(599, 50));
    EXPECT_TRUE(receiver.notes.isEmpty());
}

TEST_F(KbdViewTest, MarkedKeysAreRedWhereTheGeometryPutsThem)
{
    // Key 64 is held and then unmarked, and middle C is marked and then unmarked, so the picture
    // must keep a held key red after ShowNote false and show a released key white again.
    view->ShowNote(61, true);
    view->HoldKey(64);
    view->ShowNote(64, false);
    view->ShowNote(60, true);
    view->ShowNote(60, false);
    // Picture renders the keyboard into an image without the view being shown.
    const QImage image = view->Picture();
    const QColor red = CKbdPainter::Pressed(), white = CKbdPainter::WhiteKey(),
                 black = CKbdPainter::BlackKey(), gap = CKbdPainter::Background();
    struct Case {
        const char* what;
        QPoint point;
        QColor colour;
    };
    const CKbdKey &cs = key(61), &d = key(62), &e = key(64);
    // Corner points check that a rectangle's edge pixels are painted, while the gap cases probe
    // one pixel past a key's right edge, so the painted area must end exactly at the layout's
    // bounds.
    const Case cases[] = {
        {"marked black key", CKbdLayout::UpperRect(cs).topLeft(), red},
        {"marked black key's last row", CKbdLayout::UpperRect(cs).bottomRight(), red},
        {"held white key, upper", CKbdLayout::UpperRect(e).center(), red},
        {"held white key, lower", CKbdLayout::LowerRect(e).bottomLeft(), red},
        {"plain white key, upper", CKbdLayout::UpperRect(d).topRight(), white},
        {"plain white key, lower", CKbdLayout::LowerRect(d).center(), white},
        {"plain black key", centre(63, Part::Upper), black},
        {"row under a black key", QPoint(centre(63, Part::Upper).x(), 69), gap},
        {"gap between white keys", QPoint(d.lowerRight + 1, 100), gap},
        {"gap between upper parts", QPoint(cs.upperRight + 1, 10), gap},
        {"released middle C", CKbdLayout::LowerRect(key(60)).topLeft(), white},
        {"middle C's dot", CKbdLayout::MarkCenter(key(60)).toPoint() - QPoint(1, 1), black},
        {"beside the dot", CKbdLayout::MarkCenter(key(60)).toPoint() + QPoint(4, 0), white},
        {"left margin", QPoint(0, 50), gap},
        {"right margin", QPoint(599, 50), gap},
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(image, c.point), c.colour)
            << c.what << " at " << c.point.x() << "," << c.point.y();
}

// LowRegister moves middle C from index 12 to index 24, so the dot must be drawn on the key at 24
// and the key now at 12 must be plain white where the dot used to be.
TEST_F(KbdViewTest, MiddleCsDotFollowsTheRegister)
{
    view->LowRegister();
    const QPoint dot = CKbdLayout::MarkCenter(key(60)).toPoint() - QPoint(1, 1);
    EXPECT_EQ(view->Keyboard().Keys().IndexOf(60), 24);
    const QImage image = view->Picture();
    EXPECT_EQ(at(image, dot), CKbdPainter::BlackKey());
    const CKbdKey& oldPlace = view->Keyboard().Keys().Key(12);
    EXPECT_EQ(at(image, CKbdLayout::MarkCenter(oldPlace).toPoint() - QPoint(1, 1)),
              CKbdPainter::WhiteKey());
}

TEST_F(KbdViewTest, TheScreenShowsAClickedKeyAsTheModeSays)
{
    struct Case {
        int mode;
        bool redWhilePressed, redAfterRelease;
        Qt::CursorShape cursor;
    };
    // Play shows red only while the button is down, Silent never shows red and keeps the arrow
    // cursor, and Show leaves the key red after release.
    const Case cases[] = {
        {CKeyboard::kPlay, true, false, Qt::PointingHandCursor},
        {CKeyboard::kSilent, false, false, Qt::ArrowCursor},
        {CKeyboard::kShow, true, true, Qt::PointingHandCursor},
    };
    sized(600);
    const QPoint p = centre(65, Part::Lower);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Clearing first stops the red left by the Show case, or by any earlier case, from
        // reaching the next case's pixel.
        view->ClearKeys();
        view->setKBMode(c.mode);
        EXPECT_EQ(view->cursor().shape(), c.cursor);
        QTest::mousePress(view.get(), Qt::LeftButton, {}, p);
        // grab renders the widget as it is now, so the colour reflects the state right after the
        // press was handled.
        EXPECT_EQ(view->grab().toImage().pixelColor(p) == CKbdPainter::Pressed(),
                  c.redWhilePressed);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, p);
        EXPECT_EQ(view->grab().toImage().pixelColor(p) == CKbdPainter::Pressed(),
                  c.redAfterRelease);
    }
}

} // namespace
