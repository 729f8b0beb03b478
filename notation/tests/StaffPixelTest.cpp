/*
 * Pixel tests that render staves, clefs, noteheads, ledger lines, accidentals and key signatures
 * into QImages at several zooms, then read the ink back to check it lands where CStaffGeometry
 * says. paper makes a blank device-sized image, and drawn runs a drawing lambda through a painter
 * scaled to the zoom. inkBox and runsDown find dark pixels, and devicePixels turns geometry boxes
 * in picture units into the device pixels they cover, so both sides can be compared. Later tests
 * check that CNotation gives the same pixels through an open painter or its own picture, and that
 * CStaffView renders the design scaled and centred.
 */
#include "notation/CEngravingFontFile.h"
#include "notation/CGlyphs.h"
#include "notation/CNotation.h"
#include "notation/CStaffPainter.h"
#include "notation/CStaffView.h"
#include "theory/CScale.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// A paper colour that is neither white nor ink, so any background the drawing paints over would
// change these pixels.
const QColor kPaper(200, 220, 255);
// The design size in picture units; every image is this times the zoom's device factor.
constexpr QSize kDesign(200, 110);

// Picture units to logical pixels (the staff's scale), and logical to device pixels; the last is
// a printer page at about 300 dots per inch.
struct Zoom {
    double scale;
    double ratio;
    double device() const { return scale * ratio; }
};
// Device factors 1, 2, 2, 3 and 4, so both the painter scale and the image's pixel ratio are
// covered, including the fractional scale 1.5.
const Zoom kZooms[] = {{1, 1}, {2, 1}, {1, 2}, {1.5, 2}, {4, 1}};

std::string describe(const Zoom& z)
{
    return "scale " + std::to_string(z.scale) + " ratio " + std::to_string(z.ratio);
}

// The image is sized in device pixels, e.g. zoom {1.5, 2} gives 600x330, and its pixel ratio makes
// a painter on it already multiply by z.ratio.
QImage paper(const Zoom& z = {1, 1}, const QColor& colour = Qt::white, QSize design = kDesign)
{
    QImage image((QSizeF(design) * z.device()).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(z.ratio);
    image.fill(colour);
    return image;
}

bool isInk(const QImage& image, int x, int y)
{
    // Pixels outside the image are never ink, and only fairly dark pixels count, so pale
    // antialiased fringes are ignored.
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// Device pixels covered by a box in picture units.
QRect devicePixels(const QRectF& box, const Zoom& z)
{
    // Any pixel the box touches counts: left and top are floored, right and bottom ceiled minus
    // one, e.g. x from 10.2 to 12.5 at device factor 2 is 20.4 to 25, giving columns 20 to 24.
    const QRectF d(box.topLeft() * z.device(), box.size() * z.device());
    return QRect(QPoint(int(std::floor(d.left())), int(std::floor(d.top()))),
                 QPoint(int(std::ceil(d.right())) - 1, int(std::ceil(d.bottom())) - 1));
}

// Bounding box of the ink inside an area, rows in skipRows left out.
QRect inkBox(const QImage& image, const QRect& area, const QList<int>& skipRows = {})
{
    // Starts null, so the result stays null when the area has no ink; uniting a null QRect with a
    // pixel gives just that pixel.
    QRect box;
    // The area is clipped to the image, so callers may pass areas that run past its edges.
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y) {
        if (skipRows.contains(y))
            continue;
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right());
             ++x) {
            if (isInk(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Rows of the ink runs down one column, each as its first row and its height.
QList<std::pair<int, int>> runsDown(const QImage& image, int x)
{
    QList<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        if (!isInk(image, x, y))
            continue;
        // A row directly under the current run extends it, otherwise a new run starts: ink at rows
        // 5, 6, 7 and 10 gives {5, 3} and {10, 1}.
        if (!runs.isEmpty() && runs.back().first + runs.back().second == y)
            ++runs.back().second;
        else
            runs.append({y, 1});
    }
    return runs;
}

// Draws through a painter scaled to the zoom, as a printer page or a scaled view does.
template <class Draw> QImage drawn(const Zoom& z, Draw draw, QImage image = QImage())
{
    // With no image given, fresh white paper at the zoom is used; passing one lets a test draw
    // over a staff or a coloured background.
    if (image.isNull())
        image = paper(z);
    QPainter painter(&image);
    // Only the logical scale is set here; the image's pixel ratio supplies the rest of the device
    // factor.
    painter.scale(z.scale, z.scale);
    draw(painter);
    return image;
}

QImage noteImage(int clef, int y0, const CNote& note, int x, int mode, const Zoom& z = {1, 1},
                 QImage image = QImage())
{
    return drawn(
        z,
        [&](QPainter& painter) {
            // Set up with no picture of its own, so the note is drawn only through the painter set
            // below.
            CNotation notation;
            notation.InitNotation(nullptr, y0, nullptr, nullptr, clef);
            notation.setPainter(&painter);
            notation.DrawNote(note, x, mode);
        },
        image);
}

TEST(StaffPixels, TheSignsComeFromTheEngravingFontWhenItIsInstalled)
{
    // The engraved glyphs are in use exactly when the engraving font file can be located.
    EXPECT_EQ(CGlyphs::Engraved(), !CEngravingFontFile::Locate().isEmpty());
}

TEST(StaffPixels, EveryOutlineFillsItsGeometryBox)
{
    // Both the font path and the hand-drawn path of each sign must match the geometry's box within
    // 0.3 picture units on all four sides.
    for (MusicGlyph glyph :
         {MusicGlyph::GClef, MusicGlyph::FClef, MusicGlyph::CClef, MusicGlyph::WholeHead,
          MusicGlyph::Sharp, MusicGlyph::Flat, MusicGlyph::Natural, MusicGlyph::DoubleSharp,
          MusicGlyph::DoubleFlat}) {
        const QRectF box = CStaffGeometry::GlyphBox(glyph);
        for (const QPainterPath& path : {CGlyphs::Path(glyph), CGlyphs::HandDrawn(glyph)}) {
            const QRectF outline = path.boundingRect();
            SCOPED_TRACE(static_cast<int>(glyph));
            EXPECT_NEAR(outline.left(), box.left(), 0.3);
            EXPECT_NEAR(outline.right(), box.right(), 0.3);
            EXPECT_NEAR(outline.top(), box.top(), 0.3);
            EXPECT_NEAR(outline.bottom(), box.bottom(), 0.3);
        }
    }
}

TEST(StaffPixels, StaffLinesAreWholePixelsOneSpaceApartAtEveryZoom)
{
    for (const Zoom& z : kZooms) {
        for (int clef = 1; clef <= 7; ++clef) {
            for (int y0 : {22, 32}) {
                SCOPED_TRACE(testing::Message() << describe(z) << " clef " << clef << " y0 " << y0);
                const QImage image = drawn(z, [&](QPainter& p) {
                    CStaffPainter::PaintStaff(p, clef, y0, kDesign.width());
                });
                const int thickness =
                    std::max(1, int(std::lround(CStaffGeometry::kStaffLineThickness * z.device())));
                const CStaffGeometry g(y0, clef);
                for (double x : {60.0, 120.0, 190.0}) {
                    // Each sampled column must cross exactly five ink runs, one per staff line,
                    // and nothing else.
                    const auto runs = runsDown(image, int(x * z.device()));
                    ASSERT_EQ(runs.size(), 5);
                    for (int line = 1; line <= 5; ++line) {
                        const auto [top, height] = runs[line - 1];
                        EXPECT_EQ(height, thickness);
                        // Each run's middle lies within half a device pixel of the geometry's line
                        // position.
                        EXPECT_NEAR(top + height / 2.0, g.StaffLineY(line) * z.device(), 0.5);
                        if (line > 1) {
                            // Lines one space, 8 picture units, apart must be exactly that many
                            // device pixels apart, e.g. 24 at zoom {1.5, 2}, so every line falls
                            // on whole pixels.
                            EXPECT_EQ(top - runs[line - 2].first, 8 * z.device());
                        }
                    }
                }
            }
        }
    }
}

TEST(StaffPixels, ClefSignsFillTheirBoxesOnTheirLines)
{
    const int y0 = 27;
    for (const Zoom& z : kZooms) {
        for (int clef = 1; clef <= 7; ++clef) {
            SCOPED_TRACE(testing::Message() << describe(z) << " clef " << clef);
            const QImage image =
                drawn(z, [&](QPainter& p) { CStaffPainter::PaintClef(p, clef, y0); });
            const CStaffGeometry g(y0, clef);
            const QRect expected = devicePixels(g.ClefBox(), z);
            const QRect ink = inkBox(image, image.rect());
            // The ink lies inside the clef's box grown by one pixel: uniting the two leaves the
            // grown box unchanged.
            EXPECT_EQ(ink | expected.adjusted(-1, -1, 1, 1), expected.adjusted(-1, -1, 1, 1));
            // And it fills the box, losing at most a pixel at each side.
            EXPECT_GE(ink.width(), expected.width() - 2);
            EXPECT_GE(ink.height(), expected.height() - 2);
            if (CStaffGeometry::Sign(clef) == ClefSign::F) {
                // The two dots straddle the F line, with paper between them on the line itself.
                const int line = int(g.HeadCentreY(g.SignStep(clef)) * z.device());
                const int dotX = ink.right() - int(z.device());
                const int half = int(4 * z.device());
                EXPECT_TRUE(isInk(image, dotX, line - half));
                EXPECT_TRUE(isInk(image, dotX, line + half));
                EXPECT_FALSE(isInk(image, dotX, line));
            }
        }
    }
}

TEST(StaffPixels, NoteHeadsAndLedgerLinesLieWhereTheGeometrySays)
{
    const int y0 = 27, x = 100;
    for (const Zoom& z : kZooms) {
        for (int clef : {Clef::Treble, Clef::Bass}) {
            const CStaffGeometry g(y0, clef);
            // Every step the geometry supports, for both treble and bass.
            for (int s = CStaffGeometry::kMinStep; s <= CStaffGeometry::kMaxStep; ++s) {
                SCOPED_TRACE(testing::Message()
                             << describe(z) << " clef " << clef << " step " << s);
                const QImage image = noteImage(clef, y0, g.NoteAtStep(s), x, 0, z);
                // Ledger lines: the rows the geometry names, seen where only they reach.
                const int beside =
                    int(std::ceil(CStaffGeometry::LedgerRect(0, x).left() * z.device())) + 1;
                const auto runs = runsDown(image, beside);
                // No staff is drawn here, so steps inside the staff give no runs and no ledger
                // lines.
                ASSERT_EQ(runs.size(), g.LedgerLineYs(s).size());
                QList<int> ledgerRows;
                for (int i = 0; i < runs.size(); ++i) {
                    EXPECT_NEAR(runs[i].first + runs[i].second / 2.0,
                                g.LedgerLineYs(s)[i] * z.device(), 0.5);
                    // Rows inked by ledger lines are collected so the head can be measured without
                    // them.
                    for (int r = 0; r < runs[i].second; ++r)
                        ledgerRows.append(runs[i].first + r);
                }
                // The head fills its box, and nothing is inked outside head and ledger lines.
                const QRect head = devicePixels(g.HeadRect(s, x), z);
                // The head is searched in its box widened by two pixels, skipping ledger rows,
                // because ledger lines reach past the head on both sides.
                const QRect headInk = inkBox(image, head.adjusted(-2, -2, 2, 2), ledgerRows);
                EXPECT_LE(std::abs(headInk.left() - head.left()), 1);
                EXPECT_LE(std::abs(headInk.right() - head.right()), 1);
                // The vertical centre is checked only when no ledger row crosses the head, since
                // skipping those rows would cut part of the head out of the measured box.
                const bool ledgerTouchesHead =
                    std::any_of(ledgerRows.begin(), ledgerRows.end(),
                                [&](int row) { return row >= head.top() && row <= head.bottom(); });
                if (!ledgerTouchesHead) {
                    EXPECT_NEAR(headInk.center().y(), head.center().y(), 1.0);
                }
                // Allowed ink is the head and every ledger rectangle, each grown by a pixel; any
                // ink beyond them fails.
                QRect allowed = head.adjusted(-1, -1, 1, 1);
                for (int row : g.LedgerLineYs(s))
                    allowed |=
                        devicePixels(CStaffGeometry::LedgerRect(row, x), z).adjusted(-1, -1, 1, 1);
                EXPECT_EQ(inkBox(image, image.rect()) | allowed, allowed);
            }
        }
    }
}

TEST(StaffPixels, NotesOutsideTheClefRangeLeaveThePictureAlone)
{
    CNote a5;
    a5.Value(5, 1, 5);
    // Each image must equal plain white paper, meaning no pixel was drawn.
    EXPECT_EQ(noteImage(Clef::Bass, 22, a5, 100, 2), paper());
    CNote e3;
    e3.Value(2, 0, 3);
    EXPECT_EQ(noteImage(Clef::Treble, 22, e3, 100, 2), paper());
}

TEST(StaffPixels, AccidentalsNeverTouchTheirNoteheads)
{
    const int y0 = 32, x = 100;
    const CStaffGeometry g(y0, Clef::Treble);
    for (const Zoom& z : kZooms) {
        for (int s : {-4, -1, 0, 5, 6, 12, 13, 16}) {
            for (int accidental = -2; accidental <= 2; ++accidental) {
                SCOPED_TRACE(testing::Message()
                             << describe(z) << " step " << s << " accidental " << accidental);
                CNote note = g.NoteAtStep(s);
                note.setAccidental(accidental);
                // In mode 2 a mark must exist for every accidental from -2 to 2, including 0.
                const auto mark = g.AccidentalFor(note, x, 2);
                ASSERT_TRUE(mark.has_value());
                // The geometry itself keeps sign and head apart, before any pixel is checked.
                EXPECT_FALSE(mark->box.intersects(g.HeadRect(s, x)));
                const QImage image = noteImage(Clef::Treble, y0, note, x, 2, z);
                // The sign's ink fills its box and ends before the first column of the head's
                // and the ledger lines' ink, with paper between.
                const QRect expected = devicePixels(mark->box, z).adjusted(-1, -1, 1, 1);
                const QRect head = devicePixels(g.HeadRect(s, x), z);
                // The leftmost column of head or ledger line splits the picture: ink left of it is
                // the sign, ink from it on belongs to the note.
                int firstNoteColumn = head.left();
                for (int row : g.LedgerLineYs(s))
                    firstNoteColumn =
                        std::min(firstNoteColumn,
                                 devicePixels(CStaffGeometry::LedgerRect(row, x), z).left());
                const QRect sign = inkBox(image, QRect(0, 0, firstNoteColumn, image.height()));
                const QRect noteInk =
                    inkBox(image, QRect(firstNoteColumn, 0, image.width(), image.height()));
                EXPECT_EQ(sign | expected, expected);
                // Thin tips shade pixels without inking them.
                EXPECT_GE(sign.width(), expected.width() - 4);
                EXPECT_GE(sign.height(), expected.height() - 4);
                // At least one clear column must separate the sign's ink from the note's.
                EXPECT_LT(sign.right(), noteInk.left() - 1);
            }
        }
    }
}

TEST(StaffPixels, DisplayModesDecideWhichSignsAppear)
{
    struct Case {
        int accidental, mode;
        bool signShown;
    };
    // Mode 0 shows no sign, mode 1 shows a sign only for a nonzero accidental, and mode 2 shows
    // one even for accidental 0.
    const Case cases[] = {{0, 1, false}, {0, 2, true},   {1, 0, false}, {1, 1, true},
                          {-2, 1, true}, {-1, 0, false}, {2, 2, true}};
    for (const Case& c : cases) {
        CNote note;
        note.Value(1, c.accidental, 6); // D6, treble
        const QImage image = noteImage(Clef::Treble, 22, note, 100, c.mode);
        // Columns 0 to 98, left of the note at x 100, where only an accidental sign can ink.
        EXPECT_EQ(!inkBox(image, QRect(0, 0, 99, 110)).isNull(), c.signShown)
            << c.accidental << " mode " << c.mode;
    }
}

TEST(StaffPixels, DrawingIsTransparentAndTheWholeNoteIsHollow)
{
    const int y0 = 22, x = 100;
    const CStaffGeometry g(y0, Clef::Treble);
    CNote note = g.NoteAtStep(5);
    note.setAccidental(1);
    // Drawing onto coloured paper shows whether anything paints the background.
    const QImage before = paper({1, 1}, kPaper);
    const QImage after = noteImage(Clef::Treble, y0, note, x, 1, {1, 1}, before);
    const QRect head = g.HeadRect(5, x).toAlignedRect();
    const QRect sign = g.AccidentalFor(note, x, 1)->box.toAlignedRect();
    for (int py = 0; py < after.height(); ++py) {
        for (int px = 0; px < after.width(); ++px) {
            const QPoint p(px, py);
            // Outside the head and sign boxes, each grown by a pixel, every pixel must keep its
            // paper colour.
            if (!head.adjusted(-1, -1, 1, 1).contains(p) &&
                !sign.adjusted(-1, -1, 1, 1).contains(p)) {
                ASSERT_EQ(after.pixel(p), before.pixel(p)) << px << "," << py;
            }
        }
    }
    const int centre = g.HeadCentreY(5);
    const int middle = int(g.HeadRect(5, x).center().x());
    // The head's middle stays paper, so the whole note is hollow, while both its sides are inked.
    EXPECT_EQ(after.pixel(middle, centre), before.pixel(middle, centre));
    EXPECT_TRUE(isInk(after, head.left() + 1, centre));
    EXPECT_TRUE(isInk(after, head.right() - 1, centre));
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

// Every sign of the layout is inked and nothing beyond them.
void expectSignsInked(const QImage& image, const KeySignatureLayout& layout, const Zoom& z)
{
    // Each mark's box must hold some ink, and all ink must lie within the union of the boxes grown
    // by one pixel.
    QRect all;
    for (const AccidentalMark& m : layout.marks) {
        const QRect box = devicePixels(m.box, z);
        EXPECT_FALSE(inkBox(image, box).isNull()) << m.step;
        all |= box.adjusted(-1, -1, 1, 1);
    }
    const QRect ink = inkBox(image, image.rect());
    EXPECT_EQ(ink | all, all);
}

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
    for (const Zoom& z : kZooms) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << describe(z) << " clef " << c.clef);
            CNotation notation;
            notation.InitNotation(nullptr, 22, nullptr, nullptr, c.clef);
            const QImage image = drawn(z, [&](QPainter& p) {
                notation.setPainter(&p);
                // The returned x moves 11 picture units per sign: seven sharps from 60 give 137,
                // and no signs leave 60.
                EXPECT_EQ(notation.DrawKeySignature(c.scale, 60), 60 + 11 * c.scale.letters.size());
            });
            const KeySignatureLayout layout =
                notation.Geometry().KeySignature(c.scale.kind, c.scale.letters, 60);
            ASSERT_EQ(layout.marks.size(), c.scale.letters.size());
            expectSignsInked(image, layout, z);
        }
    }
}

TEST(StaffPixels, SevenSharpsAndSevenFlatsStayInsideTheStaffClearOfTheClef)
{
    const QList<int> sharps{3, 0, 4, 1, 5, 2, 6}, flats{6, 2, 5, 1, 4, 0, 3};
    // A narrow 176-wide picture; seven signs from x 53 end near 53 + 77 = 130.
    const int width = 176;
    for (int clef = 1; clef <= 7; ++clef) {
        for (int kind : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "clef " << clef << " kind " << kind);
            const Zoom z{1, 2};
            const QImage image = drawn(
                z,
                [&](QPainter& p) {
                    CStaffPainter::PaintClef(p, clef, 22);
                    CNotation notation;
                    notation.InitNotation(nullptr, 22, nullptr, nullptr, clef);
                    notation.setPainter(&p);
                    notation.DrawKeySignature(kind, kind == 1 ? sharps : flats, 53);
                },
                paper(z, Qt::white, {width, 110}));
            // Between the clef's last inked column and the first sign's, a clear gap.
            const QRect clefInk =
                inkBox(image, devicePixels(CStaffGeometry(22, clef).ClefBox(), z));
            const QRect signs =
                inkBox(image, QRect(clefInk.right() + 1, 0, image.width(), image.height()));
            // More than two clear device pixels must lie between clef and first sign.
            EXPECT_GT(signs.left(), clefInk.right() + 2);
            EXPECT_LT(signs.right(), image.width() - 1);
            // Nothing cut off at the picture's edges.
            EXPECT_GT(signs.top(), 0);
            EXPECT_LT(signs.bottom(), image.height() - 1);
        }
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
        // The scale must accept these values, or the expected signs below mean nothing.
        ASSERT_TRUE(scale.Value(1, c.tonic, c.accidental, 5));
        CNotation notation;
        notation.InitNotation(nullptr, 22, nullptr, nullptr, c.clef);
        const QImage image = drawn({1, 1}, [&](QPainter& p) {
            notation.setPainter(&p);
            EXPECT_EQ(notation.DrawKeySignature(scale, 60), 60 + 11 * c.notes.size());
        });
        KeySignatureLayout expected;
        for (int i = 0; i < c.notes.size(); ++i) {
            // The expected step of each sign comes from its letter and octave, with the signs
            // placed at 60, 71, 82 as DrawKeySignature steps them.
            const int step = *notation.Geometry().Step(c.notes[i].first, c.notes[i].second);
            expected.marks.append(*notation.Geometry().AccidentalAt(c.sign, step, 60 + 11 * i));
        }
        expectSignsInked(image, expected, {1, 1});
    }
}

TEST(StaffPixels, CustomKeySignatureDrawsOneSignAndMovesTheNote)
{
    QImage image = paper();
    CNotation notation;
    // Here the notation draws straight into its picture, with no painter set.
    notation.InitNotation(&image, 22, nullptr, nullptr, Clef::Treble);
    CNote fSharp;
    fSharp.Value(3, 1, 3);
    // One sign at x 60 returns 71, and the note's octave is changed from 3 to 6 by the call.
    EXPECT_EQ(notation.DrawCustomKeySignature(fSharp, 60), 71);
    EXPECT_EQ(fSharp.Octave(), 6);
    expectSignsInked(image, {{*notation.Geometry().AccidentalAt(1, 2, 60)}, 71}, {1, 1});
    CNote g;
    g.Value(4, 0, 5);
    const QImage before = image;
    // A note with no accidental draws nothing and returns the x it was given.
    EXPECT_EQ(notation.DrawCustomKeySignature(g, 71), 71);
    EXPECT_EQ(image, before);
}

TEST(StaffPixels, AnOpenPainterAndThePictureGiveTheSamePicture)
{
    CNote note;
    note.Value(0, -2, 5);
    // The same note drawn through an open painter and drawn into the notation's own picture must
    // be identical pixel for pixel.
    const QImage printed = noteImage(Clef::Soprano, 27, note, 90, 1);
    QImage viaPicture = paper();
    CNotation notation;
    notation.InitNotation(&viaPicture, 27, nullptr, nullptr, Clef::Soprano);
    notation.DrawNote(note, 90, 1);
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
    int red = 0;
    // Antialiasing leaves few pixels pure red, so two along the bottom line's row are enough.
    for (int x = 100; x < 116; ++x)
        red += image.pixel(x, 22 + 40) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_GE(red, 2);
}

// A staff alone on the default view's 176x110 design, the background a view shows before any note.
QImage staffOnly(int clef, int y0, const Zoom& z, QSize design = {176, 110})
{
    return drawn(
        z, [&](QPainter& p) { CStaffPainter::PaintStaff(p, clef, y0, design.width()); },
        paper(z, Qt::white, design));
}

TEST(StaffPixels, TheStaffViewShowsItsClefsBackgroundAndClearWipesTheNotes)
{
    CStaffView view(nullptr, QSize(176, 110));
    view.InitNotation(32, nullptr, nullptr, Clef::Alto);
    const QImage expected = staffOnly(Clef::Alto, 32, {1, 1});
    // The view's picture is converted to the expected image's format before comparing, and Clear
    // must bring it back to the staff alone.
    EXPECT_EQ(view.Picture().convertToFormat(expected.format()), expected);
    CNote note;
    note.Value(0, 1, 5);
    view.Notation().DrawNote(note, 100, 1);
    EXPECT_NE(view.Picture().convertToFormat(expected.format()), expected);
    view.Clear();
    EXPECT_EQ(view.Picture().convertToFormat(expected.format()), expected);
}

TEST(StaffPixels, ALargerViewShowsTheSameMusicLarger)
{
    struct Case {
        QSize size;
        double ratio;
        Zoom zoom; // what the view should come to
    };
    // The view's zoom comes from the size compared with 176x110: 352x300 still gives scale 2, and
    // the spare 80 rows of height are split above and below.
    const Case cases[] = {
        {{176, 110}, 1, {1, 1}}, {{352, 220}, 1, {2, 1}},
        {{352, 300}, 1, {2, 1}}, // the spare height is shared above and below
        {{176, 110}, 2, {1, 2}}, {{264, 165}, 2, {1.5, 2}},
    };
    CNote cSharp;
    cSharp.Value(0, 1, 5); // on the first ledger line below in treble
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.size.width() << "x" << c.size.height() << " ratio " << c.ratio);
        CStaffView view(nullptr, QSize(176, 110));
        view.resize(c.size);
        view.InitNotation(22, nullptr, nullptr, Clef::Treble);
        view.Notation().DrawNote(cSharp, 100, 1);
        QImage shown((QSizeF(c.size) * c.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(c.ratio);
        QPainter painter(&shown);
        view.Render(painter, QRectF(QPointF(0, 0), QSizeF(c.size)), c.ratio);
        painter.end();
        // The view's picture is the design drawn at the zoom, moved down by the spare height.
        const QImage design = noteImage(Clef::Treble, 22, cSharp, 100, 1, c.zoom,
                                        staffOnly(Clef::Treble, 22, c.zoom));
        // Rows of spare height above the music, in device pixels: (300 - 220) / 2 * 1 = 40 for
        // 352x300, and 0 when the height fits exactly.
        const int top = int((c.size.height() - 110 * c.zoom.scale) / 2 * c.ratio);
        EXPECT_EQ(shown.copy(QRect(QPoint(0, top), design.size())).convertToFormat(design.format()),
                  design.copy(QRect(QPoint(0, 0), design.size())));
        // The staff space from the view's transform, times the ratio, must equal 8 picture units
        // at the zoom's device factor, e.g. 24 at {1.5, 2}.
        EXPECT_DOUBLE_EQ(CStaffGeometry::DeviceSpace(view.StaffTransform().m11(), 1) * c.ratio,
                         8 * c.zoom.device());
    }
}

} // namespace
