/*
 * Exercises CInterval, which holds two shared CNote pointers and derives a type id, direction,
 * semitone span and octave count from their spellings and pitches. Helpers build notes from
 * letter, accidental and octave triples, where middle C is {C, 0, 5} at MIDI 60, and LangScope
 * fixes the text language for the name tests. The cases cover identification, building Note2 from
 * Note1 with Value, inversion, respelling, octave correction with Range, and English, compound and
 * Spanish names. Type ids run 1 to 26 in the order of the English names list, so 6 is a major 3rd
 * and 26 a diminished 2nd.
 */
#include "theory/CInterval.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Enumerators are the letter numbers that Note() reports, C as 0 up to B as 6.
enum Letter { C, D, E, F, G, A, B };

struct Spelling {
    int letter;
    int accidental;
    int octave;
};

// Returned as a shared pointer so the interval can hold the very object the test keeps, and tests
// can compare pointers for identity.
std::shared_ptr<CNote> note(Spelling s)
{
    auto n = std::make_shared<CNote>();
    n->Value(s.letter, s.accidental, s.octave);
    return n;
}

// Note1 is a and Note2 is b, so direction is read from a towards b.
CInterval pair(Spelling a, Spelling b)
{
    return CInterval(note(a), note(b));
}

void expectNote(const CNote& n, Spelling s, int midi, const std::string& where)
{
    EXPECT_EQ(n.Note(), s.letter) << where;
    EXPECT_EQ(n.Accidental(), s.accidental) << where;
    EXPECT_EQ(n.Octave(), s.octave) << where;
    EXPECT_EQ(n.MIDIVal(), midi) << where;
}

// Installs a language source returning lang for the scope's lifetime; the destructor passes
// nullptr so later checks see the default language again, which the English expectation after the
// Spanish block relies on.
struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    ~LangScope() { SetLangSource(nullptr); }
};

} // namespace

TEST(CInterval, NewIntervalHasTwoSeparateMiddleCsAndIsValid)
{
    // A default interval owns two distinct note objects, both middle C, and counts as valid
    // although the pair is a unison.
    const CInterval i;
    ASSERT_TRUE(i.Note1() && i.Note2());
    EXPECT_NE(i.Note1(), i.Note2());
    EXPECT_EQ(i.Note1()->MIDIVal(), 60);
    EXPECT_EQ(i.Note2()->MIDIVal(), 60);
    EXPECT_TRUE(i.Valid());
    // 26 matches the ids 1 to 26 that Name accepts below.
    EXPECT_EQ(i.Types(), 26);
}

TEST(CInterval, SettingANoteSharesTheObject)
{
    CInterval i;
    auto mine = note({E, 0, 5});
    i.setNote2(mine);
    EXPECT_EQ(i.Note2(), mine);
    // The interval reads the shared note live: C5 to G5 is 7 semitones, id 12, a perfect 5th.
    mine->setMIDIVal(67);
    EXPECT_EQ(i.ID(), 12);
    // A null pointer is ignored and the previous Note2 stays.
    i.setNote2(nullptr);
    EXPECT_EQ(i.Note2(), mine);
}

TEST(CInterval, IdentifiesPairsWithDirectionAndSize)
{
    struct Case {
        const char* what;
        Spelling n1, n2;
        int id, direction, semitones, octaves;
    };
    // Direction is 1 up, -1 down and 1 for equal pitches; semitones are the absolute span and
    // octaves the span divided by 12, so C5 to E7 is 60 to 88, 28 semitones, 2 octaves. B#4 and C5
    // both sound 60 yet read as id 26, while spellings two letters apart with no named type give
    // -1.
    const Case cases[] = {
        {"C-C", {C, 0, 5}, {C, 0, 5}, 1, 1, 0, 0},
        {"C-C#", {C, 0, 5}, {C, 1, 5}, 25, 1, 1, 0},
        {"B#-C", {B, 1, 4}, {C, 0, 5}, 26, 1, 0, 0},
        {"C-B#", {C, 0, 5}, {B, 1, 4}, 26, 1, 0, 0},
        {"E#-F in one octave", {E, 1, 5}, {F, 0, 5}, 26, 1, 0, 0},
        {"F-E# in one octave", {F, 0, 5}, {E, 1, 5}, 26, 1, 0, 0},
        {"C-Dbb in one octave", {C, 0, 5}, {D, -2, 5}, 26, 1, 0, 0},
        {"B#-Dbb' two letters apart", {B, 1, 4}, {D, -2, 5}, -1, 1, 0, 0},
        {"Cx-Ebb two letters apart", {C, 2, 5}, {E, -2, 5}, -1, 1, 0, 0},
        {"C-C'", {C, 0, 5}, {C, 0, 6}, 22, 1, 12, 1},
        {"C-C#'", {C, 0, 5}, {C, 1, 6}, 24, 1, 13, 1},
        {"C-Cb'", {C, 0, 5}, {C, -1, 6}, 23, 1, 11, 0},
        {"C-E'", {C, 0, 5}, {E, 0, 6}, 6, 1, 16, 1},
        {"C-Eb'", {C, 0, 5}, {E, -1, 6}, 5, 1, 15, 1},
        {"C-Db'", {C, 0, 5}, {D, -1, 6}, 2, 1, 13, 1},
        {"C-D' major 9th", {C, 0, 5}, {D, 0, 6}, 3, 1, 14, 1},
        {"C-E'' two octaves", {C, 0, 5}, {E, 0, 7}, 6, 1, 28, 2},
        {"E down to C", {E, 0, 5}, {C, 0, 5}, 6, -1, 4, 0},
        {"E' down to C", {E, 0, 6}, {C, 0, 5}, 6, -1, 16, 1},
        {"C-E", {C, 0, 5}, {E, 0, 5}, 6, 1, 4, 0},
        {"B-C' across the octave", {B, 0, 4}, {C, 0, 5}, 2, 1, 1, 0},
        {"C-B#' augmented 7th", {C, 0, 5}, {B, 1, 5}, 21, 1, 12, 1},
        {"C-Fx unrecognised", {C, 0, 5}, {F, 2, 5}, -1, 1, 7, 0},
        {"C-Ex' unrecognised", {C, 0, 5}, {E, 2, 6}, -1, 1, 18, 1},
    };
    for (const Case& c : cases) {
        const CInterval i = pair(c.n1, c.n2);
        EXPECT_EQ(i.ID(), c.id) << c.what;
        EXPECT_EQ(i.Direction(), c.direction) << c.what;
        EXPECT_EQ(i.Semitones(), c.semitones) << c.what;
        EXPECT_EQ(i.Octaves(), c.octaves) << c.what;
    }
}

TEST(CInterval, EveryBuiltIntervalIsIdentifiedAgainEvenAcrossOctaves)
{
    // Builds ids 2 to 25 in both directions from natural, sharp and flat starts and reads each
    // back, so Value and ID must agree on every type they share.
    for (int id = 2; id <= 25; ++id) {
        for (int direction : {1, -1}) {
            for (Spelling start : {Spelling{C, 0, 5}, Spelling{F, 1, 4}, Spelling{B, -1, 5}}) {
                CInterval i(note(start), std::make_shared<CNote>());
                const std::string what = "id " + std::to_string(id) + " dir " +
                                         std::to_string(direction) + " from " +
                                         std::to_string(start.letter);
                ASSERT_TRUE(i.Value(id, direction)) << what;
                EXPECT_EQ(i.ID(), id) << what;
                // A unison widened by an octave reads as the octave it became.
                if (id == 25)
                    continue;
                // Moving Note2 one more octave outward makes a compound interval that must still
                // report the simple id, e.g. C5 up a major 3rd gives E5, moved to E6, still id 6.
                i.Note2()->setOctave(i.Note2()->Octave() + direction);
                EXPECT_EQ(i.ID(), id) << what << " compound";
            }
        }
    }
}

TEST(CInterval, ValueBuildsNote2FromNote1)
{
    struct Case {
        const char* what;
        Spelling n1;
        int id, direction;
        bool valid;
        Spelling n2;
        int midi;
    };
    // Note2 starts as D#2 and is overwritten. B##5 (73) up an augmented 2nd needs 76 on C, a
    // triple sharp, so the accidental clamps to 2, giving 74, and Value reports false. Ids 1 and
    // 26 are refused, leaving Note2 spelled as Note1, Gb5 at 66.
    const Case cases[] = {
        {"major 3rd down from C", {C, 0, 5}, 6, -1, true, {A, -1, 4}, 56},
        {"major 3rd up from C", {C, 0, 5}, 6, 1, true, {E, 0, 5}, 64},
        {"augmented 2nd on B double sharp", {B, 2, 5}, 4, 1, false, {C, 2, 6}, 74},
        {"unison is never built", {G, -1, 5}, 1, 1, false, {G, -1, 5}, 66},
        {"diminished 2nd is never built", {G, -1, 5}, 26, -1, false, {G, -1, 5}, 66},
    };
    for (const Case& c : cases) {
        CInterval i = pair(c.n1, {D, 1, 2});
        const auto note2 = i.Note2();
        EXPECT_EQ(i.Value(c.id, c.direction), c.valid) << c.what;
        EXPECT_EQ(i.Valid(), c.valid) << c.what;
        // Value rewrites the existing Note2 object; its pointer must not change.
        EXPECT_EQ(i.Note2(), note2) << c.what;
        expectNote(*i.Note2(), c.n2, c.midi, c.what);
    }
}

TEST(CInterval, ValueCopiesVolumeAndChannelAndValidFollowsTheLastBuild)
{
    CInterval i;
    // A major 2nd above B##5 would need a triple sharp, so this build fails.
    i.Note1()->Value(B, 2, 5, 90, 3);
    EXPECT_FALSE(i.Value(3, 1));
    // Volume and channel reach Note2 even though the build failed.
    EXPECT_EQ(i.Note2()->Volume(), 90);
    EXPECT_EQ(i.Note2()->Channel(), 3);
    i.Note1()->setAccidental(0);
    // With Note1 back to B natural the same build succeeds, and Valid now reports true, so Valid
    // reflects only the latest Value call.
    EXPECT_TRUE(i.Value(3, 1));
    EXPECT_TRUE(i.Valid());
}

TEST(CInterval, InvertSwapsTheNotesAndRaisesTheNewUpperOne)
{
    CInterval i = pair({C, 0, 5}, {E, 0, 5});
    const auto c = i.Note1();
    const auto e = i.Note2();
    // The pointers swap and the new Note2 rises an octave: C5-E5 becomes E5-C6, 64 to 72, a minor
    // 6th, id 16.
    i.Invert();
    EXPECT_EQ(i.Note1(), e);
    EXPECT_EQ(i.Note2(), c);
    expectNote(*i.Note1(), {E, 0, 5}, 64, "note1");
    expectNote(*i.Note2(), {C, 0, 6}, 72, "note2");
    EXPECT_EQ(i.ID(), 16);
}

TEST(CInterval, SimplifySpellingReplacesEachUncommonTypeByItsSoundAlike)
{
    // Each row maps an uncommon id to the same-size id it becomes, e.g. 4, an augmented 2nd, to 5,
    // a minor 3rd, both 3 semitones.
    const int table[][2] = {{4, 5},   {7, 9},   {8, 3},   {11, 6}, {13, 16},
                            {17, 19}, {20, 15}, {21, 22}, {23, 18}};
    for (const auto& row : table) {
        for (int direction : {1, -1}) {
            CInterval i(note({C, 0, 5}), std::make_shared<CNote>());
            ASSERT_TRUE(i.Value(row[0], direction));
            const int semitones = i.Semitones();
            i.SimplifySpelling();
            const std::string what = std::to_string(row[0]) + " dir " + std::to_string(direction);
            EXPECT_EQ(i.ID(), row[1]) << what;
            EXPECT_EQ(i.Semitones(), semitones) << what;
            EXPECT_EQ(i.Direction(), direction) << what;
            EXPECT_TRUE(i.Valid()) << what;
            expectNote(*i.Note1(), {C, 0, 5}, 60, what);
        }
    }
}

TEST(CInterval, SimplifySpellingKeepsCommonAndOtherTypes)
{
    // None of these ids is on the left of the table above, so simplifying must leave the id and
    // Note2's spelling as built.
    for (int id : {2, 3, 5, 6, 9, 10, 12, 14, 15, 16, 18, 19, 22, 24, 25}) {
        CInterval i(note({D, 0, 5}), std::make_shared<CNote>());
        ASSERT_TRUE(i.Value(id, 1));
        const CNote before = *i.Note2();
        i.SimplifySpelling();
        EXPECT_EQ(i.ID(), id) << id;
        EXPECT_EQ(*i.Note2(), before) << id;
    }
}

TEST(CInterval, SimplifySpellingRespellsAwkwardNotes)
{
    struct Case {
        const char* what;
        Spelling n1, n2;
        Spelling expected1, expected2;
        int midi1, midi2, id;
    };
    // Note1 takes a plain spelling and Note2 follows, keeping sound and direction: Cb5-Eb5 (59,
    // 63) becomes B4-D#5, still a major 3rd. A single sharp or flat is also respelled when the
    // other note is a double accidental, as D#5-F##5 turning into Eb5-G5 shows.
    const Case cases[] = {
        {"C flat", {C, -1, 5}, {E, -1, 5}, {B, 0, 4}, {D, 1, 5}, 59, 63, 6},
        {"F flat", {F, -1, 5}, {A, -1, 5}, {E, 0, 5}, {G, 1, 5}, 64, 68, 6},
        {"B sharp", {B, 1, 4}, {D, 1, 5}, {C, 0, 5}, {E, -1, 5}, 60, 63, 5},
        {"E sharp", {E, 1, 5}, {G, 1, 5}, {F, 0, 5}, {A, -1, 5}, 65, 68, 5},
        {"double sharp below", {C, 2, 5}, {E, 2, 5}, {D, 0, 5}, {F, 1, 5}, 62, 66, 6},
        {"double flat below", {E, -2, 5}, {G, -2, 5}, {D, 0, 5}, {F, 0, 5}, 62, 65, 5},
        {"sharp under double sharp", {D, 1, 5}, {F, 2, 5}, {E, -1, 5}, {G, 0, 5}, 63, 67, 6},
        {"flat under double flat", {G, -1, 5}, {B, -2, 5}, {F, 1, 5}, {A, 0, 5}, 66, 69, 5},
        {"flat above double flat, downward",
         {G, -1, 5},
         {E, -2, 5},
         {F, 1, 5},
         {D, 0, 5},
         66,
         62,
         6},
        {"sharp above double sharp, downward",
         {A, 1, 5},
         {F, 2, 5},
         {B, -1, 5},
         {G, 0, 5},
         70,
         67,
         5},
    };
    for (const Case& c : cases) {
        CInterval i = pair(c.n1, c.n2);
        const int direction = i.Direction();
        i.SimplifySpelling();
        expectNote(*i.Note1(), c.expected1, c.midi1, c.what);
        expectNote(*i.Note2(), c.expected2, c.midi2, c.what);
        EXPECT_EQ(i.ID(), c.id) << c.what;
        EXPECT_EQ(i.Direction(), direction) << c.what;
    }
}

TEST(CInterval, SimplifySpellingOfAnUnrecognisedPairKeepsBothPitches)
{
    // C double sharp up to G flat has no interval type; rebuilding from -1 would lose Note2.
    CInterval i = pair({C, 2, 5}, {G, -1, 5});
    // -1 means no type matches this pair.
    ASSERT_EQ(i.ID(), -1);
    i.SimplifySpelling();
    expectNote(*i.Note1(), {D, 0, 5}, 62, "re-spelled Note1");
    expectNote(*i.Note2(), {G, -1, 5}, 66, "untouched Note2");
}

TEST(CInterval, SimplifySpellingResetsVolumeAndChannelOnlyWhenRespellingNote1)
{
    // E#5 is respelled to F5, and the new Note1 carries volume 60 and channel 0 instead of the
    // values set here.
    CInterval i = pair({E, 1, 5}, {G, 1, 5});
    i.Note1()->setVolume(100);
    i.Note1()->setChannel(4);
    i.SimplifySpelling();
    EXPECT_EQ(i.Note1()->Volume(), 60);
    EXPECT_EQ(i.Note1()->Channel(), 0);

    // A natural is not respelled, so its volume survives.
    CInterval plain = pair({E, 0, 5}, {G, 0, 5});
    plain.Note1()->setVolume(100);
    plain.SimplifySpelling();
    EXPECT_EQ(plain.Note1()->Volume(), 100);
}

TEST(CInterval, RangeCorrectsAtMostTwice)
{
    struct Case {
        const char* what;
        Spelling n1, n2;
        int min, max;
        bool ok;
        Spelling expected1, expected2;
        int midi1, midi2;
    };
    // Both notes move by whole octaves. C3-E3 at 36 and 40 needs two raises to reach 60, and that
    // second raise reports false although it lands inside, while a single raise into 48..72
    // reports true. An empty range or the narrow 48-52 pair against 49..51 stays put; the wide
    // 48-88 pair ends at 60-64. Eb7 (87) dropped into 40..80 comes back as D#6 at 75.
    const Case cases[] = {
        {"raised twice and gives up",
         {C, 0, 3},
         {E, 0, 3},
         60,
         72,
         false,
         {C, 0, 5},
         {E, 0, 5},
         60,
         64},
        {"raised once", {C, 0, 3}, {E, 0, 3}, 48, 72, true, {C, 0, 4}, {E, 0, 4}, 48, 52},
        {"already inside", {C, 0, 5}, {E, 0, 5}, 48, 72, true, {C, 0, 5}, {E, 0, 5}, 60, 64},
        {"empty range", {C, 0, 3}, {E, 0, 3}, 60, 60, false, {C, 0, 3}, {E, 0, 3}, 36, 40},
        {"narrow pair sticking out both ways",
         {C, 0, 4},
         {E, 0, 4},
         49,
         51,
         false,
         {C, 0, 4},
         {E, 0, 4},
         48,
         52},
        {"wide pair sticking out both ways",
         {C, 0, 4},
         {E, 0, 6},
         50,
         70,
         false,
         {C, 0, 5},
         {E, 0, 5},
         60,
         64},
        {"wide pair too high, respelled",
         {C, 0, 5},
         {E, -1, 7},
         40,
         80,
         true,
         {C, 0, 5},
         {D, 1, 6},
         60,
         75},
        {"wide pair too low, downward",
         {E, -1, 7},
         {C, 0, 3},
         40,
         90,
         true,
         {E, -1, 7},
         {C, 0, 4},
         87,
         48},
        {"narrow pair too high", {C, 0, 7}, {E, 0, 7}, 40, 80, true, {C, 0, 6}, {E, 0, 6}, 72, 76},
    };
    for (const Case& c : cases) {
        CInterval i = pair(c.n1, c.n2);
        EXPECT_EQ(i.Range(c.min, c.max), c.ok) << c.what;
        expectNote(*i.Note1(), c.expected1, c.midi1, c.what);
        expectNote(*i.Note2(), c.expected2, c.midi2, c.what);
    }
}

TEST(CInterval, RangeStartsAfreshAfterGivingUp)
{
    // The raise count does not carry over: after C1-E1 gives up against 60..72, the pair at octave
    // 3 (36) needs one raise to 48 and succeeds.
    CInterval i = pair({C, 0, 1}, {E, 0, 1});
    EXPECT_FALSE(i.Range(60, 72));
    i.Note1()->setOctave(3);
    i.Note2()->setOctave(3);
    EXPECT_TRUE(i.Range(48, 72));
    EXPECT_EQ(i.Note1()->MIDIVal(), 48);
}

TEST(CInterval, RangeMovesANoteSharedByBothEndsOnce)
{
    const auto shared = note({G, 0, 3});
    // Both ends are one object, so the single raise from G3 (43) to G4 (55) must not be applied
    // twice.
    CInterval i(shared, shared);
    EXPECT_TRUE(i.Range(48, 60));
    EXPECT_EQ(shared->MIDIVal(), 55);
}

TEST(CInterval, EnglishNamesOfEveryType)
{
    const LangScope lang(Lang::English);
    // Entry k-1 is the English name of id k; ids outside 1..26 give the fallback text.
    const char* names[] = {
        "unison",         "minor 2nd.",      "major 2nd.",      "augmented 2nd.",
        "minor 3rd.",     "major 3rd.",      "augmented 3rd.",  "diminished 3rd.",
        "perfect 4th.",   "augmented 4th.",  "diminished 4th.", "perfect 5th.",
        "augmented 5th.", "diminished 5th.", "major 6th.",      "minor 6th.",
        "augmented 6th.", "major 7th.",      "minor 7th.",      "diminished 7th.",
        "augmented 7th.", "perfect 8ve.",    "diminished 8ve.", "augmented 8ve.",
        "Chromatic",      "diminished 2nd.",
    };
    const CInterval i;
    for (int id = 1; id <= 26; ++id)
        EXPECT_EQ(i.Name(id), QString::fromUtf8(names[id - 1])) << id;
    for (int id : {0, 27, -2, 1000})
        EXPECT_EQ(i.Name(id), QStringLiteral("unknown interval")) << id;
}

TEST(CInterval, CompoundNamesOnlyPastTheOctave)
{
    const LangScope lang(Lang::English);
    struct Case {
        Spelling n1, n2;
        int id;
        const char* name;
    };
    // An id of -1 names the pair's own type; any other id is named instead. These cases show a
    // compound suffix only once the span passes 12 semitones: C5-E6 and C5-E7 both read major
    // 10th, C5-C6 named as id 6 gets none while C5-C#6 does. Augmented 3rd, major 7th and
    // augmented 8ve gain none here, and id 0 gives the fallback.
    const Case cases[] = {
        {{C, 0, 5}, {E, 0, 6}, -1, "major 3rd. (major 10th)"},
        {{C, 0, 5}, {E, 0, 7}, -1, "major 3rd. (major 10th)"},
        {{E, 0, 6}, {C, 0, 5}, -1, "major 3rd. (major 10th)"},
        {{C, 0, 5}, {E, 0, 5}, -1, "major 3rd."},
        {{C, 0, 5}, {D, -1, 6}, -1, "minor 2nd. (minor 9th)"},
        {{C, 0, 5}, {D, 0, 6}, -1, "major 2nd. (major 9th.)"},
        {{C, 0, 5}, {D, 1, 6}, -1, "augmented 2nd. (augmented 9th)"},
        {{C, 0, 5}, {E, -1, 6}, -1, "minor 3rd. (minor 10th.)"},
        {{C, 0, 5}, {F, 0, 6}, -1, "perfect 4th. (perfect 11th.)"},
        {{C, 0, 5}, {F, 1, 6}, -1, "augmented 4th. (augmented 11th)"},
        {{C, 0, 5}, {G, 0, 6}, -1, "perfect 5th. (perfect 12th)"},
        {{C, 0, 5}, {G, 1, 6}, -1, "augmented 5th. (augmented 12th)"},
        {{C, 0, 5}, {G, -1, 6}, -1, "diminished 5th. (diminished 12th.)"},
        {{C, 0, 5}, {A, 0, 6}, -1, "major 6th. (major 13th)"},
        {{C, 0, 5}, {A, -1, 6}, -1, "minor 6th. (minor 13th.)"},
        {{C, 0, 5}, {E, 1, 6}, -1, "augmented 3rd."},
        {{C, 0, 5}, {B, 0, 6}, -1, "major 7th."},
        {{C, 0, 5}, {C, 0, 6}, -1, "perfect 8ve."},
        {{C, 0, 5}, {C, 1, 6}, -1, "augmented 8ve."},
        {{C, 0, 5}, {F, 2, 5}, -1, "unknown interval"},
        {{C, 0, 5}, {E, 0, 6}, 12, "perfect 5th. (perfect 12th)"},
        {{C, 0, 5}, {C, 0, 6}, 6, "major 3rd."},
        {{C, 0, 5}, {C, 1, 6}, 6, "major 3rd. (major 10th)"},
        {{C, 0, 5}, {E, 0, 6}, 0, "unknown interval"},
    };
    for (const Case& c : cases) {
        const CInterval i = pair(c.n1, c.n2);
        EXPECT_EQ(i.Name(c.id), QString::fromUtf8(c.name)) << c.name;
    }
}

TEST(CInterval, NamesFollowTheCurrentLanguage)
{
    // The compound form joins the simple name and the compound name with " (" and ")".
    const CInterval tenth = pair({C, 0, 5}, {E, 0, 6});
    const CInterval third = pair({C, 0, 5}, {E, 0, 5});
    {
        const LangScope lang(Lang::Spanish);
        EXPECT_EQ(tenth.Name(), RawText(2482) + QStringLiteral(" (") + RawText(2608) + u')');
        EXPECT_EQ(third.Name(), RawText(2482));
        EXPECT_EQ(third.Name(0), RawText(2515));
    }
    // Once the scope ends, names are English again.
    EXPECT_EQ(tenth.Name(), QStringLiteral("major 3rd. (major 10th)"));
    // Each id used in the Spanish block is 1000 above one checked here; the loop requires the
    // higher text to exist and differ from the lower, so the Spanish expectations cannot pass on
    // identical strings.
    for (int id : {1482, 1608, 1515}) {
        EXPECT_FALSE(RawText(id + 1000).isEmpty()) << id;
        EXPECT_NE(RawText(id + 1000), RawText(id)) << id;
    }
}
