/*
 * Tests the model behind the harmonic-function exercises. MakeFunctionQuestion turns a scale type,
 * tonic, family and degree into the key, degree, label and chord actually asked. The file also
 * covers FunctionRules' tonic respelling and degree adjustment, FunctionTables' chord lookup,
 * FunctionScaleLabel and the random CFunctionQuestionPlan. Notes are handled as text: note()
 * parses names into CNotes at octave 5 and spell() prints them back, so expected chords read as
 * letter names from the bass up. kCases pairs inputs with answers worked out by hand, while other
 * tests sweep whole input ranges to check that a valid key and chord come back.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/CFunctionQuestionPlan.h"
#include "exercises/functions/FunctionQuestion.h"
#include "exercises/functions/FunctionRules.h"
#include "exercises/functions/FunctionTables.h"
#include "generate/CRandomSource.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace HarmonicFamilies;
using namespace FunctionScales;

// Letter order used as note numbers: C is 0 and B is 6.
constexpr char kLetters[] = "CDEFGAB";

// "F#", "Bbb", "Gx": a letter and its accidental signs, or with the octave when asked.
QString spell(const CNote& n, bool octave = false)
{
    // Indexed by accidental plus two, so -2 gives "bb", 0 gives no sign and 2 gives "x"; the table
    // covers accidentals from -2 to 2.
    static const char* const signs[] = {"bb", "b", "", "#", "x"};
    // The note number indexes kLetters, so note 6 with accidental -1 spells "Bb".
    QString s = QLatin1Char(kLetters[n.Note()]) + QLatin1String(signs[n.Accidental() + 2]);
    // With octave on, C in octave 6 prints "C6", which is how the register test reads its chords.
    return octave ? s + QString::number(n.Octave()) : s;
}

// Same parser as in the identification tests: each sign after the letter adds one for '#', two for
// 'x' and takes one away for anything else, and the note goes in octave 5.
CNote note(const char* text)
{
    const QString t = QLatin1String(text);
    int accidental = 0;
    for (const QChar c : t.mid(1))
        accidental += c == u'#' ? 1 : c == u'x' ? 2 : -1;
    CNote n;
    n.Value(int(QLatin1String(kLetters).indexOf(t[0])), accidental, 5);
    return n;
}

// Chord notes are numbered from 1 to Notes() from the bass up, so V/V in C major prints "D F# A
// C".
QString chordNotes(const FunctionQuestion& q, bool octave = false)
{
    QStringList out;
    for (int i = 1; i <= q.chord.Notes(); ++i)
        out << spell(*q.chord.Note(i), octave);
    return out.join(u' ');
}

class FunctionModel : public ::testing::Test {
protected:
    // Every test here starts in English, and the scale-label test switches language per row
    // itself.
    void SetUp() override { SetLangSource([] { return Lang::English; }); }
    void TearDown() override { SetLangSource(nullptr); }
};

// One row of kCases: the first six fields are handed to MakeFunctionQuestion, and the rest are
// what the question must contain.
struct Case {
    int scaleType;
    const char* tonic;
    int family;
    int degree;
    // limitKey and identification go in as the options pair {limitKey, identification}; with the
    // limit on, the key must end with fewer than five sharps and fewer than five flats.
    bool limitKey;
    bool identification;
    // Expected, written from harmony.
    int askedScale;
    // The tonic the question ends in, which may be a respelling of the one given, e.g. Gb natural
    // minor is asked as F#.
    const char* askedTonic;
    // The degree after adjustment, e.g. SecondaryDominants degrees 4 and 5 in C major both expect
    // 2.
    int askedDegree;
    // A TextId, mostly written as a family's first label plus the degree less one, e.g.
    // TriadIDegree + 6 for degree 7.
    int labelId;
    // The chord spelled from the bass up without octaves, as chordNotes prints it.
    const char* notes;
};

// Chords read off the keys by hand: inversions as a player spells them from the bass up.
const Case kCases[] = {
    // C major
    {Major, "C", Triads, 1, false, false, Major, "C", 1, TextId::TriadIDegree, "C E G"},
    {Major, "C", Triads, 7, false, false, Major, "C", 7, TextId::TriadIDegree + 6, "B D F"},
    {Major, "C", Sevenths, 1, false, false, Major, "C", 1, TextId::SeventhIDegree, "C E G B"},
    {Major, "C", Sevenths, 5, false, false, Major, "C", 5, TextId::SeventhIDegree + 4, "G B D F"},
    {Major, "C", Sevenths, 7, false, false, Major, "C", 7, TextId::SeventhIDegree + 6, "B D F A"},
    {Major, "C", SecondaryDominants, 2, false, false, Major, "C", 2,
     TextId::SecondaryDominantOfTheVDegree, "D F# A C"},
    {Major, "C", SecondaryDominants, 1, false, false, Major, "C", 1,
     TextId::SecondaryDominantOfTheIVDegree, "C E G Bb"},
    {Major, "C", SecondaryDominants, 6, false, false, Major, "C", 6,
     TextId::SecondaryDominantOfTheIIDegree, "A C# E G"},
    {Major, "C", SecondaryDominants, 7, false, false, Major, "C", 7,
     TextId::SecondaryDominantOfTheIIIDegree, "B D# F# A"},
    // V/I and the leading note's dominant are asked as V/V.
    {Major, "C", SecondaryDominants, 4, false, false, Major, "C", 2,
     TextId::SecondaryDominantOfTheVDegree, "D F# A C"},
    {Major, "C", SecondaryDominants, 5, false, false, Major, "C", 2,
     TextId::SecondaryDominantOfTheVDegree, "D F# A C"},
    {Major, "C", SecondaryDiminishedSevenths, 5, false, false, Major, "C", 5,
     TextId::SecondaryDiminished7thOfTheV, "F# A C Eb"},
    {Major, "C", SecondaryDiminishedSevenths, 2, false, false, Major, "C", 2,
     TextId::SecondaryDiminished7thOfTheII, "C# E G Bb"},
    {Major, "C", SecondaryDiminishedSevenths, 1, false, false, Major, "C", 5,
     TextId::SecondaryDiminished7thOfTheV, "F# A C Eb"},
    {Major, "C", SecondaryDiminishedSevenths, 7, false, false, Major, "C", 5,
     TextId::SecondaryDiminished7thOfTheV, "F# A C Eb"},
    {Major, "C", AugmentedSixths, 1, false, false, Major, "C", 1,
     TextId::ItalianSixth1stInversion, "Ab C F#"},
    {Major, "C", AugmentedSixths, 3, false, false, Major, "C", 3,
     TextId::FrenchSixth2ndInversion, "Ab C D F#"},
    {Major, "C", AugmentedSixths, 6, false, false, Major, "C", 6,
     TextId::GermanSixth1stInversion, "Ab C Eb F#"},
    {Major, "C", NeapolitanSixth, 4, false, false, Major, "C", 4,
     TextId::NeapolitanSixth1stInversion, "F Ab Db"},
    // A natural minor
    {NaturalMinor, "A", Triads, 3, false, false, NaturalMinor, "A", 3, TextId::TriadIDegree + 2,
     "C E G"},
    {NaturalMinor, "A", Triads, 2, false, false, NaturalMinor, "A", 2, TextId::TriadIDegree + 1,
     "B D F"},
    {NaturalMinor, "A", Sevenths, 7, false, false, NaturalMinor, "A", 7,
     TextId::SeventhIDegree + 6, "G B D F"},
    {NaturalMinor, "A", Sevenths, 2, false, false, NaturalMinor, "A", 2,
     TextId::SeventhIDegree + 1, "B D F A"},
    {NaturalMinor, "A", SecondaryDominants, 4, false, false, NaturalMinor, "A", 4,
     TextId::SecondaryDominantOfTheVIIDegree, "D F# A C"},
    {NaturalMinor, "A", SecondaryDominants, 5, false, false, NaturalMinor, "A", 2,
     TextId::SecondaryDominantOfTheVDegree, "B D# F# A"},
    {NaturalMinor, "A", SecondaryDominants, 6, false, false, NaturalMinor, "A", 2,
     TextId::SecondaryDominantOfTheVDegree, "B D# F# A"},
    {NaturalMinor, "A", SecondaryDiminishedSevenths, 1, false, false, NaturalMinor, "A", 5,
     TextId::SecondaryDiminished7thOfTheV, "D# F# A C"},
    {NaturalMinor, "A", SecondaryDiminishedSevenths, 2, false, false, NaturalMinor, "A", 5,
     TextId::SecondaryDiminished7thOfTheV, "D# F# A C"},
    {NaturalMinor, "A", SecondaryDiminishedSevenths, 4, false, false, NaturalMinor, "A", 4,
     TextId::SecondaryDiminished7thOfTheIV, "C# E G Bb"},
    {NaturalMinor, "A", AugmentedSixths, 2, false, false, NaturalMinor, "A", 2,
     TextId::ItalianSixth1stInversion, "F A D#"},
    {NaturalMinor, "A", AugmentedSixths, 4, false, false, NaturalMinor, "A", 4,
     TextId::FrenchSixth2ndInversion, "F A B D#"},
    {NaturalMinor, "A", AugmentedSixths, 5, false, false, NaturalMinor, "A", 5,
     TextId::GermanSixth1stInversion, "F A C D#"},
    {NaturalMinor, "A", NeapolitanSixth, 1, false, false, NaturalMinor, "A", 1,
     TextId::NeapolitanSixth1stInversion, "D F Bb"},
    // A harmonic minor: sevenths on I and III are asked in A major; secondary functions in the
    // natural minor.
    {HarmonicMinor, "A", Triads, 3, false, false, HarmonicMinor, "A", 3,
     TextId::TriadIDegree + 2, "C E G#"},
    {HarmonicMinor, "A", Triads, 7, false, false, HarmonicMinor, "A", 7,
     TextId::TriadIDegree + 6, "G# B D"},
    {HarmonicMinor, "A", Sevenths, 7, false, false, HarmonicMinor, "A", 7,
     TextId::SeventhIDegree + 6, "G# B D F"},
    {HarmonicMinor, "A", Sevenths, 5, false, false, HarmonicMinor, "A", 5,
     TextId::SeventhIDegree + 4, "E G# B D"},
    {HarmonicMinor, "A", Sevenths, 1, false, false, Major, "A", 1, TextId::SeventhIDegree,
     "A C# E G#"},
    {HarmonicMinor, "A", Sevenths, 3, false, false, Major, "A", 3, TextId::SeventhIDegree + 2,
     "C# E G# B"},
    {HarmonicMinor, "A", SecondaryDominants, 2, false, false, NaturalMinor, "A", 2,
     TextId::SecondaryDominantOfTheVDegree, "B D# F# A"},
    {HarmonicMinor, "A", SecondaryDiminishedSevenths, 7, false, false, NaturalMinor, "A", 7,
     TextId::SecondaryDiminished7thOfTheVII, "F# A C Eb"},
    {HarmonicMinor, "A", AugmentedSixths, 7, false, false, HarmonicMinor, "A", 7,
     TextId::ItalianSixth1stInversion, "F A D#"},
    {HarmonicMinor, "E", NeapolitanSixth, 6, false, false, HarmonicMinor, "E", 6,
     TextId::NeapolitanSixth1stInversion, "A C F"},
    // A melodic minor
    {MelodicMinor, "A", Triads, 6, false, false, MelodicMinor, "A", 6, TextId::TriadIDegree + 5,
     "F# A C"},
    {MelodicMinor, "A", Triads, 4, false, false, MelodicMinor, "A", 4, TextId::TriadIDegree + 3,
     "D F# A"},
    {MelodicMinor, "A", Sevenths, 4, false, false, MelodicMinor, "A", 4,
     TextId::SeventhIDegree + 3, "D F# A C"},
    {MelodicMinor, "A", Sevenths, 6, false, false, MelodicMinor, "A", 6,
     TextId::SeventhIDegree + 5, "F# A C E"},
    {MelodicMinor, "A", Sevenths, 2, false, false, MelodicMinor, "A", 2,
     TextId::SeventhIDegree + 1, "B D F# A"},
    {MelodicMinor, "A", SecondaryDominants, 4, false, false, NaturalMinor, "A", 4,
     TextId::SecondaryDominantOfTheVIIDegree, "D F# A C"},
    {MelodicMinor, "D", AugmentedSixths, 5, false, false, MelodicMinor, "D", 5,
     TextId::GermanSixth1stInversion, "Bb D F G#"},
    // Identification asks in the major key what its key signature could not tell apart.
    {MelodicMinor, "A", Sevenths, 4, false, true, Major, "A", 4, TextId::SeventhIDegree + 3,
     "D F# A C#"},
    {NaturalMinor, "A", Sevenths, 7, false, true, Major, "A", 7, TextId::SeventhIDegree + 6,
     "G# B D F#"},
    {NaturalMinor, "A", SecondaryDominants, 7, false, true, Major, "A", 7,
     TextId::SecondaryDominantOfTheIIIDegree, "G# B# D# F#"},
    {MelodicMinor, "A", SecondaryDominants, 4, false, true, NaturalMinor, "A", 4,
     TextId::SecondaryDominantOfTheVIIDegree, "D F# A C"},
    // Keys with double accidentals in their chords.
    {Major, "C#", SecondaryDominants, 3, false, false, Major, "C#", 3,
     TextId::SecondaryDominantOfTheVIDegree, "E# Gx B# D#"},
    {Major, "C#", AugmentedSixths, 5, false, false, Major, "C#", 5,
     TextId::GermanSixth1stInversion, "A C# E Fx"},
    {HarmonicMinor, "G#", Triads, 7, false, false, HarmonicMinor, "G#", 7,
     TextId::TriadIDegree + 6, "Fx A# C#"},
    {HarmonicMinor, "D#", Triads, 3, false, false, HarmonicMinor, "D#", 3,
     TextId::TriadIDegree + 2, "F# A# Cx"},
    {MelodicMinor, "A#", Sevenths, 6, false, false, MelodicMinor, "A#", 6,
     TextId::SeventhIDegree + 5, "Fx A# C# E#"},
    {Major, "Gb", AugmentedSixths, 6, false, false, Major, "Gb", 6,
     TextId::GermanSixth1stInversion, "Ebb Gb Bbb C"},
    {Major, "Cb", AugmentedSixths, 3, false, false, Major, "Cb", 3,
     TextId::FrenchSixth2ndInversion, "Abb Cb Db F"},
    {NaturalMinor, "Eb", NeapolitanSixth, 2, false, false, NaturalMinor, "Eb", 2,
     TextId::NeapolitanSixth1stInversion, "Ab Cb Fb"},
    {NaturalMinor, "Ab", SecondaryDiminishedSevenths, 6, false, false, NaturalMinor, "Ab", 6,
     TextId::SecondaryDiminished7thOfTheVI, "Eb Gb Bbb Dbb"},
    // Tonics respelled as their keys are written.
    {NaturalMinor, "Gb", Triads, 1, false, false, NaturalMinor, "F#", 1, TextId::TriadIDegree,
     "F# A C#"},
    {Major, "D#", Triads, 1, false, false, Major, "Eb", 1, TextId::TriadIDegree, "Eb G Bb"},
    {Major, "Fb", Triads, 5, false, false, Major, "E", 5, TextId::TriadIDegree + 4, "B D# F#"},
    {HarmonicMinor, "Db", Triads, 5, false, false, HarmonicMinor, "C#", 5,
     TextId::TriadIDegree + 4, "G# B# D#"},
    // A key beyond seven accidentals is built on the natural.
    {Major, "Bbb", Triads, 1, false, false, Major, "B", 1, TextId::TriadIDegree, "B D# F#"},
    {HarmonicMinor, "D#", Sevenths, 1, false, false, Major, "D", 1, TextId::SeventhIDegree,
     "D F# A C#"},
    // The key limit: five or more accidentals move the tonic.
    {Major, "C#", Triads, 1, true, false, Major, "C", 1, TextId::TriadIDegree, "C E G"},
    {Major, "B", Triads, 1, true, false, Major, "Bb", 1, TextId::TriadIDegree, "Bb D F"},
    {Major, "Db", NeapolitanSixth, 2, true, false, Major, "D", 2,
     TextId::NeapolitanSixth1stInversion, "G Bb Eb"},
    {NaturalMinor, "G#", Triads, 5, true, false, NaturalMinor, "G", 5, TextId::TriadIDegree + 4,
     "D F A"},
    {NaturalMinor, "Eb", Triads, 1, true, false, NaturalMinor, "E", 1, TextId::TriadIDegree,
     "E G B"},
    {Major, "Ab", Triads, 1, true, false, Major, "Ab", 1, TextId::TriadIDegree, "Ab C Eb"},
    {Major, "Bbb", Triads, 1, true, false, Major, "Bb", 1, TextId::TriadIDegree, "Bb D F"},
    {Major, "Cb", SecondaryDiminishedSevenths, 4, false, false, Major, "Cb", 4,
     TextId::SecondaryDiminished7thOfTheIV, "Eb Gb Bbb Dbb"},
    // A diminished seventh on D double sharp cannot be spelled (F double sharp, A sharp, C sharp
    // come through a triple sharp): VII/III of C sharp major and VII/V of A sharp minor move to
    // the natural tonic.
    {Major, "C#", SecondaryDiminishedSevenths, 3, false, false, Major, "C", 3,
     TextId::SecondaryDiminished7thOfTheIII, "D# F# A C"},
    {HarmonicMinor, "A#", SecondaryDiminishedSevenths, 1, false, false, NaturalMinor, "A", 5,
     TextId::SecondaryDiminished7thOfTheV, "D# F# A C"},
};

} // namespace

// Each field is compared separately, so a failure shows which part of the question is off, and the
// message names the input row.
TEST_F(FunctionModel, EveryFamilyInEveryScaleTypeGivesTheChordHarmonyNames)
{
    for (const Case& c : kCases) {
        const FunctionQuestion q = MakeFunctionQuestion(c.scaleType, note(c.tonic), c.family,
                                                        c.degree, {c.limitKey, c.identification});
        const std::string what = std::string(c.tonic) + " scale " + std::to_string(c.scaleType) +
                                 " family " + std::to_string(c.family) + " degree " +
                                 std::to_string(c.degree) + (c.limitKey ? " limited" : "") +
                                 (c.identification ? " identification" : "");
        EXPECT_TRUE(q.scaleValid) << what;
        EXPECT_TRUE(q.chordValid) << what;
        // scaleType and the scale's own ID must agree, e.g. HarmonicMinor sevenths on degree 1 in
        // A expect Major for both.
        EXPECT_EQ(q.scaleType, c.askedScale) << what;
        EXPECT_EQ(q.scale.ID(), c.askedScale) << what;
        // The tonic is checked both as stored and as the scale's first note, so the scale must
        // also start on a respelled tonic.
        EXPECT_EQ(spell(q.tonic).toStdString(), c.askedTonic) << what;
        EXPECT_EQ(spell(*q.scale.Note(1)).toStdString(), c.askedTonic) << what;
        EXPECT_EQ(q.degree, c.askedDegree) << what;
        // The family must come back unchanged in every row, even where scale or degree move.
        EXPECT_EQ(q.family, c.family) << what;
        EXPECT_EQ(q.labelId, c.labelId) << what;
        EXPECT_EQ(chordNotes(q).toStdString(), c.notes) << what;
    }
}

TEST_F(FunctionModel, EveryDrawableTonicGivesAValidKeyAndChord)
{
    // Seven letters times flat, natural and sharp give 21 tonics, each tried with every scale
    // type, family, degree and option pair.
    for (int letter = 0; letter < 7; ++letter) {
        for (int accidental = -1; accidental <= 1; ++accidental) {
            CNote tonic;
            tonic.Value(letter, accidental, 5);
            for (int scale = Major; scale <= MelodicMinor; ++scale) {
                for (int family = 0; family < Count; ++family) {
                    for (int degree = 1; degree <= 7; ++degree) {
                        for (const bool limit : {false, true}) {
                            for (const bool identification : {false, true}) {
                                const FunctionQuestion q = MakeFunctionQuestion(
                                    scale, tonic, family, degree, {limit, identification});
                                const std::string what = spell(tonic).toStdString() + ' ' +
                                                         std::to_string(scale) + ' ' +
                                                         std::to_string(family) + ' ' +
                                                         std::to_string(degree);
                                // Both flags must hold for every combination, including keys such
                                // as B sharp major that have to be respelled first.
                                EXPECT_TRUE(q.scaleValid && q.chordValid) << what;
                                // A melodic minor scale holds 15 notes and any other scale 8,
                                // whichever scale type the question ended in.
                                EXPECT_EQ(q.scale.Notes(), q.scaleType == MelodicMinor ? 15 : 8)
                                    << what;
                                // With the limit on, five or more accidentals must have moved the
                                // tonic, as C# major becoming C major in kCases shows.
                                if (limit) {
                                    EXPECT_LT(q.scale.Sharps(), 5) << what;
                                    EXPECT_LT(q.scale.Flats(), 5) << what;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST_F(FunctionModel, ChordsAreBuiltOnOctaveFiveAndInvertedUpwards)
{
    // V/V in C is D F# A C; built up from D5, the C above the bass lands in octave 6.
    const FunctionQuestion dominant = MakeFunctionQuestion(Major, note("C"), SecondaryDominants, 2, {});
    EXPECT_EQ(chordNotes(dominant, true), QStringLiteral("D5 F#5 A5 C6"));
    EXPECT_EQ(dominant.chord.Inversion(), 1);
    const FunctionQuestion italian = MakeFunctionQuestion(Major, note("C"), AugmentedSixths, 1, {});
    // Degree 1 in C gives the Italian sixth with Ab5 as bass, so C and F# above it move into
    // octave 6.
    EXPECT_EQ(chordNotes(italian, true), QStringLiteral("Ab5 C6 F#6"));
    EXPECT_EQ(italian.chord.Inversion(), 2);
    const FunctionQuestion french = MakeFunctionQuestion(Major, note("C"), AugmentedSixths, 4, {});
    EXPECT_EQ(chordNotes(french, true), QStringLiteral("Ab5 C6 D6 F#6"));
    EXPECT_EQ(french.chord.Inversion(), 3);
    // With degree 7, the Neapolitan chord is still F Ab Db, the chord kCases expects for degree 4.
    const FunctionQuestion neapolitan = MakeFunctionQuestion(Major, note("C"), NeapolitanSixth, 7, {});
    EXPECT_EQ(chordNotes(neapolitan, true), QStringLiteral("F5 Ab5 Db6"));
}

TEST_F(FunctionModel, RespellingKeepsThePitch)
{
    CNote bSharp;
    // Value(6, 1, 4) is B sharp in octave 4; as a major key it respells to C in octave 5, the same
    // pitch with the octave number one higher.
    bSharp.Value(6, 1, 4);
    const CNote c = FunctionRules::RespellTonic(bSharp, Major);
    EXPECT_EQ(spell(c, true), QStringLiteral("C5"));
    CNote cFlat;
    cFlat.Value(0, -1, 5);
    // C flat in octave 5 as a natural minor key becomes B in octave 4, and MIDIVal confirms that
    // the pitch did not change.
    const CNote b = FunctionRules::RespellTonic(cFlat, NaturalMinor);
    EXPECT_EQ(spell(b, true), QStringLiteral("B4"));
    EXPECT_EQ(b.MIDIVal(), cFlat.MIDIVal());
    // C flat stays a major key of seven flats; scale types outside 1..4 are left alone.
    EXPECT_EQ(spell(FunctionRules::RespellTonic(cFlat, Major)), QStringLiteral("Cb"));
    EXPECT_EQ(spell(FunctionRules::RespellTonic(cFlat, 7)), QStringLiteral("Cb"));
}

TEST_F(FunctionModel, TablesNeverAskWhatTheAdjustmentMovesAway)
{
    for (int scale = Major; scale <= MelodicMinor; ++scale) {
        for (int family = 0; family < Count; ++family) {
            for (int degree = 1; degree <= 7; ++degree) {
                for (const bool identification : {false, true}) {
                    // Each input is first moved by AdjustFunctionDegree, and for identification
                    // also by AdjustForIdentification, as questions are built; the table must then
                    // hold a chord and a label for the result.
                    FunctionPlace p = FunctionRules::AdjustFunctionDegree(scale, family, degree);
                    if (identification)
                        p = FunctionRules::AdjustForIdentification(p, family);
                    const FunctionChord chord = FunctionTables::ChordOf(p.scaleType, family, p.degree);
                    EXPECT_NE(chord.chordId, 0) << scale << ' ' << family << ' ' << degree;
                    EXPECT_NE(chord.labelId, 0);
                    // Secondary dominants must never be left on Major degrees 4 or 5, which the
                    // direct lookups below show have no chord.
                    if (family == SecondaryDominants) {
                        EXPECT_TRUE(p.scaleType != Major || (p.degree != 4 && p.degree != 5));
                    }
                    if (family == Sevenths && (p.degree == 1 || p.degree == 3)) {
                        EXPECT_TRUE(p.scaleType == Major || p.scaleType == NaturalMinor);
                    }
                }
            }
        }
    }
    // Direct lookups of places the adjustment avoids return chordId 0, and so do degree 8 and
    // scale type 5, which lie outside the tables.
    EXPECT_EQ(FunctionTables::ChordOf(HarmonicMinor, Sevenths, 1).chordId, 0);
    EXPECT_EQ(FunctionTables::ChordOf(Major, SecondaryDominants, 5).chordId, 0);
    EXPECT_EQ(FunctionTables::ChordOf(Major, SecondaryDiminishedSevenths, 1).chordId, 0);
    EXPECT_EQ(FunctionTables::ChordOf(Major, Triads, 8).chordId, 0);
    EXPECT_EQ(FunctionTables::ChordOf(5, Triads, 1).chordId, 0);
}

TEST_F(FunctionModel, ScaleLabelIsTheKeyForSecondaryFunctionsAndTheScaleForTriads)
{
    struct LabelCase {
        int scaleType;
        const char* tonic;
        int family;
        int lang;
        const char* label;
    };
    // The rows expect only the key name for secondary families and the Neapolitan sixth, but the
    // scale's variant as well for triads and sevenths.
    const LabelCase cases[] = {
        {Major, "C", SecondaryDominants, Lang::English, "C Major"},
        {HarmonicMinor, "F#", AugmentedSixths, Lang::English, "F Sharp Minor"},
        {HarmonicMinor, "F#", Triads, Lang::English, "F Sharp Minor Harmonic"},
        {MelodicMinor, "Bb", Sevenths, Lang::English, "B Flat Minor Melodic"},
        {Major, "C", NeapolitanSixth, Lang::Spanish, "do mayor"},
        {HarmonicMinor, "A", Triads, Lang::Spanish, "la menor armónica"},
    };
    for (const LabelCase& c : cases) {
        // The language source returns each row's language, so one loop covers both English and
        // Spanish labels.
        SetLangSource([&] { return c.lang; });
        // All rows ask degree 2; only key, scale type, family and language vary.
        const FunctionQuestion q = MakeFunctionQuestion(c.scaleType, note(c.tonic), c.family, 2, {});
        EXPECT_EQ(FunctionScaleLabel(q), QString::fromUtf8(c.label));
    }
}

TEST_F(FunctionModel, DrawnQuestionsStayWithinTheChosenScalesAndFamilies)
{
    // A fixed seed makes the 400 draws the same on every run.
    CRandomSource::FixSeed(7);
    // The plan draws from natural and harmonic minor and from secondary dominants and the
    // Neapolitan sixth, with the key limit on and identification off.
    CFunctionQuestionPlan plan({NaturalMinor, HarmonicMinor}, {SecondaryDominants, NeapolitanSixth},
                               {true, false});
    QSet<int> families;
    // With this seed, 400 draws must bring up both families, as the set comparison at the end
    // requires.
    for (int i = 0; i < 400; ++i) {
        const FunctionQuestion q = plan.Next();
        families.insert(q.family);
        EXPECT_TRUE(q.scaleValid && q.chordValid);
        EXPECT_LT(q.scale.Sharps(), 5);
        EXPECT_LT(q.scale.Flats(), 5);
        // Secondary dominants in the harmonic minor are asked in the natural minor.
        if (q.family == SecondaryDominants) {
            EXPECT_EQ(q.scaleType, NaturalMinor);
        } else {
            EXPECT_TRUE(q.scaleType == NaturalMinor || q.scaleType == HarmonicMinor);
        }
    }
    // Both chosen families must have been drawn, and no other family.
    EXPECT_EQ(families, (QSet<int>{SecondaryDominants, NeapolitanSixth}));
    // Releasing the seed keeps the fixed sequence from reaching later tests.
    CRandomSource::ReleaseSeed();
}
