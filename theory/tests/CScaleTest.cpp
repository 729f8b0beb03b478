/*
 * Checks CScale, which builds a scale of a numbered type on a spelled tonic, against expectations
 * the test works out for itself. Pattern tables of letter steps and semitones are spelled from the
 * tonic by expectedSpelling. The key signature is predicted from the tonic's place on the circle
 * of fifths plus a shift for each type. Each test calls Value first and then reads the result
 * through Notes, Note, the sharp and flat lists and the names, so every query reflects the last
 * Value call. Names are read under a LangScope that fixes the language.
 */
#include "theory/CScale.h"
#include "text/TextTable.h"
#include "theory/CScaleDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Letters are numbered 0 to 6 from C; these values index the tables below and are compared
// directly with what CNote::Note(), Sharp() and Flat() return.
enum Letter { C, D, E, F, G, A, B };

// Semitones above C for each natural letter; with 12 per octave this gives the MIDI-style number
// used in expectedSpelling, e.g. E4 is 12*4+4 = 52, matching C4 at 48 in the first test.
constexpr int kLetterOffsets[7]{0, 2, 4, 5, 7, 9, 11};
// Place of each natural letter's major key on the circle of fifths (sharps positive).
constexpr int kNaturalFifths[7]{0, 2, 4, -1, 1, 3, 5};
// Order in which a signature adds sharps, and below it flats; Sharp(i) and Flat(i) must return the
// i-th entry, so n sharps are always the first n letters of this list.
constexpr int kSharpOrder[7]{F, C, G, D, A, E, B};
constexpr int kFlatOrder[7]{B, E, A, D, G, C, F};

// Each sharp moves a key seven places up the circle and each flat seven places down, e.g. F sharp
// gives -1 + 7 = 6 and B flat gives 5 - 7 = -2; a result outside -7..7 would need more than seven
// accidentals.
int fifthsOf(int letter, int accidental)
{
    return kNaturalFifths[letter] + 7 * accidental;
}

// A scale note relative to the tonic: letter names up and semitones up (negative below).
struct Degree {
    int steps;
    int semitones;
};
using Degrees = std::vector<Degree>;

// Numbers the semitone list by position, so each entry is one letter step above the last; every
// list used here has eight entries, ending on the octave at step 7 and 12 semitones.
Degrees octaveForm(const std::vector<int>& semitones)
{
    Degrees degrees;
    for (int i = 0; i < static_cast<int>(semitones.size()); ++i)
        degrees.push_back({i, semitones[i]});
    return degrees;
}

// Up to the fifth, back to the final, down to the fourth below and back.
Degrees plagalForm(const Degrees& d)
{
    Degrees out;
    for (int i : {0, 1, 2, 3, 4, 3, 2, 1, 0})
        out.push_back(d[i]);
    // Steps 6, 5 and 4 are dropped an octave by subtracting 7 steps and 12 semitones, e.g. the
    // Dorian seventh {6, 10} becomes {-1, -2}, a letter and a whole tone under the final; the
    // input needs at least seven entries and the result has 15.
    for (int i : {6, 5, 4, 5, 6})
        out.push_back({d[i].steps - 7, d[i].semitones - 12});
    out.push_back(d[0]);
    return out;
}

const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11, 12};
const std::vector<int> kNaturalMinor{0, 2, 3, 5, 7, 8, 10, 12};
const std::vector<int> kHarmonicMinor{0, 2, 3, 5, 7, 8, 11, 12};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10, 12};
const std::vector<int> kPhrygian{0, 1, 3, 5, 7, 8, 10, 12};
const std::vector<int> kLydian{0, 2, 4, 6, 7, 9, 11, 12};
const std::vector<int> kMixolydian{0, 2, 4, 5, 7, 9, 10, 12};
const std::vector<int> kLocrian{0, 1, 3, 5, 6, 8, 10, 12};

// Rising melodic minor followed by a natural-minor descent, 15 entries in all: the sixth and
// seventh come back lowered, e.g. step 6 is 11 semitones going up and 10 coming down.
Degrees melodicMinor()
{
    Degrees d = octaveForm({0, 2, 3, 5, 7, 9, 11, 12});
    const Degrees down{{6, 10}, {5, 8}, {4, 7}, {3, 5}, {2, 3}, {1, 2}, {0, 0}};
    d.insert(d.end(), down.begin(), down.end());
    return d;
}

// A diatonic type: its notes, and where its key lies on the circle of fifths relative to the
// tonic: the key of the base major or minor scale, and the major key holding the final notes.
struct DiatonicType {
    int id;
    Degrees degrees;
    int baseShift;
    int keyShift;
};

const std::vector<DiatonicType>& diatonicTypes()
{
    // Circle-of-fifths offsets from the tonic to the related key: A sits at 3 and 3 - 3 = 0 gives
    // C major's empty signature; D Dorian gives 2 - 2 = 0. Ids 5 and 23 to 25 are left out of this
    // list and covered by the symmetric-types test.
    constexpr int major = 0, minor = -3, dorian = -2, phrygian = -4, lydian = 1, mixolydian = -1,
                  locrian = -5;
    // Built once on the first call and then reused; the plagal entries share baseShift and
    // keyShift with their authentic twins, and ids 21 and 22 keep only six pentatonic entries.
    static const std::vector<DiatonicType> types{
        {1, octaveForm(kMajor), major, major},
        {2, octaveForm(kNaturalMinor), minor, minor},
        {3, octaveForm(kHarmonicMinor), minor, minor},
        {4, melodicMinor(), minor, minor},
        {6, octaveForm(kMajor), major, major},
        {7, octaveForm(kDorian), minor, dorian},
        {8, octaveForm(kPhrygian), minor, phrygian},
        {9, octaveForm(kLydian), major, lydian},
        {10, octaveForm(kMixolydian), major, mixolydian},
        {11, octaveForm(kNaturalMinor), minor, minor},
        {12, octaveForm(kLocrian), minor, locrian},
        {13, octaveForm(kDorian), minor, dorian},
        {14, plagalForm(octaveForm(kDorian)), minor, dorian},
        {15, octaveForm(kPhrygian), minor, phrygian},
        {16, plagalForm(octaveForm(kPhrygian)), minor, phrygian},
        {17, octaveForm(kLydian), major, lydian},
        {18, plagalForm(octaveForm(kLydian)), major, lydian},
        {19, octaveForm(kMixolydian), major, mixolydian},
        {20, plagalForm(octaveForm(kMixolydian)), major, mixolydian},
        {21, {{0, 0}, {1, 2}, {2, 4}, {4, 7}, {5, 9}, {7, 12}}, major, major},
        {22, {{0, 0}, {2, 3}, {3, 5}, {4, 7}, {6, 10}, {7, 12}}, minor, minor},
    };
    return types;
}

struct Spelling {
    int letter;
    int accidental;
    int octave;
};

// The letter is the tonic's letter plus the steps, wrapped into 0..6 with carries into the octave,
// and the accidental is what makes the pitch equal the tonic's pitch plus the semitones. For D5
// and the plagal {-2, -3}: letterSum -1 wraps to 6 (B) in octave 4, natural B4 is 59, and 62 - 3 -
// 59 = 0, so B natural.
Spelling expectedSpelling(Spelling tonic, Degree degree)
{
    const int tonicMidi = 12 * tonic.octave + kLetterOffsets[tonic.letter] + tonic.accidental;
    const int letterSum = tonic.letter + degree.steps;
    // The double modulo keeps the negative sums from plagal degrees in range, since % on a
    // negative int gives a negative remainder.
    const int letter = ((letterSum % 7) + 7) % 7;
    // letterSum - letter is always a multiple of 7, so the division is exact and counts the octave
    // boundaries crossed, negative for notes below the tonic.
    const int octave = tonic.octave + (letterSum - letter) / 7;
    const int natural = 12 * octave + kLetterOffsets[letter];
    return {letter, tonicMidi + degree.semitones - natural, octave};
}

// Stops the current test when the 1-based index yields no note, then compares letter, accidental
// and octave separately so a failure shows which part differs.
void expectNote(const CScale& scale, int index, Spelling s, const std::string& where)
{
    const auto note = scale.Note(index);
    ASSERT_NE(note, nullptr) << where;
    EXPECT_EQ(note->Note(), s.letter) << where << " note " << index;
    EXPECT_EQ(note->Accidental(), s.accidental) << where << " note " << index;
    EXPECT_EQ(note->Octave(), s.octave) << where << " note " << index;
}

// An empty optional means no signature and is checked as zero sharps and zero flats; otherwise
// positive counts mean sharps and negative counts flats, e.g. -3 expects KeySignature -1, flats B,
// E, A and no sharps.
void expectSignature(const CScale& scale, std::optional<int> fifths, const std::string& where)
{
    const int n = fifths.value_or(0);
    EXPECT_EQ(scale.KeySignature(), n > 0 ? 1 : (n < 0 ? -1 : 0)) << where;
    ASSERT_EQ(scale.Sharps(), std::max(n, 0)) << where;
    ASSERT_EQ(scale.Flats(), std::max(-n, 0)) << where;
    for (int i = 1; i <= scale.Sharps(); ++i)
        EXPECT_EQ(scale.Sharp(i), kSharpOrder[i - 1]) << where << " sharp " << i;
    for (int i = 1; i <= scale.Flats(); ++i)
        EXPECT_EQ(scale.Flat(i), kFlatOrder[i - 1]) << where << " flat " << i;
}

// Every letter with every accidental from double flat to double sharp, 35 tonics, all in one
// octave.
std::vector<Spelling> allTonics(int octave)
{
    std::vector<Spelling> tonics;
    for (int letter = C; letter <= B; ++letter)
        for (int accidental = -2; accidental <= 2; ++accidental)
            tonics.push_back({letter, accidental, octave});
    return tonics;
}

std::string describe(int id, Spelling t)
{
    return "type " + std::to_string(id) + " on letter " + std::to_string(t.letter) + " acc " +
           std::to_string(t.accidental);
}

// A spelling is awkward when it needs a double accidental or is E sharp, B sharp, C flat or F
// flat.
bool awkward(const CNote& n)
{
    return std::abs(n.Accidental()) == 2 ||
           (n.Accidental() == 1 && (n.Note() == E || n.Note() == B)) ||
           (n.Accidental() == -1 && (n.Note() == C || n.Note() == F));
}

// Installs a language source that returns a fixed value, and passes nullptr to SetLangSource when
// destroyed, so each block reads names in one language.
struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    ~LangScope() { SetLangSource(nullptr); }
};

struct Named {
    Spelling tonic;
    const char* text;
};

} // namespace

// A default scale holds C major from C4, whose tonic has MIDI value 48, with no signature and an
// empty name; Types() reports 25, the id range the later tests use.
TEST(CScale, NewScaleIsCMajorOnOctave4WithID0)
{
    const CScale scale;
    EXPECT_EQ(scale.ID(), 0);
    EXPECT_EQ(scale.Types(), 25);
    ASSERT_EQ(scale.Notes(), 8);
    EXPECT_EQ(scale.Note(1)->MIDIVal(), 48);
    for (int i = 1; i <= 8; ++i)
        expectNote(scale, i, expectedSpelling({C, 0, 4}, octaveForm(kMajor)[i - 1]), "new");
    expectSignature(scale, 0, "new");
    EXPECT_TRUE(scale.Name().isEmpty());
}

// For each diatonic type and each of the 35 tonics, Value must succeed only when both the base key
// and the mode's key need at most seven accidentals. E.g. C sharp Lydian: the base at 7 passes,
// but the Lydian key at 8 fails, so Value returns false while the notes are still built.
TEST(CScale, EveryDiatonicTypeOnEveryTonicFollowsItsPatternAndTheCircleOfFifths)
{
    for (const DiatonicType& type : diatonicTypes()) {
        for (const Spelling tonic : allTonics(4)) {
            const std::string where = describe(type.id, tonic);
            const int fifths = fifthsOf(tonic.letter, tonic.accidental);
            const bool baseOk = std::abs(fifths + type.baseShift) <= 7;
            const bool keyOk = baseOk && std::abs(fifths + type.keyShift) <= 7;

            CScale scale;
            EXPECT_EQ(scale.Value(type.id, tonic.letter, tonic.accidental, tonic.octave), keyOk)
                << where;
            EXPECT_EQ(scale.ID(), type.id) << where;
            // When the key fails the signature must be empty, even though the notes may have been
            // built.
            expectSignature(scale, keyOk ? std::optional(fifths + type.keyShift) : std::nullopt,
                            where);
            // A failing base key leaves no notes at all, so Note(1) must be null.
            if (!baseOk) {
                EXPECT_EQ(scale.Notes(), 0) << where;
                EXPECT_EQ(scale.Note(1), nullptr) << where;
                continue;
            }
            ASSERT_EQ(scale.Notes(), static_cast<int>(type.degrees.size())) << where;
            for (int i = 1; i <= scale.Notes(); ++i) {
                const Spelling s = expectedSpelling(tonic, type.degrees[i - 1]);
                // Checks the test's own expectation: a base key within seven accidentals should
                // spell every degree with at most a double accidental.
                ASSERT_LE(std::abs(s.accidental), 2) << where;
                expectNote(scale, i, s, where);
            }
        }
    }
}

// The four symmetric types carry no key signature, so they are judged by pitch and by avoiding
// awkward inner notes rather than by a fixed letter pattern.
TEST(CScale, SymmetricTypesFollowTheirSemitonesWithPlainInnerSpellingsAndNoSignature)
{
    struct Case {
        int id;
        std::vector<int> semitones;
    };
    const Case cases[] = {
        {5, {0, 2, 4, 6, 8, 10, 12}},
        {23, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {24, {0, 2, 3, 5, 6, 8, 9, 11, 12}},
        {25, {0, 1, 3, 4, 6, 7, 9, 10, 12}},
    };
    for (const Case& c : cases) {
        for (const Spelling tonic : allTonics(4)) {
            const std::string where = describe(c.id, tonic);
            CScale scale;
            // The return value is not predicted in advance; it must agree with whether every
            // note's MIDI value equals the tonic plus the listed semitones.
            const bool built = scale.Value(c.id, tonic.letter, tonic.accidental, tonic.octave);
            EXPECT_EQ(scale.KeySignature(), 0) << where;
            ASSERT_EQ(scale.Notes(), static_cast<int>(c.semitones.size())) << where;
            const int tonicMidi = 12 * 4 + kLetterOffsets[tonic.letter] + tonic.accidental;
            bool soundsRight = true;
            for (int i = 1; i <= scale.Notes(); ++i)
                soundsRight &= scale.Note(i)->MIDIVal() == tonicMidi + c.semitones[i - 1];
            // A build that would need a triple accidental on the way says so instead of
            // handing back wrong pitches.
            EXPECT_EQ(built, soundsRight) << where;
            if (!built) {
                EXPECT_EQ(std::abs(tonic.accidental), 2) << where;
            }
            // From here on only spellings are checked; double-accidental tonics are skipped except
            // for the chromatic type, whose first note must still keep the tonic as given.
            if (std::abs(tonic.accidental) == 2 && c.id != 23)
                continue;
            CNote tonicNote;
            tonicNote.Value(tonic.letter, tonic.accidental, tonic.octave);
            // The half-whole form reaches its tonic from below, re-spelled when awkward.
            if (c.id != 25 || !awkward(tonicNote))
                expectNote(scale, 1, tonic, where);
            // Every chromatic note after the first uses only sharps or naturals and no awkward
            // spelling, the octave note included.
            if (c.id == 23) {
                for (int i = 2; i <= scale.Notes(); ++i) {
                    EXPECT_FALSE(awkward(*scale.Note(i))) << where << " note " << i;
                    EXPECT_GE(scale.Note(i)->Accidental(), 0) << where << " note " << i;
                }
                continue;
            }
            // The closing note repeats the tonic's letter and accidental one octave up, octave 5
            // for a tonic in octave 4.
            expectNote(scale, scale.Notes(), {tonic.letter, tonic.accidental, 5}, where);
            int lastPlain = scale.Notes() - 1;
            if (c.id == 25) {
                // The whole-half form's own octave note stays as spelled, a minor 7th up.
                expectNote(scale, lastPlain, expectedSpelling(tonic, {6, 10}), where);
                --lastPlain;
            }
            // The notes between the tonic and the closing note, or the type-25 seventh, must avoid
            // awkward spellings.
            for (int i = 2; i <= lastPlain; ++i)
                EXPECT_FALSE(awkward(*scale.Note(i))) << where << " note " << i;
        }
    }
}

// Fixed spellings for one tonic each; e.g. the whole-tone scale on C writes F sharp, G sharp, A
// sharp and then jumps to C, so it has seven notes, not eight.
TEST(CScale, WorkedExamplesSpellAsWritten)
{
    struct Case {
        int id;
        Spelling tonic;
        std::vector<Spelling> notes;
    };
    const Case cases[] = {
        {14,
         {D, 0, 5},
         {{D, 0, 5},
          {E, 0, 5},
          {F, 0, 5},
          {G, 0, 5},
          {A, 0, 5},
          {G, 0, 5},
          {F, 0, 5},
          {E, 0, 5},
          {D, 0, 5},
          {C, 0, 5},
          {B, 0, 4},
          {A, 0, 4},
          {B, 0, 4},
          {C, 0, 5},
          {D, 0, 5}}},
        {5,
         {C, 0, 5},
         {{C, 0, 5}, {D, 0, 5}, {E, 0, 5}, {F, 1, 5}, {G, 1, 5}, {A, 1, 5}, {C, 0, 6}}},
        {25,
         {C, 0, 5},
         {{C, 0, 5},
          {D, -1, 5},
          {E, -1, 5},
          {E, 0, 5},
          {F, 1, 5},
          {G, 0, 5},
          {A, 0, 5},
          {B, -1, 5},
          {C, 0, 6}}},
        {24,
         {C, 0, 5},
         {{C, 0, 5},
          {D, 0, 5},
          {E, -1, 5},
          {F, 0, 5},
          {G, -1, 5},
          {A, -1, 5},
          {A, 0, 5},
          {B, 0, 5},
          {C, 0, 6}}},
        {7,
         {D, 0, 5},
         {{D, 0, 5}, {E, 0, 5}, {F, 0, 5}, {G, 0, 5}, {A, 0, 5}, {B, 0, 5}, {C, 0, 6}, {D, 0, 6}}},
    };
    for (const Case& c : cases) {
        const std::string where = describe(c.id, c.tonic);
        CScale scale;
        EXPECT_TRUE(scale.Value(c.id, c.tonic.letter, c.tonic.accidental, c.tonic.octave));
        ASSERT_EQ(scale.Notes(), static_cast<int>(c.notes.size())) << where;
        for (int i = 1; i <= scale.Notes(); ++i)
            expectNote(scale, i, c.notes[i - 1], where);
    }
}

TEST(CScale, KeySignaturesOfTheWorkedExamples)
{
    struct Case {
        int id;
        Spelling tonic;
        bool valid;
        int fifths;
    };
    // C sharp major sits at exactly 7 and C flat major at exactly -7, the limits; D sharp (9), F
    // flat (-8) and C sharp Lydian's key (8) lie beyond them and report no signature. Melodic
    // minor on C takes three flats from its C minor base.
    const Case cases[] = {
        {1, {D, 1, 5}, false, 0},  {1, {C, 1, 5}, true, 7},   {2, {A, 0, 4}, true, 0},
        {3, {A, 0, 4}, true, 0},   {7, {D, 0, 5}, true, 0},   {4, {C, 0, 5}, true, -3},
        {1, {C, -1, 5}, true, -7}, {1, {F, -1, 5}, false, 0}, {9, {C, 1, 5}, false, 0},
    };
    for (const Case& c : cases) {
        const std::string where = describe(c.id, c.tonic);
        CScale scale;
        EXPECT_EQ(scale.Value(c.id, c.tonic.letter, c.tonic.accidental, c.tonic.octave), c.valid)
            << where;
        expectSignature(scale, c.fifths, where);
    }
    // A harmonic minor raises the seventh: A4 plus six steps is G5, and 57 + 11 - 67 = 1 gives the
    // sharp.
    CScale harmonic;
    harmonic.Value(3, A, 0, 4);
    expectNote(harmonic, 7, {G, 1, 5}, "A harmonic minor");
}

TEST(CScale, FailingBaseEmptiesTheNotesWhileAFailingModeKeepsThem)
{
    // D sharp major sits at 9 on the circle, so the base fails and nothing is built, not even a
    // long name.
    CScale major;
    EXPECT_FALSE(major.Value(1, D, 1, 5));
    EXPECT_EQ(major.Notes(), 0);
    EXPECT_EQ(major.Note(1), nullptr);
    EXPECT_TRUE(major.LongName().isEmpty());

    // C sharp major holds; its Lydian needs the key of G sharp.
    CScale lydian;
    EXPECT_FALSE(lydian.Value(9, C, 1, 5));
    EXPECT_EQ(lydian.Notes(), 8);
    expectNote(lydian, 4, {F, 2, 5}, "C# Lydian");

    // A sharp minor holds; its plagal Dorian needs G sharp major and still takes its path.
    CScale plagal;
    EXPECT_FALSE(plagal.Value(14, A, 1, 5));
    EXPECT_EQ(plagal.Notes(), 15);
}

// Ids 0, 26 and -1 make Value return false but are still stored as the ID; the notes and the
// one-sharp signature of the earlier E minor build stay as they were, and the type name becomes
// empty.
TEST(CScale, IdsOutsideTheTypesFailButAreKept)
{
    for (int id : {0, 26, -1}) {
        CScale scale;
        ASSERT_TRUE(scale.Value(2, E, 0, 5));
        EXPECT_FALSE(scale.Value(id, D, 0, 5));
        EXPECT_EQ(scale.ID(), id);
        EXPECT_EQ(scale.Notes(), 8);
        expectNote(scale, 1, {E, 0, 5}, "kept");
        expectSignature(scale, 1, "kept");
        EXPECT_TRUE(scale.Name().isEmpty());
    }
}

// A symmetric type sets KeySignature to 0 but keeps the seven sharps from the earlier C sharp
// major build; the next diatonic build sets the flag again.
TEST(CScale, TypesWithoutSignatureClearTheFlagButKeepTheLists)
{
    for (int id : {5, 23, 24, 25}) {
        CScale scale;
        ASSERT_TRUE(scale.Value(1, C, 1, 5));
        ASSERT_TRUE(scale.Value(id, C, 0, 5));
        EXPECT_EQ(scale.KeySignature(), 0) << id;
        EXPECT_EQ(scale.Sharps(), 7) << id;
        ASSERT_TRUE(scale.Value(1, G, 0, 5));
        EXPECT_EQ(scale.KeySignature(), 1) << id;
    }
}

// Note clamps its index into 1..Notes(), so 0 and -4 give the same pointer as 1 and 99 the same as
// 8; Flat and Sharp return -1 outside their counts, here three flats and no sharps for E flat
// major.
TEST(CScale, IndexedGettersAreOneBasedAndGuarded)
{
    CScale scale;
    ASSERT_TRUE(scale.Value(1, E, -1, 5));
    EXPECT_EQ(scale.Note(0), scale.Note(1));
    EXPECT_EQ(scale.Note(-4), scale.Note(1));
    EXPECT_EQ(scale.Note(99), scale.Note(8));
    EXPECT_NE(scale.Note(1), scale.Note(8));
    EXPECT_EQ(scale.Flat(0), -1);
    EXPECT_EQ(scale.Flat(4), -1);
    EXPECT_EQ(scale.Sharp(1), -1);
}

TEST(CScale, TypeNamesInBothLanguages)
{
    struct Case {
        int id;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {1, "Major", "Mayor"},
        {2, "Minor Natural", "Menor natural"},
        {3, "Minor Harmonic", "Menor armónica"},
        {4, "Minor Melodic", "Menor melódica"},
        {5, "Whole Tones", "Tonos enteros"},
        {6, "Ionian", "Jónica"},
        {7, "Dorian", "Dórica"},
        {8, "Phrygian", "Frigia"},
        {9, "Lydian", "Lidia"},
        {10, "Mixolydian", "Mixolidia"},
        {11, "Aeolian", "Eólica"},
        {12, "Locrian", "Locria"},
        {13, "Gregorian Mode I", "Modo gregoriano I"},
        {14, "Gregorian Mode II", "Modo gregoriano II"},
        {15, "Gregorian Mode III", "Modo gregoriano III"},
        {16, "Gregorian Mode IV", "Modo gregoriano IV"},
        {17, "Gregorian Mode V", "Modo gregoriano V"},
        {18, "Gregorian Mode VI", "Modo gregoriano VI"},
        {19, "Gregorian Mode VII", "Modo gregoriano VII"},
        {20, "Gregorian Mode VIII", "Modo gregoriano VIII"},
        {21, "Pentatonic Major", "Pentatónica mayor"},
        {22, "Pentatonic Minor", "Pentatónica menor"},
        {23, "Chromatic", "Cromática"},
        {24, "Diminished (W-H)", "Disminuida (T-S)"},
        {25, "Diminished (H-W)", "Disminuida (S-T)"},
    };
    // Name() uses the scale's own type, Name(id) names any type, Name(-1) behaves like Name(), and
    // the static TypeName also follows the current language; ids 0, 26 and -2 give empty names.
    const CScale other;
    for (const Case& c : cases) {
        CScale scale;
        scale.Value(c.id, C, 0, 5);
        {
            const LangScope english(Lang::English);
            EXPECT_EQ(scale.Name(), QString::fromUtf8(c.english)) << c.id;
            EXPECT_EQ(other.Name(c.id), QString::fromUtf8(c.english)) << c.id;
        }
        const LangScope spanish(Lang::Spanish);
        EXPECT_EQ(scale.Name(-1), QString::fromUtf8(c.spanish)) << c.id;
        EXPECT_EQ(CScale::TypeName(c.id), QString::fromUtf8(c.spanish)) << c.id;
    }
    for (int id : {0, 26, -2})
        EXPECT_TRUE(other.Name(id).isEmpty()) << id;
}

// LongName joins the tonic's name and the type name; KeyName names the base key instead for types
// 2 to 4, while the modes and Major keep their own type name, in both languages.
TEST(CScale, LongAndKeyNamesPutTheTonicFirst)
{
    struct Case {
        int id;
        Spelling tonic;
        const char* longEn;
        const char* keyEn;
        const char* longEs;
        const char* keyEs;
    };
    const Case cases[] = {
        {7, {D, 0, 5}, "D Dorian", "D Dorian", "re Dórica", "re Dórica"},
        {3, {A, 0, 4}, "A Minor Harmonic", "A Minor", "la Menor armónica", "la Menor"},
        {2, {E, 0, 4}, "E Minor Natural", "E Minor", "mi Menor natural", "mi Menor"},
        {4,
         {C, 1, 4},
         "C sharp Minor Melodic",
         "C sharp Minor",
         "do sostenido Menor melódica",
         "do sostenido Menor"},
        {1, {B, -1, 4}, "B flat Major", "B flat Major", "si bemol Mayor", "si bemol Mayor"},
        {6, {G, 0, 4}, "G Ionian", "G Ionian", "sol Jónica", "sol Jónica"},
        {14,
         {D, 0, 5},
         "D Gregorian Mode II",
         "D Gregorian Mode II",
         "re Modo gregoriano II",
         "re Modo gregoriano II"},
    };
    for (const Case& c : cases) {
        CScale scale;
        ASSERT_TRUE(scale.Value(c.id, c.tonic.letter, c.tonic.accidental, c.tonic.octave));
        {
            const LangScope english(Lang::English);
            EXPECT_EQ(scale.LongName(), QString::fromUtf8(c.longEn));
            EXPECT_EQ(scale.KeyName(), QString::fromUtf8(c.keyEn));
        }
        const LangScope spanish(Lang::Spanish);
        EXPECT_EQ(scale.LongName(), QString::fromUtf8(c.longEs));
        EXPECT_EQ(scale.KeyName(), QString::fromUtf8(c.keyEs));
    }
}

TEST(CScale, RangeMovesTheWholeScaleByOctavesTowardsTheViolatedBound)
{
    struct Case {
        int id;
        int octave;
        int min, max;
        bool result;
        int firstMidi; // the tonic after the move
    };
    // Raising stops once the lowest note reaches min, even if the top then passes max, and
    // lowering stops once the top is within max. Octave 8 against 120..127 rises once to tonic 108
    // and stops there but still returns true. For plagal 14 on C5 the lowest note is G4 (55), so
    // one octave up puts the tonic at 72.
    const Case cases[] = {
        {1, 2, 60, 72, true, 60},    // raised three octaves
        {1, 8, 48, 72, true, 60},    // lowered three octaves
        {1, 4, 60, 65, true, 60},    // raised once, then left above max
        {1, 5, 60, 72, true, 60},    // already inside
        {1, 5, 72, 60, false, 60},   // no range
        {1, 5, 60, 60, false, 60},   // no range
        {1, 8, 120, 127, true, 108}, // the octave tops out at 10
        {14, 5, 60, 84, true, 72},   // the plagal low notes lie a fourth under the final
        {4, 2, 48, 80, true, 48},
    };
    for (const Case& c : cases) {
        CScale scale;
        ASSERT_TRUE(scale.Value(c.id, C, 0, c.octave));
        std::vector<CNote> before;
        for (int i = 1; i <= scale.Notes(); ++i)
            before.push_back(*scale.Note(i));
        EXPECT_EQ(scale.Range(c.min, c.max), c.result) << c.id << " " << c.min << " " << c.max;
        // The tonic's octave change is taken as the shift, and every other note must move by
        // exactly that many octaves with letter and accidental unchanged.
        const int octaves = scale.Note(1)->Octave() - before[0].Octave();
        EXPECT_EQ(scale.Note(1)->MIDIVal(), c.firstMidi) << c.id << " " << c.min;
        for (int i = 1; i <= scale.Notes(); ++i) {
            CNote moved = before[i - 1];
            moved.setOctave(moved.Octave() + octaves);
            EXPECT_EQ(*scale.Note(i), moved) << "note " << i;
        }
    }
    // B sharp major sits at 12 and builds nothing; Range on the empty scale still returns true.
    CScale empty;
    ASSERT_FALSE(empty.Value(1, B, 1, 5));
    EXPECT_TRUE(empty.Range(60, 72));
}

// CScaleDetail starts with ID 0 and stores whatever it is given, including a negative MIDI value.
TEST(CScaleDetail, HoldsTypeAndMidiValue)
{
    CScaleDetail detail;
    EXPECT_EQ(detail.ID(), 0);
    detail.setID(14);
    detail.setMIDIVal(-3);
    EXPECT_EQ(detail.ID(), 14);
    EXPECT_EQ(detail.MIDIVal(), -3);
}
