/*
 * Checks CChord and CChordDetail with gtest against an independent spelling model. kOffsets, Span
 * and neededAccidental predict each chord note's letter, accidental, octave and MIDI value from
 * its distance above the root. The tests cover building every type on every root, inversions,
 * refused builds, names in two languages, respelling and octave range fitting. LangScope fixes the
 * language that name lookups see for as long as it lives.
 */
#include "theory/CChord.h"
#include "text/TextTable.h"
#include "theory/CChordDetail.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Letters are passed to CChord and CNote as note numbers 0..6.
enum Letter { C, D, E, F, G, A, B };
// Semitones of each natural letter above C within one octave.
constexpr int kOffsets[] = {0, 2, 4, 5, 7, 9, 11};

// A chord member as the distance from the root: letter names and semitones.
struct Span {
    int steps;
    int semitones;
};

// Steps count letters above the root and semitones the pitch distance. M9 is 8 steps and 14
// semitones, an octave plus a major 2nd.
constexpr Span R{0, 0}, d3{2, 2}, m3{2, 3}, M3{2, 4}, d5{4, 6}, P5{4, 7}, A5{4, 8}, d7{6, 9},
    m7{6, 10}, M7{6, 11}, m9{8, 13}, M9{8, 14}, A9{8, 15}, P11{10, 17}, A11{10, 18}, m13{12, 20},
    M13{12, 21};

// notes lists the expected chord from root to top. onTheWay notes count only when predicting
// whether a triple accidental is needed.
struct ChordShape {
    int id;
    std::vector<Span> notes;    // root position
    std::vector<Span> onTheWay; // built and then altered or removed
};

// Minor and diminished chords start as major ones, and the "no 3" chords drop a built third.
const std::vector<ChordShape> kShapes = {
    {1, {R, M3, P5}, {}},
    {2, {R, m3, P5}, {M3}},
    {3, {R, M3, A5}, {P5}},
    {4, {R, m3, d5}, {M3, P5}},
    {5, {R, M3, P5, m7}, {}},
    {6, {R, M3, P5, M7}, {}},
    {7, {R, m3, P5, m7}, {M3}},
    {8, {R, m3, d5, d7}, {M3, P5}},
    {9, {R, m3, d5, m7}, {M3, P5}},
    {10, {R, M3, A5, m7}, {P5}},
    {11, {R, M3, d5, m7}, {P5}},
    {12, {R, M3, P5}, {}},
    {13, {R, d3, d5}, {}},
    {14, {R, M3, d5, m7}, {}},
    {15, {R, d3, d5, d7}, {}},
    {16, {R, M3, P5, m7, M9}, {}},
    {17, {R, M3, P5, m7, m9}, {}},
    {18, {R, M3, P5, M7, M9}, {}},
    {19, {R, m3, P5, m7, M9}, {M3}},
    {20, {R, M3, P5, m7, A9}, {}},
    {21, {R, P5, m7, M9, P11}, {M3}},
    {22, {R, M3, P5, m7, M9, A11}, {}},
    {23, {R, P5, m7, m9, P11}, {M3}},
    {24, {R, M3, P5, m7, m9, A11}, {}},
    {25, {R, P5, m7, A9, P11}, {M3}},
    {26, {R, M3, P5, m7, A9, A11}, {}},
    {27, {R, P5, M7, M9, P11}, {M3}},
    {28, {R, M3, P5, M7, M9, A11}, {}},
    {29, {R, m3, P5, m7, M9, P11}, {M3}},
    {30, {R, P5, m7, M9, P11, M13}, {M3}},
    {31, {R, M3, P5, m7, M9, A11, M13}, {}},
    {32, {R, P5, m7, m9, P11, M13}, {M3}},
    {33, {R, M3, P5, m7, m9, A11, M13}, {}},
    {34, {R, M3, P5, m7, m9, m13}, {}},
    {35, {R, M3, P5, m7, A9, A11, M13}, {}},
    {36, {R, P5, M7, M9, P11, M13}, {M3}},
    {37, {R, M3, P5, M7, M9, A11, M13}, {}},
    {38, {R, m3, P5, m7, M9, P11, M13}, {M3}},
};

struct Root {
    int letter;
    int accidental;
    int octave;
};

// The accidental a note at this span above the root needs, whatever its size.
int neededAccidental(Root root, Span span)
{
    const int letter = root.letter + span.steps;
    const int natural = 12 * (letter / 7) + kOffsets[letter % 7];
    return kOffsets[root.letter] + root.accidental + span.semitones - natural;
}

QString spelled(const CNote& n)
{
    // The sign index is the accidental plus 2, so this handles -2..2 only. "x" is the double
    // sharp, giving forms like "Fx6" or "Cbb5".
    static const char* const signs[] = {"bb", "b", "", "#", "x"};
    return QString(QLatin1Char("CDEFGAB"[n.Note()])) + QLatin1String(signs[n.Accidental() + 2]) +
           QString::number(n.Octave());
}

QString spelledNotes(const CChord& chord)
{
    QStringList out;
    for (int i = 1; i <= chord.Notes(); ++i)
        out.append(spelled(*chord.Note(i)));
    return out.join(u' ');
}

std::string str(const QString& s)
{
    return s.toStdString();
}

// Swaps in a language source that always answers lang and removes it on destruction, so each test
// sees a fixed language.
struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    ~LangScope() { SetLangSource(nullptr); }
};

} // namespace

TEST(CChord, NewChordIsCMajorOnMiddleCInRootPosition)
{
    const CChord chord;
    EXPECT_EQ(chord.ID(), 1);
    EXPECT_EQ(chord.Inversion(), 1);
    EXPECT_EQ(chord.Types(), 38);
    // C of octave 5 is the default root. Root() returns the same object as the first note.
    EXPECT_EQ(spelledNotes(chord), "C5 E5 G5");
    EXPECT_EQ(chord.Root(), chord.Note(1));
}

// Covers 38 types on 7 letters with 5 accidentals each (1330 builds), predicting a refusal
// whenever any built note, including notes later altered or removed, needs more than a double
// accidental.
TEST(CChord, EveryTypeOnEverySpelledRootIsSpelledOrRefusedForATripleAccidental)
{
    int built = 0, refused = 0;
    for (const ChordShape& shape : kShapes) {
        for (int letter = C; letter <= B; ++letter) {
            for (int accidental = -2; accidental <= 2; ++accidental) {
                const Root root{letter, accidental, 4};
                bool needsTriple = false;
                for (const auto* spans : {&shape.notes, &shape.onTheWay})
                    for (Span s : *spans)
                        needsTriple = needsTriple || std::abs(neededAccidental(root, s)) > 2;

                CChord chord;
                // A previous type is set first so a refused build can be seen keeping ID 7 instead
                // of taking the new one.
                chord.Value(7, D, 0, 4); // a previous type that a refused build must keep
                const bool ok = chord.Value(shape.id, letter, accidental, 4, 1);
                const std::string what = "type " + std::to_string(shape.id) + " on letter " +
                                         std::to_string(letter) + " acc " +
                                         std::to_string(accidental);
                ASSERT_EQ(ok, !needsTriple) << what;
                if (!ok) {
                    EXPECT_EQ(chord.ID(), 7) << what;
                    ++refused;
                    continue;
                }
                ++built;
                EXPECT_EQ(chord.ID(), shape.id) << what;
                EXPECT_EQ(chord.Inversion(), 1) << what;
                ASSERT_EQ(chord.Notes(), static_cast<int>(shape.notes.size())) << what;
                EXPECT_EQ(chord.Root(), chord.Note(1)) << what;
                // Octave 4 of C is MIDI 48, so B#4 counts as octave 4 by letter but MIDI 60. The
                // expected octave therefore follows the letter count alone: root B plus a 3rd
                // reaches letter 8, octave 5.
                const int rootMidi = 48 + kOffsets[letter] + accidental;
                for (int i = 0; i < chord.Notes(); ++i) {
                    const Span s = shape.notes[i];
                    const CNote& n = *chord.Note(i + 1);
                    const std::string at = what + " note " + std::to_string(i + 1);
                    EXPECT_EQ(n.Note(), (letter + s.steps) % 7) << at;
                    EXPECT_EQ(n.Accidental(), neededAccidental(root, s)) << at;
                    EXPECT_EQ(n.Octave(), 4 + (letter + s.steps) / 7) << at;
                    EXPECT_EQ(n.MIDIVal(), rootMidi + s.semitones) << at;
                }
            }
        }
    }
    // Both outcomes must really occur for the sweep to mean anything.
    EXPECT_GT(built, 1000);
    EXPECT_GT(refused, 100);
}

TEST(CChord, ValueSpellsAndInvertsRepresentativeChords)
{
    struct Case {
        const char* what;
        int id;
        Root root;
        int inversion;
        const char* notes;
        int inversionAfter;
    };
    // inversionAfter is 1 wherever the type lacks the asked inversion or is above 20, since those
    // requests leave the chord in root position.
    const Case cases[] = {
        {"dominant seventh on G", 5, {G, 0, 5}, 1, "G5 B5 D6 F6", 1},
        {"dominant seventh on B sharp", 5, {B, 1, 5}, 1, "B#5 Dx6 Fx6 A#6", 1},
        {"Italian sixth on F sharp", 13, {F, 1, 4}, 1, "F#4 Ab4 C5", 1},
        {"French sixth on D", 14, {D, 0, 4}, 1, "D4 F#4 Ab4 C5", 1},
        {"German sixth on F sharp", 15, {F, 1, 4}, 1, "F#4 Ab4 C5 Eb5", 1},
        {"diminished seventh on C sharp", 8, {C, 1, 4}, 1, "C#4 E4 G4 Bb4", 1},
        {"dominant with b5 on C", 11, {C, 0, 4}, 1, "C4 E4 Gb4 Bb4", 1},
        {"minor 13th on C", 34, {C, 0, 4}, 1, "C4 E4 G4 Bb4 Db5 Ab5", 1},
        {"minor 7th 9th 11th 13th on C", 38, {C, 0, 4}, 1, "C4 Eb4 G4 Bb4 D5 F5 A5", 1},
        {"dominant 11th 13th no 3 on G", 30, {G, 0, 4}, 1, "G4 D5 F5 A5 C6 E6", 1},
        {"major first inversion", 1, {C, 0, 5}, 2, "E5 G5 C6", 2},
        {"minor second inversion", 2, {D, 0, 4}, 3, "A4 D5 F5", 3},
        {"minor seventh third inversion", 7, {D, 0, 4}, 4, "C5 D5 F5 A5", 4},
        {"dominant ninth fourth inversion: root two octaves up",
         16,
         {C, 0, 4},
         5,
         "D5 E5 G5 Bb5 C6",
         5},
        {"triad has no third inversion", 1, {C, 0, 5}, 4, "C5 E5 G5", 1},
        {"seventh has no fourth inversion", 5, {C, 0, 5}, 5, "C5 E5 G5 Bb5", 1},
        {"types above 20 are never inverted", 21, {C, 0, 4}, 2, "C4 G4 Bb4 D5 F5", 1},
        {"nor with a fourth inversion", 37, {C, 0, 4}, 5, "C4 E4 G4 B4 D5 F#5 A5", 1},
    };
    for (const Case& c : cases) {
        CChord chord;
        EXPECT_TRUE(chord.Value(c.id, c.root.letter, c.root.accidental, c.root.octave, c.inversion))
            << c.what;
        EXPECT_EQ(chord.ID(), c.id) << c.what;
        EXPECT_EQ(str(spelledNotes(chord)), c.notes) << c.what;
        EXPECT_EQ(chord.Inversion(), c.inversionAfter) << c.what;
    }
}

TEST(CChord, RefusedBuildKeepsWhatWasBuiltAndTheOldTypeAndStillInverts)
{
    struct Case {
        const char* what;
        int id;
        Root root;
        int inversion;
        const char* notes;
        int inversionAfter;
    };
    // B double sharp plus a major 3rd would need D with three sharps, so the build stops after the
    // root. C double flat reaches a triad before its minor 7th would need a triple flat. ID 9 from
    // the earlier build stays in every case.
    const Case cases[] = {
        {"augmented on B double sharp stops at the third", 3, {B, 2, 5}, 1, "Bx5", 1},
        {"seventh on C double flat stops at the seventh", 5, {C, -2, 5}, 1, "Cbb5 Ebb5 Gbb5", 1},
        {"and the inversion applies to the triad built", 5, {C, -2, 5}, 2, "Ebb5 Gbb5 Cbb6", 2},
    };
    for (const Case& c : cases) {
        CChord chord;
        ASSERT_TRUE(chord.Value(9, E, 0, 4));
        EXPECT_FALSE(
            chord.Value(c.id, c.root.letter, c.root.accidental, c.root.octave, c.inversion))
            << c.what;
        EXPECT_EQ(chord.ID(), 9) << c.what;
        EXPECT_EQ(str(spelledNotes(chord)), c.notes) << c.what;
        EXPECT_EQ(chord.Inversion(), c.inversionAfter) << c.what;
    }
}

TEST(CChord, ValueIgnoresUnknownTypes)
{
    CChord chord;
    ASSERT_TRUE(chord.Value(6, F, 0, 4));
    // IDs 0, 39 and -1 all fall outside 1..38 and leave the previous F chord untouched.
    for (int id : {0, 39, -1}) {
        EXPECT_FALSE(chord.Value(id, C, 0, 5)) << id;
        EXPECT_EQ(chord.ID(), 6);
        EXPECT_EQ(spelledNotes(chord), "F4 A4 C5 E5");
    }
}

TEST(CChord, ReinvertingRebuildsFromTheRaisedRoot)
{
    struct Case {
        int first, second;
        const char* notes;
        int inversionAfter;
    };
    // Raising an inverted C5 major to a second inversion builds from C6, giving G6 C7 E7.
    // Inversions 0 and 6 change nothing.
    const Case cases[] = {
        {2, 3, "G6 C7 E7", 3}, {2, 1, "C6 E6 G6", 1},
        {3, 2, "E6 G6 C7", 2}, {2, 0, "E5 G5 C6", 2}, // out-of-range numbers are ignored
        {2, 6, "E5 G5 C6", 2},
    };
    for (const Case& c : cases) {
        CChord chord;
        ASSERT_TRUE(chord.Value(1, C, 0, 5, c.first));
        chord.setInversion(c.second);
        EXPECT_EQ(str(spelledNotes(chord)), c.notes) << c.first << "->" << c.second;
        EXPECT_EQ(chord.Inversion(), c.inversionAfter) << c.first << "->" << c.second;
    }
}

TEST(CChord, InversionOnAnExtendedChordIsIgnored)
{
    CChord chord;
    ASSERT_TRUE(chord.Value(21, C, 0, 4));
    chord.setInversion(2);
    EXPECT_EQ(chord.Inversion(), 1);
    EXPECT_EQ(spelledNotes(chord), "C4 G4 Bb4 D5 F5");
}

TEST(CChord, NoteIndexIsOneBasedAndClampedAndSharesTheObjects)
{
    CChord chord;
    ASSERT_TRUE(chord.Value(5, G, 0, 4, 2));
    EXPECT_EQ(chord.Notes(), 4);
    EXPECT_EQ(chord.Note(0), chord.Note(1));
    EXPECT_EQ(chord.Note(-3), chord.Note(1));
    EXPECT_EQ(chord.Note(9), chord.Note(4));
    EXPECT_EQ(spelled(*chord.Note(2)), "D5");
    // First inversion of a seventh puts the root object fourth.
    EXPECT_EQ(chord.Root(), chord.Note(4));
    const CChord copy = chord;
    EXPECT_EQ(copy.Note(1), chord.Note(1));
}

TEST(CChord, NamesFollowTheTypeTableInBothLanguages)
{
    struct Row {
        int id;
        int text;
        const char* qualifier;
    };
    const Row rows[] = {
        {1, 1089, ""},          {2, 1093, ""},
        {3, 1021, ""},          {4, 1045, ""},
        {5, 1048, ""},          {6, 1090, ""},
        {7, 1094, ""},          {8, 1044, ""},
        {9, 1069, ""},          {10, 1048, "#5"},
        {11, 1048, "b5"},       {12, 1097, ""},
        {13, 1476, ""},         {14, 1470, ""},
        {15, 1472, ""},         {16, 1485, ""},
        {17, 1496, ""},         {18, 1517, ""},
        {19, 1516, ""},         {20, 1518, ""},
        {21, 1485, "11, no 3"}, {22, 1485, "#11"},
        {23, 1496, "11, no 3"}, {24, 1496, "#11"},
        {25, 1518, "11, no 3"}, {26, 1518, "#11"},
        {27, 1517, "11, no 3"}, {28, 1517, "#11"},
        {29, 1516, "11"},       {30, 1485, "11, 13, no 3"},
        {31, 1485, "#11, 13"},  {32, 1496, "11, 13, no 3"},
        {33, 1496, "#11, 13"},  {34, 1496, "b13"},
        {35, 1518, "#11, 13"},  {36, 1517, "11, 13, no 3"},
        {37, 1517, "#11, 13"},  {38, 1516, "11, 13"},
    };
    for (int lang : {Lang::English, Lang::Spanish}) {
        LangScope scope(lang);
        for (const Row& r : rows) {
            // The expected string is the row's text plus the language value as the RawText id. A
            // qualifier, when present, is appended in parentheses.
            QString expected = RawText(r.text + lang);
            if (*r.qualifier)
                expected += QStringLiteral(" (") + QLatin1String(r.qualifier) + u')';
            EXPECT_EQ(str(CChord::TypeName(r.id)), str(expected)) << r.id << " lang " << lang;
            CChord chord;
            EXPECT_EQ(str(chord.Name(r.id)), str(expected)) << r.id;
        }
    }
}

TEST(CChord, NamesInEnglishReadExactly)
{
    LangScope scope(Lang::English);
    const CChord chord;
    EXPECT_EQ(chord.Name(), "Major");
    EXPECT_EQ(chord.Name(10), "Dominant Seventh (#5)");
    EXPECT_EQ(chord.Name(17), "Dominanth Minor 9th.");
    EXPECT_EQ(chord.Name(30), "Dominant Major 9th. (11, 13, no 3)");
    EXPECT_EQ(chord.Name(34), "Dominanth Minor 9th. (b13)");
    EXPECT_EQ(chord.Name(13), "Italian Augmented Sixth");
    EXPECT_EQ(chord.Name(99), "");
    EXPECT_EQ(chord.Name(0), "");
}

TEST(CChord, InversionNames)
{
    // Indices 0 and 6 fall outside the inversion names and read as empty.
    const char* const english[] = {"", "Root position", "First", "Second", "Third", "Fourth", ""};
    CChord chord;
    {
        LangScope scope(Lang::English);
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(str(chord.InversionName(k)), english[k]) << k;
        ASSERT_TRUE(chord.Value(2, A, 0, 4, 3));
        // With no argument the name follows the chord's own inversion, here 3.
        EXPECT_EQ(chord.InversionName(), "Second");
    }
    LangScope scope(Lang::Spanish);
    const int texts[] = {1116, 1056, 1135, 1153, 1066};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(chord.InversionName(k), RawText(texts[k - 1] + Lang::Spanish)) << k;
}

TEST(CChord, LongNameFindsTheRootInEveryInversion)
{
    LangScope scope(Lang::English);
    const Root roots[] = {{E, -1, 4}, {F, 1, 3}, {B, 0, 4}};
    // Builds that are refused are skipped. The expected name uses the unlowered root note, so it
    // checks that LongName finds the root whichever note is lowest.
    for (const Root& root : roots) {
        for (int id = 1; id <= 20; ++id) {
            for (int inversion = 1; inversion <= 5; ++inversion) {
                CChord chord;
                if (!chord.Value(id, root.letter, root.accidental, root.octave, inversion))
                    continue;
                CNote rootNote;
                rootNote.Value(root.letter, root.accidental, root.octave);
                const QString expected = (rootNote.Name() + u' ' + chord.Name()).toLower();
                EXPECT_EQ(str(chord.LongName()), str(expected)) << id << " inversion " << inversion;
            }
        }
    }
}

TEST(CChord, LongNameExamples)
{
    struct Case {
        int id;
        Root root;
        int inversion;
        const char* english;
    };
    const Case cases[] = {
        {5, {C, 1, 4}, 1, "c sharp dominant seventh"},
        {2, {D, 0, 4}, 3, "d minor"},
        {16, {A, -1, 3}, 5, "a flat dominant major 9th."},
        {31, {G, 0, 3}, 1, "g dominant major 9th. (#11, 13)"},
    };
    for (const Case& c : cases) {
        CChord chord;
        ASSERT_TRUE(
            chord.Value(c.id, c.root.letter, c.root.accidental, c.root.octave, c.inversion));
        LangScope scope(Lang::English);
        EXPECT_EQ(str(chord.LongName()), c.english);
    }
    CChord chord;
    ASSERT_TRUE(chord.Value(2, D, 0, 4, 3));
    LangScope scope(Lang::Spanish);
    EXPECT_EQ(chord.LongName(), (RawText(2450) + u' ' + RawText(2093)).toLower());
}

TEST(CChord, SimplifySpellingRebuildsOnAPlainerLowestNote)
{
    struct Case {
        const char* what;
        int id;
        Root root;
        int inversion;
        const char* notes;
        int inversionAfter;
    };
    // Double accidentals and C flat, F flat, B sharp and E sharp roots are rebuilt on a plainer
    // root by pitch. An inverted augmented chord or diminished seventh comes back in root position
    // on its lowest note.
    const Case cases[] = {
        {"C flat becomes B an octave lower", 1, {C, -1, 4}, 1, "B3 D#4 F#4", 1},
        {"F flat becomes E", 1, {F, -1, 4}, 1, "E4 G#4 B4", 1},
        {"B sharp becomes C an octave higher", 1, {B, 1, 4}, 1, "C5 E5 G5", 1},
        {"E sharp becomes F", 5, {E, 1, 4}, 1, "F4 A4 C5 Eb5", 1},
        {"double flat root respelled from its pitch", 2, {E, -2, 4}, 1, "D4 F4 A4", 1},
        {"double sharp root respelled from its pitch", 1, {F, 2, 4}, 1, "G4 B4 D5", 1},
        {"double sharp over a sharp root: next letter up, flat", 3, {C, 1, 4}, 1, "Db4 F4 A4", 1},
        {"double flat over a flat root: next letter down, sharp", 4, {D, -1, 4}, 1, "C#4 E4 G4", 1},
        {"inverted augmented: root position on the lowest note", 3, {C, 0, 4}, 2, "E4 G#4 B#4", 1},
        {"inverted diminished seventh, then respelled", 8, {C, 0, 4}, 3, "F#4 A4 C5 Eb5", 1},
        {"inverted chord keeps type and inversion on a new root", 1, {C, 1, 4}, 2, "A4 C5 F5", 2},
        {"plain spellings stay", 1, {B, -1, 4}, 1, "Bb4 D5 F5", 1},
        {"sharps without doubles stay", 1, {C, 1, 4}, 1, "C#4 E#4 G#4", 1},
    };
    for (const Case& c : cases) {
        CChord chord;
        ASSERT_TRUE(chord.Value(c.id, c.root.letter, c.root.accidental, c.root.octave, c.inversion))
            << c.what;
        chord.SimplifySpelling();
        EXPECT_EQ(str(spelledNotes(chord)), c.notes) << c.what;
        EXPECT_EQ(chord.ID(), c.id) << c.what;
        EXPECT_EQ(chord.Inversion(), c.inversionAfter) << c.what;
    }
}

TEST(CChord, RangeMovesByOctavesThenSlidesByRebuilding)
{
    struct Case {
        const char* what;
        int id;
        Root root;
        int min, max;
        bool result;
        const char* notes;
    };
    // With dominant 9th on C3, two octaves up gives a top of D6 (74). The chord is then rebuilt
    // lower until its top A#5 is 70, leaving G#4 (56) below min. On C6, lowering once leaves C5
    // (60) under min 62, so it is rebuilt on D5.
    const Case cases[] = {
        {"raised twice", 1, {C, 0, 3}, 60, 72, true, "C5 E5 G5"},
        {"lowered twice", 1, {C, 0, 7}, 60, 72, true, "C5 E5 G5"},
        {"already inside", 1, {C, 0, 5}, 60, 72, true, "C5 E5 G5"},
        {"empty range", 1, {C, 0, 3}, 72, 60, false, "C3 E3 G3"},
        {"raised, then slid down until the top is max",
         16,
         {C, 0, 3},
         60,
         70,
         true,
         "G#4 B#4 D#5 F#5 A#5"},
        {"lowered, then rebuilt on min", 16, {C, 0, 6}, 62, 80, true, "D5 F#5 A5 C6 E6"},
        {"wider than the range still answers true",
         38,
         {C, 0, 3},
         60,
         70,
         true,
         "C#4 E4 G#4 B4 D#5 F#5 A#5"},
    };
    for (const Case& c : cases) {
        CChord chord;
        ASSERT_TRUE(chord.Value(c.id, c.root.letter, c.root.accidental, c.root.octave));
        EXPECT_EQ(chord.Range(c.min, c.max), c.result) << c.what;
        EXPECT_EQ(str(spelledNotes(chord)), c.notes) << c.what;
        EXPECT_EQ(chord.ID(), c.id) << c.what;
    }
}

TEST(CChord, RangeStopsAtTheOctaveLimit)
{
    CChord chord;
    ASSERT_TRUE(chord.Value(1, C, 0, 10));
    // At octave 10 or 0 the chord cannot move, yet Range still answers true and leaves the notes
    // as they were.
    EXPECT_TRUE(chord.Range(200, 210));
    EXPECT_EQ(spelledNotes(chord), "C10 E10 G10");
    ASSERT_TRUE(chord.Value(1, C, 0, 0));
    EXPECT_TRUE(chord.Range(-30, -20));
    EXPECT_EQ(spelledNotes(chord), "C0 E0 G0");
}

TEST(CChordDetail, HoldsWhatItIsGiven)
{
    CChordDetail detail;
    detail.setChord(38);
    detail.setInversion(5);
    // Values go through qint16 untouched, negative ones included.
    detail.setMIDIVal(-4);
    EXPECT_EQ(detail.Chord(), 38);
    EXPECT_EQ(detail.Inversion(), 5);
    EXPECT_EQ(detail.MIDIVal(), -4);
}
