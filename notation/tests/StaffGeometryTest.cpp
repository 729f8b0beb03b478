/*
 * Tests CStaffGeometry, which turns staff positions into notes and shapes. A step is half a staff
 * space, 4 picture units, counted downward from y0: head centre = y0 + 4 * step, the top line is
 * step 2 and the bottom line step 10. The tests cover each clef's step-to-note table and its
 * inverse Step, and the band of heights each step owns. They also cover glyph boxes, ledger lines,
 * accidental placement and key-signature layout. Shapes are checked against kSpace and
 * kAccidentalGap rather than fixed numbers, so they follow those constants. The last test checks
 * scaling to whole device pixels per space.
 */
#include "notation/CStaffGeometry.h"

#include <gtest/gtest.h>

namespace {

// Letter numbers 0 to 6, as CNote uses them.
constexpr int C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6;

struct LetterOctave {
    int letter;
    int octave;
};

// The clef table: the notes at s = -4, the top line, the bottom line and s = 16.
struct ClefCase {
    int clef;
    LetterOctave top4, topLine, bottomLine, bottom16;
};

// Octaves are numbered so that the treble staff's bottom line is E5 and its first ledger line
// below is C5.
const ClefCase kClefTable[] = {
    {Clef::Treble, {E, 7}, {F, 6}, {E, 5}, {F, 4}},
    {Clef::Bass, {G, 5}, {A, 4}, {G, 3}, {A, 2}},
    {Clef::Alto, {F, 6}, {G, 5}, {F, 4}, {G, 3}},
    {Clef::Tenor, {D, 6}, {E, 5}, {D, 4}, {E, 3}},
    {Clef::Soprano, {C, 7}, {D, 6}, {C, 5}, {D, 4}},
    {Clef::MezzoSoprano, {A, 6}, {B, 5}, {A, 4}, {B, 3}},
    {Clef::Baritone, {B, 5}, {C, 5}, {B, 3}, {C, 3}},
};

TEST(StaffGeometry, StepTablesFollowTheClefTable)
{
    for (const ClefCase& c : kClefTable) {
        SCOPED_TRACE(c.clef);
        const CStaffGeometry g(22, c.clef);
        const std::pair<int, LetterOctave> anchors[] = {
            {-4, c.top4}, {2, c.topLine}, {10, c.bottomLine}, {16, c.bottom16}};
        for (const auto& [step, lo] : anchors) {
            const CNote n = g.NoteAtStep(step);
            EXPECT_EQ(n.Note(), lo.letter) << "step " << step;
            EXPECT_EQ(n.Octave(), lo.octave) << "step " << step;
            EXPECT_EQ(n.Accidental(), 0);
            // Step must invert NoteAtStep at every anchor.
            EXPECT_EQ(g.Step(lo.letter, lo.octave), step);
        }
    }
}

TEST(StaffGeometry, EachStepUpIsTheNextLetterUpAndTheRangeEndsAtTheThirdLedgerLines)
{
    for (int clef = 1; clef <= 7; ++clef) {
        const CStaffGeometry g(27, clef);
        for (int s = CStaffGeometry::kMinStep; s <= CStaffGeometry::kMaxStep; ++s) {
            const CNote n = g.NoteAtStep(s);
            EXPECT_EQ(g.Step(n), s);
            const CNote sharpened = [&] {
                CNote m = n;
                m.setAccidental(2);
                return m;
            }();
            EXPECT_EQ(g.Step(sharpened), s) << "accidentals do not move a note";
            if (s > CStaffGeometry::kMinStep) {
                // 7 * octave + letter counts letters; a step up, s - 1, must be exactly one letter
                // higher.
                EXPECT_EQ(7 * g.NoteAtStep(s - 1).Octave() + g.NoteAtStep(s - 1).Note(),
                          7 * n.Octave() + n.Note() + 1);
            }
        }
        const CNote highest = g.NoteAtStep(-4), lowest = g.NoteAtStep(16);
        const int hi = 7 * highest.Octave() + highest.Note() + 1;
        const int lo = 7 * lowest.Octave() + lowest.Note() - 1;
        // One letter past either end has no step. Bass, for example, ends at G5, so A5 gives none.
        EXPECT_FALSE(g.Step(hi % 7, hi / 7).has_value());
        EXPECT_FALSE(g.Step(lo % 7, lo / 7).has_value());
    }
    EXPECT_EQ(CStaffGeometry(22, Clef::Bass).Step(G, 5), -4);
    EXPECT_FALSE(CStaffGeometry(22, Clef::Bass).Step(A, 5).has_value());
}

TEST(StaffGeometry, ClefSignsSitOnTheLineOfTheirNote)
{
    struct Case {
        int clef;
        ClefSign sign;
        int step;
        LetterOctave note;
        int nameText;
    };
    const Case cases[] = {
        {Clef::Treble, ClefSign::G, 8, {G, 5}, 1594},
        {Clef::Bass, ClefSign::F, 4, {F, 4}, 1593},
        {Clef::Alto, ClefSign::C, 6, {C, 5}, 1597},
        {Clef::Tenor, ClefSign::C, 4, {C, 5}, 1598},
        {Clef::Soprano, ClefSign::C, 10, {C, 5}, 1595},
        {Clef::MezzoSoprano, ClefSign::C, 8, {C, 5}, 1596},
        {Clef::Baritone, ClefSign::F, 6, {F, 4}, 1599},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStaffGeometry::Sign(c.clef), c.sign);
        EXPECT_EQ(CStaffGeometry::SignStep(c.clef), c.step);
        EXPECT_EQ(CStaffGeometry::NameTextId(c.clef), c.nameText);
        EXPECT_EQ(CStaffGeometry(22, c.clef).Step(c.note.letter, c.note.octave), c.step);
    }
}

TEST(StaffGeometry, HeightsMapToNotesWithTheEndsTakingEverythingBeyond)
{
    struct Case {
        int clef, y0, y;
        LetterOctave note;
    };
    // Each step s owns heights y0 + 4s - 2 to y0 + 4s + 1, and heights past the ends go to step -4
    // or 16. Bass y 84 is y0 + 62, where step 16 (A2) begins; y 5000 and y -900 clamp to the ends.
    const Case cases[] = {
        {Clef::Treble, 22, 71, {C, 5}},   {Clef::Tenor, 22, 7, {D, 6}},
        {Clef::Tenor, 22, 11, {C, 6}},    {Clef::Baritone, 22, 7, {B, 5}},
        {Clef::Baritone, 22, 11, {A, 5}}, {Clef::Bass, 22, 5000, {A, 2}},
        {Clef::Bass, 22, 84, {A, 2}},                                   // y0 + 62
        {Clef::Bass, 22, 83, {B, 2}},                                   // y0 + 61
        {Clef::Bass, 32, -900, {G, 5}},   {Clef::Alto, 27, 13, {E, 6}}, // y0 - 14: still step -3
        {Clef::Alto, 27, 12, {F, 6}}, // y0 - 15: the top of the range
    };
    for (const Case& c : cases) {
        const CNote n = CStaffGeometry(c.y0, c.clef).Note(c.y);
        EXPECT_EQ(n.Note(), c.note.letter) << c.clef << " y " << c.y;
        EXPECT_EQ(n.Octave(), c.note.octave) << c.clef << " y " << c.y;
        EXPECT_EQ(n.Accidental(), 0);
        // Notes read from a height have volume 60 and channel 0.
        EXPECT_EQ(n.Volume(), 60);
        EXPECT_EQ(n.Channel(), 0);
    }
}

TEST(StaffGeometry, EveryStepOwnsFourRowsAroundItsHeadCentre)
{
    const CStaffGeometry g(27, Clef::Treble);
    for (int s = -3; s <= 15; ++s) {
        // The four rows of each interior step: 4s - 2 up to 4s + 1 relative to y0.
        for (int dy = -2; dy <= 1; ++dy)
            EXPECT_EQ(g.StepAt(27 + 4 * s + dy), s) << "step " << s << " dy " << dy;
    }
    // Outside the interior, the top band starts 15 units above y0 and the bottom band 62 units
    // below it.
    EXPECT_EQ(g.StepAt(27 - 15), -4);
    EXPECT_EQ(g.StepAt(27 + 62), 16);
}

TEST(StaffGeometry, GlyphBoxesAreTheEngravingFontsInStaffSpaces)
{
    // Left, right, top and bottom (y down, around the origin) in staff spaces, as the font inks
    // them.
    struct Case {
        MusicGlyph glyph;
        double left, right, top, bottom;
    };
    const Case cases[] = {
        {MusicGlyph::WholeHead, 0, 1.964, -0.544, 0.544},
        {MusicGlyph::Sharp, 0, 1.1, -1.5, 1.5},
        {MusicGlyph::Natural, -0.028, 0.696, -1.528, 1.528},
        {MusicGlyph::Flat, -0.108, 0.8, -1.86, 0.652},
        {MusicGlyph::DoubleFlat, -0.108, 1.448, -1.86, 0.652},
        {MusicGlyph::DoubleSharp, -0.04, 1.04, -0.54, 0.54},
        {MusicGlyph::GClef, 0.008, 2.58, -4.78, 2.54},
        {MusicGlyph::FClef, -0.052, 2.636, -1.052, 2.052},
        {MusicGlyph::CClef, 0, 2.72, -2.0, 2.0},
    };
    constexpr double space = CStaffGeometry::kSpace;
    for (const Case& c : cases) {
        const QRectF box = CStaffGeometry::GlyphBox(c.glyph);
        SCOPED_TRACE(static_cast<int>(c.glyph));
        // Each edge is allowed to differ from the listed value by a hundredth of a staff space.
        EXPECT_NEAR(box.left(), c.left * space, 0.01 * space);
        EXPECT_NEAR(box.right(), c.right * space, 0.01 * space);
        EXPECT_NEAR(box.top(), c.top * space, 0.01 * space);
        EXPECT_NEAR(box.bottom(), c.bottom * space, 0.01 * space);
    }
}

TEST(StaffGeometry, HeadsSitOnTheirStepAndLedgerLinesReachJustBeyondThem)
{
    const CStaffGeometry g(22, Clef::Treble);
    for (int s = CStaffGeometry::kMinStep; s <= CStaffGeometry::kMaxStep; ++s) {
        const QRectF head = g.HeadRect(s, 100);
        // The head centre is at y0 + 4 * step, and its left edge is the x given.
        EXPECT_DOUBLE_EQ(head.center().y(), 22 + 4 * s) << s;
        EXPECT_DOUBLE_EQ(head.left(), 100);
        EXPECT_NEAR(head.height(), CStaffGeometry::kSpace, 1.0) << "a head fills one space";
        for (int row : g.LedgerLineYs(s)) {
            const QRectF ledger = CStaffGeometry::LedgerRect(row, 100);
            EXPECT_DOUBLE_EQ(ledger.center().y(), row);
            // Beyond the head on both sides by a quarter to a third of a space.
            for (double overhang : {head.left() - ledger.left(), ledger.right() - head.right()}) {
                EXPECT_GE(overhang, 0.25 * CStaffGeometry::kSpace);
                EXPECT_LE(overhang, 0.34 * CStaffGeometry::kSpace);
            }
        }
    }
}

// Cases: 300x500 at ratio 1 gives 8 * min(1.70, 4.55) = 13.6, which floors to 13. A 10x10 area
// still gets one device pixel per space, even though the design no longer fits.
TEST(StaffGeometry, TheStaffScalesToWholeDevicePixelsPerSpace)
{
    struct Case {
        QSizeF available;
        double ratio;
        double space; // device pixels per staff space
    };
    const QSizeF design(176, 110);
    const Case cases[] = {
        {{176, 110}, 1, 8},    {{176, 110}, 2, 16}, {{352, 220}, 1, 16},
        {{352, 110}, 1, 8},    {{300, 500}, 1, 13}, {{300, 500}, 2, 27},
        {{176, 110}, 1.5, 12}, {{10, 10}, 1, 1},    {{1200, 700}, 1, 50},
    };
    for (const Case& c : cases) {
        const double scale = CStaffGeometry::ScaleToFit(c.available, design, c.ratio);
        EXPECT_DOUBLE_EQ(CStaffGeometry::DeviceSpace(scale, c.ratio), c.space)
            << c.available.width() << "x" << c.available.height() << " at " << c.ratio;
        // Only the one-pixel floor may overflow; every other scale keeps the whole design inside
        // the area.
        if (c.space > 1) {
            EXPECT_LE(design.width() * scale, c.available.width());
            EXPECT_LE(design.height() * scale, c.available.height());
        }
    }
}

TEST(StaffGeometry, LedgerLinesFollowTheGlyphTable)
{
    struct Case {
        int step;
        QList<int> rows; // relative to y0
    };
    // Rows are relative to y0, and row 0 is the ledger line just above the top line. Steps -1 and
    // 0 both need it, and step 11, the space under the bottom line, needs none.
    const Case cases[] = {
        {-4, {-16, -8, 0}},
        {-3, {-8, 0}},
        {-2, {-8, 0}},
        {-1, {0}},
        {0, {0}},
        {1, {}},
        {2, {}},
        {6, {}},
        {10, {}},
        {11, {}},
        {12, {48}},
        {13, {48}},
        {14, {48, 56}},
        {15, {48, 56}},
        {16, {48, 56, 64}},
    };
    const CStaffGeometry g(32, Clef::Alto);
    for (const Case& c : cases) {
        QList<int> expected;
        for (int r : c.rows)
            expected.append(32 + r);
        EXPECT_EQ(g.LedgerLineYs(c.step), expected) << c.step;
    }
    for (int line = 1; line <= 5; ++line)
        EXPECT_EQ(g.StaffLineY(line), 32 + 8 * line);
}

TEST(StaffGeometry, AccidentalsStandJustLeftOfTheHeadAtItsHeight)
{
    struct Case {
        int letter, accidental, octave, mode;
        bool shown;
    };
    // Treble, y0 = 22, note at x = 100; D6 lies inside the staff, C5 and F4 on ledger lines.
    const Case cases[] = {
        {D, 1, 6, 1, true},  {D, -1, 6, 1, true}, {D, 2, 6, 1, true},  {D, -2, 6, 2, true},
        {D, 0, 6, 2, true},  {D, 0, 6, 1, false}, {D, 1, 6, 0, false}, {F, -1, 4, 1, true},
        {C, 1, 5, 1, true},  {E, -2, 7, 1, true}, {G, 1, 7, 1, false}, // above the range
        {A, 1, 3, 1, false},                                           // below it
    };
    const CStaffGeometry g(22, Clef::Treble);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.letter << " " << c.accidental << " " << c.octave);
        CNote n;
        n.Value(c.letter, c.accidental, c.octave);
        const auto mark = g.AccidentalFor(n, 100, c.mode);
        ASSERT_EQ(mark.has_value(), c.shown);
        if (!mark)
            continue;
        const int step = *g.Step(n);
        EXPECT_EQ(mark->accidental, c.accidental);
        EXPECT_EQ(mark->step, step);
        EXPECT_DOUBLE_EQ(mark->origin.y(), g.HeadCentreY(step));
        // The box is the glyph's own box moved to the mark's origin.
        EXPECT_EQ(mark->box, CStaffGeometry::GlyphBox(CStaffGeometry::AccidentalGlyph(c.accidental))
                                 .translated(mark->origin));
        // Close to the head, never touching it nor its ledger lines.
        const QRectF head = g.HeadRect(step, 100);
        // Whichever is leftmost of the head and its ledger lines; the sign must end before it,
        // within a quarter space of it.
        double clear = head.left();
        for (int row : g.LedgerLineYs(step))
            clear = std::min(clear, CStaffGeometry::LedgerRect(row, 100).left());
        EXPECT_LT(mark->box.right(), clear);
        EXPECT_GE(mark->box.right(), clear - 0.25 * CStaffGeometry::kSpace);
        EXPECT_FALSE(mark->box.intersects(head));
    }
}

TEST(StaffGeometry, KeySignatureOctavesFollowTheClefTable)
{
    // For each clef, the octave of every letter C..B for sharps, then for flats.
    struct Case {
        int clef;
        int sharps[7];
        int flats[7];
    };
    // Example: in treble, sharps A and B fall in octave 5 and the other letters in 6, while flats
    // F to B fall in 5.
    const Case cases[] = {
        {Clef::Treble, {6, 6, 6, 6, 6, 5, 5}, {6, 6, 6, 5, 5, 5, 5}},
        {Clef::Bass, {4, 4, 4, 4, 4, 3, 3}, {4, 4, 4, 3, 3, 3, 3}},
        {Clef::Alto, {5, 5, 5, 5, 5, 4, 4}, {5, 5, 5, 4, 4, 4, 4}},
        {Clef::Tenor, {5, 5, 5, 4, 4, 4, 4}, {5, 5, 5, 4, 4, 4, 4}},
        {Clef::Soprano, {5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5}},
        {Clef::MezzoSoprano, {5, 5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5, 5}},
        {Clef::Baritone, {4, 4, 4, 4, 4, 4, 4}, {4, 4, 4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        const CStaffGeometry g(22, c.clef);
        for (int letter = 0; letter < 7; ++letter) {
            EXPECT_EQ(g.KeySignatureOctave(letter, 1), c.sharps[letter]) << c.clef << " " << letter;
            EXPECT_EQ(g.KeySignatureOctave(letter, -1), c.flats[letter]) << c.clef << " " << letter;
        }
    }
}

TEST(StaffGeometry, KeySignaturesPlaceEachSignOneAltOffsetFurther)
{
    struct Case {
        int clef, kind;
        QList<int> letters;
        QList<LetterOctave> notes;
    };
    // The treble rows match the octave table above, such as F6 for the first sharp and B5 for the
    // first flat.
    const Case cases[] = {
        {Clef::Treble,
         1,
         {F, C, G, D, A, E, B},
         {{F, 6}, {C, 6}, {G, 6}, {D, 6}, {A, 5}, {E, 6}, {B, 5}}},
        {Clef::Treble,
         -1,
         {B, E, A, D, G, C, F},
         {{B, 5}, {E, 6}, {A, 5}, {D, 6}, {G, 5}, {C, 6}, {F, 5}}},
        {Clef::Alto, -1, {B, E, A}, {{B, 4}, {E, 5}, {A, 4}}},
        {Clef::Bass, 1, {F, C}, {{F, 4}, {C, 4}}},
    };
    for (const Case& c : cases) {
        const CStaffGeometry g(22, c.clef);
        const KeySignatureLayout layout = g.KeySignature(c.kind, c.letters, 60);
        // Each sign advances 11 units, and its box ends kAccidentalGap before its own start x.
        EXPECT_EQ(layout.nextX, 60 + 11 * c.letters.size());
        ASSERT_EQ(layout.marks.size(), c.notes.size());
        for (int i = 0; i < c.notes.size(); ++i) {
            const int step = *g.Step(c.notes[i].letter, c.notes[i].octave);
            const AccidentalMark& m = layout.marks[i];
            EXPECT_EQ(m.step, step) << i;
            EXPECT_EQ(m.accidental, c.kind);
            EXPECT_DOUBLE_EQ(m.box.right(), 60 + 11 * i - CStaffGeometry::kAccidentalGap);
            EXPECT_DOUBLE_EQ(m.origin.y(), g.HeadCentreY(step));
        }
    }
    // Kind 0 draws nothing and leaves x unchanged. A fourth argument of 15 sets the advance,
    // giving 60 + 2 * 15 = 90.
    const KeySignatureLayout none = CStaffGeometry().KeySignature(0, {F, C}, 60);
    EXPECT_TRUE(none.marks.isEmpty());
    EXPECT_EQ(none.nextX, 60);
    EXPECT_EQ(CStaffGeometry().KeySignature(1, {F, C}, 60, 15).nextX, 90);
}

TEST(StaffGeometry, CustomKeySignatureMovesTheNoteAndAdvancesByFixedSteps)
{
    struct Case {
        int letter, accidental, octave;
        int newOctave, nextX;
        bool drawn;
    };
    // The note is moved into the clef's key-signature octave, so F sharp 2 becomes F sharp 6 and
    // its sign advances 11, while flats advance 10. Natural, double sharp and double flat draw
    // nothing and change neither octave nor x.
    const Case cases[] = {
        {F, 1, 2, 6, 111, true},  {B, -1, 8, 5, 110, true}, {E, -1, 3, 6, 110, true},
        {G, 0, 3, 3, 100, false}, {G, 2, 3, 3, 100, false}, {G, -2, 3, 3, 100, false},
    };
    const CStaffGeometry g(22, Clef::Treble);
    for (const Case& c : cases) {
        CNote n;
        n.Value(c.letter, c.accidental, c.octave);
        const KeySignatureLayout layout = g.CustomKeySignature(n, 100);
        EXPECT_EQ(n.Octave(), c.newOctave);
        EXPECT_EQ(layout.nextX, c.nextX);
        ASSERT_EQ(layout.marks.size(), c.drawn ? 1 : 0);
        if (c.drawn) {
            EXPECT_DOUBLE_EQ(layout.marks[0].box.right(), 100 - CStaffGeometry::kAccidentalGap);
        }
    }
}

// The windows start their key signatures between these two x positions.
constexpr int kSignatureStarts[] = {53, 68};
// The design width of the staff picture.
constexpr int kStaffWidth = 176;

TEST(StaffGeometry, SevenSharpsAndSevenFlatsFitTheStaffInEveryClef)
{
    const QList<int> sharps{F, C, G, D, A, E, B}, flats{B, E, A, D, G, C, F};
    for (int clef = 1; clef <= 7; ++clef) {
        for (int kind : {1, -1}) {
            for (int start : kSignatureStarts) {
                SCOPED_TRACE(testing::Message()
                             << "clef " << clef << " kind " << kind << " x " << start);
                const CStaffGeometry g(22, clef);
                const KeySignatureLayout layout =
                    g.KeySignature(kind, kind == 1 ? sharps : flats, start);
                ASSERT_EQ(layout.marks.size(), 7);
                const QRectF clefBox = g.ClefBox();
                for (int i = 0; i < 7; ++i) {
                    const AccidentalMark& m = layout.marks[i];
                    // On the staff's own lines and spaces, none on ledger lines.
                    EXPECT_GE(m.step, 1);
                    EXPECT_LE(m.step, 11);
                    // Every sign also clears the clef sign, stays left of the staff's end and does
                    // not overlap its neighbour.
                    EXPECT_FALSE(m.box.intersects(clefBox)) << i;
                    EXPECT_LT(m.box.right(), kStaffWidth);
                    if (i > 0) {
                        EXPECT_FALSE(m.box.intersects(layout.marks[i - 1].box)) << i;
                    }
                }
            }
        }
    }
}

} // namespace
