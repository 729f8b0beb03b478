/*
 * Checks the difficulty text that CScore builds in Level() from a property list given to
 * setProperties, where the first element picks the exercise family and the rest carry its options.
 * The fixture sets the default locale to C and installs a language source that reads its lang
 * member on every lookup, so a test changes language just by assigning lang before it asks for a
 * text. A table gives one expected English text per family and per option that changes it. Other
 * tests check that bad lists set only the type and empty the text, that durations follow the
 * locale, and which names ScoreNames returns for bare identifiers.
 */
#include "score/CScore.h"
#include "score/ScoreNames.h"

#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

using L = QVariantList;

// Fixture shared by every Level test; SetUp and TearDown bracket each test so no language or
// locale choice carries over to the next one.
class Level : public ::testing::Test {
protected:
    // The C locale fixes the decimal point in duration lines, which otherwise follows the default
    // locale, as the durations test shows with a Spanish locale giving 1,5.
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        // The lambda captures this and returns lang when it is called, not when it is installed,
        // so assigning lang inside a test takes effect at the next text lookup.
        SetLangSource([this] { return lang; });
    }
    void TearDown() override
    {
        // The installed lambda points into this fixture, so it is removed before the fixture goes
        // away.
        SetLangSource(nullptr);
        // The durations test changes the default locale case by case; putting C back here keeps
        // that choice from reaching later tests.
        QLocale::setDefault(QLocale::c());
    }

    // Builds a fresh CScore per call, so nothing from an earlier property list can show up in this
    // result.
    static QString level(const QVariantList& props)
    {
        CScore s;
        s.setProperties(props);
        return s.Level();
    }

    // The language the installed source reports: English unless a test assigns another Lang value.
    int lang = Lang::English;
};

// One table row: what names the case in failure output, props go to setProperties unchanged, and
// english is the exact expected Level text with CRLF line ends.
struct LevelCase {
    const char* what;
    QVariantList props;
    const char* english;
};

// One fixture per family and per option that changes the text; true stands for -1.
const LevelCase kCases[] = {
    {"interval construction",
     {1, 1, L{2, 6, 12}, 1, -1},
     "Clef: Treble\r\nIntervals used: minor 2nd., major 3rd., perfect 5th.\r\n"
     "Accidentals: Sharps and flats\r\nDescending intervals\r\n"},
    {"interval construction, both directions",
     {1, 7, L{22}, 2, 0},
     "Clef: Baritone\r\nIntervals used: perfect 8ve.\r\nAccidentals: Any accidental\r\n"
     "Ascending and descending intervals\r\n"},
    {"interval identification has no direction",
     {2, 2, L{1, 99}, 0},
     "Clef: Bass\r\nIntervals used: unison, unknown interval\r\nAccidentals: No accidentals\r\n"},
    {"melodic interval ear training",
     {3, 3, L{25, 22}, 0, 1, 500, true, true},
     "Clef: Alto\r\nIntervals used: Chromatic, perfect 8ve.\r\nCompound intervals\r\n"
     "Ascending intervals\r\nShow first note\r\nTempo:  120\r\n"},
    {"harmonic interval ear training",
     {4, 1, L{5}, 0, 1, 1500, false, false},
     "Clef: Treble\r\nIntervals used: minor 3rd.\r\nNo reference note\r\n"
     "Note duration: 1.5 second(s)\r\n"},
    {"ear training with tempo 0 has no tempo line",
     {3, 1, L{5}, 0, 5, 0, 0, 0},
     "Clef: Treble\r\nIntervals used: minor 3rd.\r\nAscending and descending intervals\r\n"
     "No reference note\r\n"},
    {"key signature construction",
     {5, 4, 2, -1, true},
     "Clef: Tenor\r\nScales used: Both\r\nAccidentals: flat\r\n"
     "Limit key signature to four accidentals\r\n"},
    {"key signature identification",
     {6, 1, 1, 1, false},
     "Clef: Treble\r\nScales used: Minor\r\nAccidentals: sharp\r\nUse any key signature\r\n"},
    {"scale identification",
     {8, 5, L{1, 4, 13}, 2, 0},
     "Clef: Soprano\r\nScales used: Major, Minor Melodic, Gregorian Mode I\r\n"
     "Accidentals: Any accidental\r\nUse any key signature\r\n"},
    {"scale ear training: a beat is three note lengths",
     {9, 0, L{21, 22}, 0, 0, 250, 1},
     "Scales used: Pentatonic Major, Pentatonic Minor\r\nTempo:  80\r\nShow first note\r\n"},
    {"scale ear training, reference 2 is off",
     {9, 0, L{23}, 0, 0, 0, 2},
     "Scales used: Chromatic\r\nNo reference note\r\n"},
    {"melodic dictation in a chosen key",
     {10, 6, 0, 13, 8, 400, true},
     "Clef: Mezzo Sopano\r\nScale of F sharp Minor Melodic\r\nNotes: 8\r\nTempo:  150\r\n"
     "Show first note"},
    {"melodic dictation, chromatic",
     {10, 1, 4, 0, 12, 0, false},
     "Clef: Treble\r\nChromatic scale\r\nNotes: 12\r\nNo reference note"},
    {"melodic dictation, another choice adds no line",
     {10, 1, 7, 0, 5, 0, false},
     "Clef: Treble\r\nNotes: 5\r\nNo reference note"},
    {"seventh construction",
     {12, 7, L{5, 10, 30}, 2, L{1, 2, 4}},
     "Clef: Baritone\r\nChords used: Dominant Seventh, Dominant Seventh (#5), "
     "Dominant Major 9th. (11, 13, no 3)\r\nInversions used: Root position, First, Third\r\n"
     "Accidentals: Any accidental\r\n"},
    {"11ths and 13ths identification is built like the other chord types",
     {19, 2, L{34}, 0, L{1}},
     "Clef: Bass\r\nChords used: Dominanth Minor 9th. (b13)\r\nInversions used: Root position\r\n"
     "Accidentals: No accidentals\r\n"},
    {"seventh ear training, arpeggiated",
     {22, 1, L{8}, 0, L{1, 5}, 2000, false, true},
     "Clef: Treble\r\nChords used: Diminished Seventh\r\nInversions used: Root position, Fourth\r\n"
     "Arpeggiate. No reference note\r\nNote duration: 2.0 second(s)\r\n"},
    {"11ths and 13ths ear training, not arpeggiated, no duration",
     {24, 1, L{38}, 0, L{1}, 0, true, false},
     "Clef: Treble\r\nChords used: Minor Seventh with Ninth (11, 13)\r\n"
     "Inversions used: Root position\r\nShow first note\r\n"},
    {"harmonic function identification",
     {27, 2, L{1, 2}, L{0, 5}, true},
     "Clef: Bass\r\nScales used: Major, Minor Natural\r\n"
     "Limit key signature to four accidentals\r\nHarmonic Functions:Triads, Neapolitan Sixth"},
    {"harmonic progressions, every chord group",
     {28, true, true, true, true, true, 1, true, 600, QStringList{"Basic", "Jazz"}},
     "Chords used: Triads,  Sevenths,  Secondary Dominants,  Secondary Dim. 7ths.,  "
     "Augmented Sixths, Neapolitan Sixth,  Inversions\r\nMajor and minor keys\r\n"
     "Reference chord\r\nTempo:  100\r\nProgression libraries used: Basic, Jazz"},
    {"harmonic progressions, triads only",
     {28, false, false, false, false, false, 0, false, 0, L{QStringLiteral("Basic")}},
     "Chords used: Triads\r\nSelected key\r\nProgression libraries used: Basic"},
    {"an unknown clef names nothing and leaves the line open",
     {2, 9, L{1}, 0},
     "Clef: Intervals used: unison\r\nAccidentals: No accidentals\r\n"},
    {"an empty list cuts the heading's last two characters",
     {2, 1, L{}, 0},
     "Clef: Treble\r\nIntervals used\r\nAccidentals: No accidentals\r\n"},
    {"an accidentals value without a text",
     {2, 1, L{1}, 7},
     "Clef: Treble\r\nIntervals used: unison\r\nAccidentals: \r\n"},
};

} // namespace

// Compares every row in English, and the streamed label tells which row failed. The expected texts
// show that most families end every line with CRLF, while melodic dictation, harmonic functions
// and progressions leave their last line open.
TEST_F(Level, EachFamilyDescribesItsOptions)
{
    for (const LevelCase& c : kCases)
        EXPECT_EQ(level(c.props), QString::fromUtf8(c.english)) << c.what;
}

// Assigning lang after SetUp switches every looked-up text, clef and key names included: clef 2
// gives Bass in the English table but Fa en 4ª here.
TEST_F(Level, SpanishDescriptionsUseTheSpanishTexts)
{
    lang = Lang::Spanish;
    EXPECT_EQ(level({2, 2, L{1}, 0}),
              QStringLiteral("Clave: Fa en 4ª\r\nIntervalos usados: unísono\r\n"
                             "Alteraciones: Sin alteraciones\r\n"));
    // Type 10 with choice 0 names the key given as the fourth element. Key 12 is written here in
    // Spanish, while the table's key 13 gives F sharp Minor Melodic in English.
    EXPECT_EQ(level({10, 1, 0, 12, 4, 0, false}),
              QStringLiteral("Clave: Sol en 2ª\r\nEscala de fa sostenido Mayor\r\nNotas: 4\r\n"
                             "Sin nota de referencia"));
}

// Each list below fails somewhere after its first element. TestType still reports that first
// element, while Level comes out empty.
TEST_F(Level, PropertiesSetTheTypeAndAFailedDescriptionIsEmpty)
{
    // what labels the case; type is the TestType expected after setProperties.
    struct Case {
        const char* what;
        QVariantList props;
        qint32 type;
    };
    const Case cases[] = {
        {"type outside 1..28", {29, 1, L{1}, 0}, 29},
        {"type 0", {0}, 0},
        {"missing element", {1, 1, L{1}, 0}, 1},
        {"missing trailing Boolean", {22, 1, L{8}, 0, L{1}, 2000, false}, 22},
        {"text where a number belongs", {2, QStringLiteral("1"), L{1}, 0}, 2},
        {"number where a list belongs", {2, 1, 5, 0}, 2},
        {"list where a number belongs", {2, 1, L{1}, L{0}}, 2},
        {"text inside a list of numbers", {2, 1, L{1, QStringLiteral("x")}, 0}, 2},
        {"number inside a list of names", {28, 0, 0, 0, 0, 0, 0, 0, 0, L{3}}, 28},
        {"real number", {2, 1, L{1}, 1.5}, 2},
    };
    for (const Case& c : cases) {
        CScore s;
        // No case expects -1 or -7, so reading back the case's own type shows that setProperties
        // wrote it even though the rest of the list failed.
        s.setTestType(-7);
        s.setProperties(c.props);
        EXPECT_EQ(s.TestType(), c.type) << c.what;
        EXPECT_TRUE(s.Level().isEmpty()) << c.what;
    }
}

// An empty list keeps the type already set and only clears Level. A first element given as text is
// not taken as a type, so the earlier 2 also stays while Level empties.
TEST_F(Level, AnEmptyListOnlyEmptiesTheLevelAndATextTypeKeepsTheOldType)
{
    CScore s;
    s.setProperties({2, 1, L{1}, 0});
    ASSERT_FALSE(s.Level().isEmpty());
    s.setProperties({});
    EXPECT_EQ(s.TestType(), 2);
    EXPECT_TRUE(s.Level().isEmpty());

    s.setProperties({2, 1, L{1}, 0});
    // The text "3" fails as a type even though it reads as a number, whereas the earlier numeric
    // cases show that a number is stored before any later failure.
    s.setProperties({QStringLiteral("3"), 1, L{1}, 0});
    EXPECT_EQ(s.TestType(), 2);
    EXPECT_TRUE(s.Level().isEmpty());
}

// A QList<int> wrapped in a QVariant is read like a QVariantList of numbers: ids 2 and 3 give
// minor 2nd. and major 2nd., and accidentals 1 gives Sharps and flats.
TEST_F(Level, NumberListsMayComeAsPlainIntLists)
{
    EXPECT_EQ(level({2, 1, QVariant::fromValue(QList<int>{2, 3}), 1}),
              QStringLiteral("Clef: Treble\r\nIntervals used: minor 2nd., major 2nd.\r\n"
                             "Accidentals: Sharps and flats\r\n"));
}

// Duration milliseconds become seconds with one decimal: 999 shows 1.0, 50 shows 0.1 and 12345
// shows 12.3. A Spanish locale swaps the point for a comma.
TEST_F(Level, DurationsShowOneDecimalWithTheLocalesDecimalPoint)
{
    struct Case {
        QLocale locale;
        int ms;
        const char* shown;
    };
    const QLocale spain(QLocale::Spanish, QLocale::Spain);
    const Case cases[] = {{QLocale::c(), 1000, "1.0"}, {QLocale::c(), 1500, "1.5"},
                          {QLocale::c(), 50, "0.1"},   {QLocale::c(), 12345, "12.3"},
                          {QLocale::c(), 999, "1.0"},  {spain, 1500, "1,5"},
                          {spain, 12345, "12,3"}};
    for (const Case& c : cases) {
        // Set per case; TearDown puts C back after the loop.
        QLocale::setDefault(c.locale);
        // Harmonic interval ear training with show-first-note on, so the duration is the only line
        // that varies.
        EXPECT_EQ(level({4, 1, L{1}, 0, 0, c.ms, true, false}),
                  QStringLiteral("Clef: Treble\r\nIntervals used: unison\r\nShow first note\r\n"
                                 "Note duration: ") +
                      QString::fromUtf8(c.shown) + QStringLiteral(" second(s)\r\n"))
            << c.ms;
    }
}

// Lookups outside the valid ranges give either a fixed fallback text or an empty string, depending
// on the kind of name, as the rows below show.
TEST_F(Level, TheoryNamesForBareIdentifiers)
{
    struct Case {
        QString name;
        const char* english;
    };
    const Case cases[] = {
        {ScoreNames::IntervalName(1), "unison"},
        {ScoreNames::IntervalName(26), "diminished 2nd."},
        {ScoreNames::IntervalName(0), "unknown interval"},
        {ScoreNames::IntervalName(-1), "unison"},
        {ScoreNames::IntervalName(27), "unknown interval"},
        {ScoreNames::ChordName(10), "Dominant Seventh (#5)"},
        {ScoreNames::ChordName(11), "Dominant Seventh (b5)"},
        {ScoreNames::ChordName(30), "Dominant Major 9th. (11, 13, no 3)"},
        {ScoreNames::ChordName(37), "Major Seventh with Ninth (#11, 13)"},
        {ScoreNames::ChordName(99), ""},
        {ScoreNames::ChordName(0), ""},
        {ScoreNames::InversionName(3), "Second"},
        {ScoreNames::InversionName(6), ""},
        {ScoreNames::ScaleName(25), "Diminished (H-W)"},
        {ScoreNames::ScaleName(26), ""},
        {ScoreNames::KeyLongName(0), "C Major"},
        {ScoreNames::KeyLongName(3), "C sharp Minor Melodic"},
        {ScoreNames::KeyLongName(6), "E flat Major"},
        {ScoreNames::KeyLongName(16), "G sharp Minor Melodic"},
        {ScoreNames::KeyLongName(17), "A flat Major"},
        {ScoreNames::KeyLongName(21), "B flat Minor Melodic"},
        {ScoreNames::KeyLongName(23), "B Minor Melodic"},
        {ScoreNames::KeyLongName(-1), "C "},
        {ScoreNames::KeyLongName(24), "C "},
    };
    // The names were looked up when the array was built, which happens after SetUp, so all of them
    // are English.
    for (const Case& c : cases)
        EXPECT_EQ(c.name, QString::fromUtf8(c.english));
}

// Every id in 1..26 for intervals, 1..38 for chords, 1..25 for scales and 1..5 for inversions must
// have a non-empty name in both languages.
TEST_F(Level, EveryIdentifierHasANameInBothLanguages)
{
    for (int language : {Lang::English, Lang::Spanish}) {
        // Changes the source's answer for the lookups that follow.
        lang = language;
        for (int id = 1; id <= 26; ++id)
            EXPECT_FALSE(ScoreNames::IntervalName(id).isEmpty()) << id;
        for (int id = 1; id <= 38; ++id)
            EXPECT_FALSE(ScoreNames::ChordName(id).isEmpty()) << id;
        for (int id = 1; id <= 25; ++id)
            EXPECT_FALSE(ScoreNames::ScaleName(id).isEmpty()) << id;
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(ScoreNames::InversionName(n).isEmpty()) << n;
    }
}
