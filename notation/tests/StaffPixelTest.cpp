#include "notation/CNotation.h"
#include "notation/CStaffPainter.h"
#include "notation/CStaffView.h"
#include "theory/CScale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

const QColor kPaper(200, 220, 255);

QImage paper(QSize size = {200, 110}, const QColor& colour = Qt::white)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

bool isInk(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// Bounding box of the ink inside an area, rows in skipRows left out.
QRect inkBox(const QImage& image, const QRect& area, const QList<int>& skipRows = {})
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (skipRows.contains(y))
            continue;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage noteImage(int clef, int y0, const CNote& note, int x, int mode, QImage image = paper())
{
    CNotation notation;
    notation.InitNotation(&image, y0, nullptr, nullptr, clef);
    notation.DrawNote(note, x, mode);
    return image;
}

TEST(StaffPixels, BackgroundLinesLieAtTheirRowsForEveryClef)
{
    for (int clef = 1; clef <= 7; ++clef) {
        for (int y0 : {22, 27, 32}) {
            QImage image = paper({176, 110});
            QPainter painter(&image);
            CStaffPainter::PaintStaff(painter, clef, y0, 176);
            painter.end();
            for (int x = 40; x < 176; x += 7) {
                for (int row = y0 + 4; row <= y0 + 44; ++row)
                    EXPECT_EQ(isInk(image, x, row), (row - y0) % 8 == 0)
                        << "clef " << clef << " y0 " << y0 << " x " << x << " row " << row;
            }
        }
    }
}

TEST(StaffPixels, ClefSignsStandWhereTheirLinesAre)
{
    const int y0 = 27;
    for (int clef = 1; clef <= 7; ++clef) {
        SCOPED_TRACE(clef);
        QImage image = paper();
        QPainter painter(&image);
        CStaffPainter::PaintClef(painter, clef, y0);
        painter.end();
        const int line = y0 + 4 * CStaffGeometry::SignStep(clef);
        const QRect box = inkBox(image, image.rect());
        EXPECT_GE(box.left(), CStaffPainter::kClefX);
        EXPECT_LE(box.right(), CStaffPainter::kClefX + 26);
        switch (CStaffGeometry::Sign(clef)) {
        case ClefSign::G:
            // Reaches more than a space above the staff and below it, the bowl round the G line.
            EXPECT_LT(box.top(), line - 24 - 8);
            EXPECT_GT(box.bottom(), line + 8 + 12);
            EXPECT_TRUE(isInk(image, box.left() + 1, line));
            EXPECT_TRUE(isInk(image, box.right() - 1, line));
            break;
        case ClefSign::F: {
            // The two dots straddle the F line, with paper between them on the line itself.
            const int dotX = box.right() - 1;
            EXPECT_TRUE(isInk(image, dotX, line - 4));
            EXPECT_TRUE(isInk(image, dotX, line + 4));
            EXPECT_FALSE(isInk(image, dotX, line));
            EXPECT_LE(box.top(), line - 8);
            break;
        }
        case ClefSign::C:
            // Centred on the C line and as tall as the staff.
            EXPECT_NEAR((box.top() + box.bottom() + 1) / 2.0, line + 0.5, 1.0);
            EXPECT_GE(box.height(), 32);
            EXPECT_LE(box.height(), 36);
            break;
        }
    }
}

TEST(StaffPixels, NoteHeadsAndLedgerLinesLieWhereTheGeometrySays)
{
    const int y0 = 27, x = 100;
    for (int clef : {Clef::Treble, Clef::Bass, Clef::Tenor}) {
        const CStaffGeometry g(y0, clef);
        for (int s = CStaffGeometry::kMinStep; s <= CStaffGeometry::kMaxStep; ++s) {
            SCOPED_TRACE(testing::Message() << "clef " << clef << " step " << s);
            const QImage image = noteImage(clef, y0, g.NoteAtStep(s), x, 0);
            // Ledger lines: exactly the rows the geometry names, seen where only they reach.
            QList<int> ledgerRows;
            for (int y = 0; y < image.height(); ++y) {
                if (isInk(image, CStaffGeometry::LedgerLeft(x) + 1, y))
                    ledgerRows.append(y);
            }
            EXPECT_EQ(ledgerRows, g.LedgerLineYs(s));
            // The head: one space tall, centred on its step, within its 13 columns.
            const QRect head = inkBox(image, QRect(x - 1, 0, 15, image.height()), ledgerRows);
            const int centre = g.HeadCentreY(s);
            EXPECT_NEAR((head.top() + head.bottom() + 1) / 2.0, centre + 0.5, 0.5);
            EXPECT_GE(head.height(), 7);
            EXPECT_LE(head.height(), 9);
            EXPECT_GE(head.left(), x);
            EXPECT_LE(head.right(), x + 12);
            // Nothing else is inked.
            QRect allowed = g.HeadRect(s, x).adjusted(-1, -1, 1, 1);
            for (int row : ledgerRows)
                allowed |=
                    QRect(CStaffGeometry::LedgerLeft(x), row, CStaffGeometry::kLedgerWidth, 1);
            EXPECT_EQ(inkBox(image, image.rect()) | allowed, allowed);
        }
    }
}

TEST(StaffPixels, NotesOutsideTheClefRangeLeaveThePictureAlone)
{
    CNote a5;
    a5.Value(5, 1, 5);
    EXPECT_EQ(noteImage(Clef::Bass, 22, a5, 100, 2), paper());
    CNote e3;
    e3.Value(2, 0, 3);
    EXPECT_EQ(noteImage(Clef::Treble, 22, e3, 100, 2), paper());
}

TEST(StaffPixels, AccidentalsFillTheirBoxesLeftOfTheHead)
{
    // The lowest offset leaves room for the flats of the highest notes.
    const int y0 = 32, x = 100;
    const CStaffGeometry g(y0, Clef::Treble);
    for (int s : {-4, -1, 0, 5, 6, 12, 13, 16}) {
        for (int accidental = -2; accidental <= 2; ++accidental) {
            SCOPED_TRACE(testing::Message() << "step " << s << " accidental " << accidental);
            CNote note = g.NoteAtStep(s);
            note.setAccidental(accidental);
            const QImage image = noteImage(Clef::Treble, y0, note, x, 2);
            const auto mark = g.AccidentalFor(note, x, 2);
            ASSERT_TRUE(mark.has_value());
            const QRect expected(mark->topLeft, CStaffGeometry::AccidentalSize(accidental));
            const QRect ink = inkBox(image, QRect(0, 0, CStaffGeometry::LedgerLeft(x), 110));
            EXPECT_EQ(ink | expected.adjusted(-1, -1, 1, 1), expected.adjusted(-1, -1, 1, 1));
            EXPECT_GE(ink.width(), expected.width() - 2);
            EXPECT_GE(ink.height(), expected.height() - 2);
            EXPECT_LT(ink.right(), CStaffGeometry::LedgerLeft(x));
        }
    }
}

TEST(StaffPixels, DisplayModesDecideWhichSignsAppear)
{
    struct Case {
        int accidental, mode;
        bool signShown;
    };
    const Case cases[] = {{0, 1, false}, {0, 2, true},   {1, 0, false}, {1, 1, true},
                          {-2, 1, true}, {-1, 0, false}, {2, 2, true}};
    for (const Case& c : cases) {
        CNote note;
        note.Value(1, c.accidental, 6); // D6, treble
        const QImage image = noteImage(Clef::Treble, 22, note, 100, c.mode);
        EXPECT_EQ(!inkBox(image, QRect(0, 0, 97, 110)).isNull(), c.signShown)
            << c.accidental << " mode " << c.mode;
    }
    CNote dSharp;
    dSharp.Value(1, 1, 6);
    const QRect sharp = inkBox(noteImage(Clef::Treble, 22, dSharp, 100, 1), QRect(0, 0, 97, 110));
    EXPECT_GE(sharp.left(), 88);
    EXPECT_LE(sharp.right(), 95);
}

TEST(StaffPixels, DrawingIsTransparentAndTheWholeNoteIsHollow)
{
    const int y0 = 22, x = 100;
    const CStaffGeometry g(y0, Clef::Treble);
    CNote note = g.NoteAtStep(5);
    note.setAccidental(1);
    const QImage before = paper({200, 110}, kPaper);
    const QImage after = noteImage(Clef::Treble, y0, note, x, 1, before);
    const QRect head = g.HeadRect(5, x);
    const QRect sign(g.AccidentalFor(note, x, 1)->topLeft, CStaffGeometry::AccidentalSize(1));
    for (int py = 0; py < after.height(); ++py) {
        for (int px = 0; px < after.width(); ++px) {
            const QPoint p(px, py);
            if (!head.adjusted(-1, -1, 1, 1).contains(p) &&
                !sign.adjusted(-1, -1, 1, 1).contains(p)) {
                ASSERT_EQ(after.pixel(p), before.pixel(p)) << px << "," << py;
            }
        }
    }
    EXPECT_EQ(after.pixel(x + 6, g.HeadCentreY(5)), before.pixel(x + 6, g.HeadCentreY(5)));
    EXPECT_TRUE(isInk(after, x + 1, g.HeadCentreY(5)));
    EXPECT_TRUE(isInk(after, x + 11, g.HeadCentreY(5)));
}

struct FakeScale {
    int kind;
    QList<int> letters;
    int KeySignature() const { return kind; }
    int Sharps() const { return kind == 1 ? letters.size() : 0; }
    int Flats() const { return kind == -1 ? letters.size() : 0; }
    int Sharp(int i) const { return letters.at(i - 1); }
    int Flat(int i) const { return letters.at(i - 1); }
};

TEST(StaffPixels, KeySignaturesInkEverySignAndReturnTheNextX)
{
    const struct {
        int clef;
        FakeScale scale;
    } cases[] = {
        {Clef::Treble, {1, {3, 0, 4, 1, 5, 2, 6}}},
        {Clef::Alto, {-1, {6, 2, 5}}},
        {Clef::Baritone, {-1, {6, 2, 5, 1, 4, 0, 3}}},
        {Clef::Bass, {0, {}}},
    };
    for (const auto& c : cases) {
        QImage image = paper();
        CNotation notation;
        notation.InitNotation(&image, 22, nullptr, nullptr, c.clef);
        EXPECT_EQ(notation.DrawKeySignature(c.scale, 60), 60 + 11 * c.scale.letters.size());
        const KeySignatureLayout layout =
            notation.Geometry().KeySignature(c.scale.kind, c.scale.letters, 60);
        ASSERT_EQ(layout.marks.size(), c.scale.letters.size());
        QRect all;
        for (const AccidentalMark& m : layout.marks) {
            const QRect box(m.topLeft, CStaffGeometry::AccidentalSize(m.accidental));
            EXPECT_FALSE(inkBox(image, box).isNull()) << c.clef;
            all |= box.adjusted(-1, -1, 1, 1);
        }
        const QRect ink = inkBox(image, image.rect());
        EXPECT_EQ(ink | all, all) << c.clef;
    }
}

TEST(StaffPixels, AScalesKeySignatureLandsOnItsNotes)
{
    constexpr int C = 0, D = 1, E = 2, F = 3, A = 5, B = 6;
    struct Case {
        int clef, tonic, accidental, sign;
        QList<std::pair<int, int>> notes; // letter, octave of each sign in order
    };
    // E flat major and D major, taken from the theory classes as the windows do.
    const Case cases[] = {
        {Clef::Alto, E, -1, -1, {{B, 4}, {E, 5}, {A, 4}}},
        {Clef::Treble, D, 0, 1, {{F, 6}, {C, 6}}},
        {Clef::Tenor, C, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clef);
        CScale scale;
        ASSERT_TRUE(scale.Value(1, c.tonic, c.accidental, 5));
        QImage image = paper();
        CNotation notation;
        notation.InitNotation(&image, 22, nullptr, nullptr, c.clef);
        EXPECT_EQ(notation.DrawKeySignature(scale, 60), 60 + 11 * c.notes.size());
        QRect all;
        for (int i = 0; i < c.notes.size(); ++i) {
            const int step = *notation.Geometry().Step(c.notes[i].first, c.notes[i].second);
            const int rise = c.sign == 1 ? 7 : 12;
            const QRect box(QPoint(49 + 11 * i, notation.Geometry().ReferenceY(step) - rise),
                            CStaffGeometry::AccidentalSize(c.sign));
            EXPECT_FALSE(inkBox(image, box).isNull()) << i;
            all |= box.adjusted(-1, -1, 1, 1);
        }
        const QRect ink = inkBox(image, image.rect());
        EXPECT_EQ(ink | all, all);
    }
}

TEST(StaffPixels, CustomKeySignatureDrawsOneSignAndMovesTheNote)
{
    QImage image = paper();
    CNotation notation;
    notation.InitNotation(&image, 22, nullptr, nullptr, Clef::Treble);
    CNote fSharp;
    fSharp.Value(3, 1, 3);
    EXPECT_EQ(notation.DrawCustomKeySignature(fSharp, 60), 71);
    EXPECT_EQ(fSharp.Octave(), 6);
    const QRect sign(49, notation.Geometry().ReferenceY(2) - 7, 6, 23);
    EXPECT_EQ(inkBox(image, image.rect()) | sign.adjusted(-1, -1, 1, 1),
              sign.adjusted(-1, -1, 1, 1));
    CNote g;
    g.Value(4, 0, 5);
    const QImage before = image;
    EXPECT_EQ(notation.DrawCustomKeySignature(g, 71), 71);
    EXPECT_EQ(image, before);
}

TEST(StaffPixels, AnOpenPainterAndThePictureGiveTheSamePicture)
{
    CNote note;
    note.Value(0, -2, 5);
    const QImage viaPicture = noteImage(Clef::Soprano, 27, note, 90, 1);
    QImage printed = paper();
    QPainter painter(&printed);
    CNotation notation;
    notation.InitNotation(nullptr, 27, nullptr, nullptr, Clef::Soprano);
    notation.setPainter(&painter);
    notation.DrawNote(note, 90, 1);
    painter.end();
    EXPECT_EQ(printed, viaPicture);
}

TEST(StaffPixels, TheDrawingColourIsUsed)
{
    QImage image = paper();
    CNotation notation;
    notation.InitNotation(&image, 22, nullptr, nullptr, Clef::Treble);
    notation.setDrawColor(Qt::red);
    CNote note;
    note.Value(2, 0, 5); // E5 on the bottom line
    notation.DrawNote(note, 100, 0);
    EXPECT_EQ(image.pixel(101, 22 + 40), qRgb(255, 0, 0));
}

TEST(StaffPixels, TheStaffViewShowsItsClefsBackgroundAndClearWipesTheNotes)
{
    CStaffView view(nullptr, QSize(176, 110));
    view.InitNotation(32, nullptr, nullptr, Clef::Alto);
    QImage expected = paper({176, 110});
    QPainter painter(&expected);
    CStaffPainter::PaintStaff(painter, Clef::Alto, 32, 176);
    painter.end();
    EXPECT_EQ(view.Picture().convertToFormat(expected.format()), expected);
    CNote note;
    note.Value(0, 1, 5);
    view.Notation().DrawNote(note, 100, 1);
    EXPECT_NE(view.Picture().convertToFormat(expected.format()), expected);
    view.Clear();
    EXPECT_EQ(view.Picture().convertToFormat(expected.format()), expected);
}

} // namespace
