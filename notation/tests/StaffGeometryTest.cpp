#include "notation/CStaffGeometry.h"

#include <gtest/gtest.h>

namespace {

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
                EXPECT_EQ(7 * g.NoteAtStep(s - 1).Octave() + g.NoteAtStep(s - 1).Note(),
                          7 * n.Octave() + n.Note() + 1);
            }
        }
        const CNote highest = g.NoteAtStep(-4), lowest = g.NoteAtStep(16);
        const int hi = 7 * highest.Octave() + highest.Note() + 1;
        const int lo = 7 * lowest.Octave() + lowest.Note() - 1;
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
        EXPECT_EQ(n.Volume(), 60);
        EXPECT_EQ(n.Channel(), 0);
    }
}

TEST(StaffGeometry, EveryStepOwnsFourRowsAroundItsHeadCentre)
{
    const CStaffGeometry g(27, Clef::Treble);
    for (int s = -3; s <= 15; ++s) {
        for (int dy = -2; dy <= 1; ++dy)
            EXPECT_EQ(g.StepAt(27 + 4 * s + dy), s) << "step " << s << " dy " << dy;
    }
    EXPECT_EQ(g.StepAt(27 - 15), -4);
    EXPECT_EQ(g.StepAt(27 + 62), 16);
}

TEST(StaffGeometry, GlyphsHangFromTheirReferenceYExceptTheLowLedgerGlyphs)
{
    struct Case {
        int step, referenceY, glyphTop;
    };
    // y0 = 22
    const Case cases[] = {
        {-4, 4, 4},  {-3, 7, 7},   {-2, 10, 10}, {-1, 14, 14}, {0, 18, 18},  {1, 22, 22},
        {6, 42, 42}, {11, 62, 62}, {12, 66, 66}, {13, 70, 70}, {14, 74, 70}, {16, 82, 70},
    };
    const CStaffGeometry g(22, Clef::Treble);
    for (const Case& c : cases) {
        EXPECT_EQ(g.ReferenceY(c.step), c.referenceY) << c.step;
        EXPECT_EQ(g.GlyphTop(c.step), c.glyphTop) << c.step;
        EXPECT_EQ(g.HeadRect(c.step, 100), QRect(100, 22 + 4 * c.step - 4, 13, 8)) << c.step;
    }
    EXPECT_EQ(g.GlyphTop(*g.Step(C, 5)), 66);
    EXPECT_EQ(g.GlyphTop(*g.Step(F, 4)), 70);
}

TEST(StaffGeometry, LedgerLinesFollowTheGlyphTable)
{
    struct Case {
        int step;
        QList<int> rows; // relative to y0
    };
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

TEST(StaffGeometry, AccidentalsStandLeftOfTheHeadAtTheirOffsets)
{
    struct Case {
        int letter, accidental, octave, mode, altOffset;
        bool shown;
        QPoint topLeft;
    };
    // Treble, y0 = 22, note at x = 100. D6 is step 4 (reference y 34), F4 step 16 (reference 82).
    const Case cases[] = {
        {D, 1, 6, 1, 11, true, {89, 27}},
        {D, -1, 6, 1, 11, true, {89, 22}},
        {D, 2, 6, 1, 11, true, {87, 34}},
        {D, -2, 6, 2, 11, true, {83, 22}},
        {D, 0, 6, 2, 11, true, {89, 27}},
        {D, 0, 6, 1, 11, false, {}},
        {D, 1, 6, 0, 11, false, {}},
        {D, 1, 6, 1, 14, true, {86, 27}},
        {F, -1, 4, 1, 11, true, {89, 70}},
        {A, 1, 3, 1, 11, false, {}}, // below the range: nothing at all
    };
    const CStaffGeometry g(22, Clef::Treble);
    for (const Case& c : cases) {
        CNote n;
        n.Value(c.letter, c.accidental, c.octave);
        const auto mark = g.AccidentalFor(n, 100, c.mode, c.altOffset);
        ASSERT_EQ(mark.has_value(), c.shown) << c.letter << " " << c.accidental;
        if (mark) {
            EXPECT_EQ(mark->topLeft, c.topLeft) << c.letter << " " << c.accidental;
            EXPECT_EQ(mark->accidental, c.accidental);
            // Every sign ends left of the ledger lines of its head.
            EXPECT_LT(mark->topLeft.x() + CStaffGeometry::AccidentalSize(c.accidental).width(),
                      CStaffGeometry::LedgerLeft(100));
        }
    }
}

TEST(StaffGeometry, AccidentalBoxesHaveTheirGlyphSizes)
{
    EXPECT_EQ(CStaffGeometry::AccidentalSize(1), QSize(6, 23));
    EXPECT_EQ(CStaffGeometry::AccidentalSize(-1), QSize(7, 22));
    EXPECT_EQ(CStaffGeometry::AccidentalSize(0), QSize(5, 22));
    EXPECT_EQ(CStaffGeometry::AccidentalSize(2), QSize(8, 8));
    EXPECT_EQ(CStaffGeometry::AccidentalSize(-2), QSize(13, 22));
}

TEST(StaffGeometry, KeySignatureOctavesFollowTheClefTable)
{
    // For each clef, the octave of every letter C..B for sharps, then for flats.
    struct Case {
        int clef;
        int sharps[7];
        int flats[7];
    };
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
        EXPECT_EQ(layout.nextX, 60 + 11 * c.letters.size());
        ASSERT_EQ(layout.marks.size(), c.notes.size());
        for (int i = 0; i < c.notes.size(); ++i) {
            const int step = *g.Step(c.notes[i].letter, c.notes[i].octave);
            const AccidentalMark& m = layout.marks[i];
            EXPECT_EQ(m.step, step) << i;
            EXPECT_EQ(m.accidental, c.kind);
            EXPECT_EQ(m.topLeft, QPoint(49 + 11 * i, g.ReferenceY(step) - (c.kind == 1 ? 7 : 12)));
        }
    }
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
    const Case cases[] = {
        {F, 1, 2, 6, 111, true},  {B, -1, 8, 5, 110, true}, {E, -1, 3, 6, 110, true},
        {G, 0, 3, 3, 100, false}, {G, 2, 3, 3, 100, false}, {G, -2, 3, 3, 100, false},
    };
    const CStaffGeometry g(22, Clef::Treble);
    for (const Case& c : cases) {
        CNote n;
        n.Value(c.letter, c.accidental, c.octave);
        const KeySignatureLayout layout = g.CustomKeySignature(n, 100, 20);
        EXPECT_EQ(n.Octave(), c.newOctave);
        EXPECT_EQ(layout.nextX, c.nextX);
        ASSERT_EQ(layout.marks.size(), c.drawn ? 1 : 0);
        if (c.drawn) {
            EXPECT_EQ(layout.marks[0].topLeft.x(), 80);
        }
    }
}

} // namespace
