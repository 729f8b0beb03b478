/*
 * Tests the chord-spelling checks. Mismatch returns an empty string when the notes fit the given
 * code and inversion in the mode, and otherwise a message saying what the notes are; Readings
 * lists every code and inversion the notes can be read as; SpelledName writes a note back in the
 * same spelling. Every chord is written in the compact text that notes() parses into CNote values.
 */
#include "exercises/progressions/AnalysisCheck.h"
#include "exercises/progressions/AnalysisCodes.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// "F#4 Bb5": letter, accidental (# x b bb), octave; middle C is C5.
QList<CNote> notes(const char* text)
{
    // "bb" is tried before "b", so "Bbb3" reads as B double flat; the octave may have several
    // digits, as in "Eb10".
    static const QRegularExpression syntax(QStringLiteral("^([A-G])(bb|b|#|x)?(\\d+)$"));
    QList<CNote> out;
    // Empty words are skipped, so an empty string gives an empty list, which the "a chord needs
    // notes" case relies on.
    for (const QString& word : QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = syntax.match(word);
        // EXPECT rather than ASSERT, so a word that does not parse is reported and the loop goes
        // on.
        EXPECT_TRUE(m.hasMatch()) << word.toStdString();
        const QString sign = m.captured(2);
        const int accidental = sign == QStringLiteral("bb")  ? -2
                               : sign == QStringLiteral("b") ? -1
                               : sign == QStringLiteral("#") ? 1
                               : sign == QStringLiteral("x") ? 2
                                                             : 0;
        CNote n;
        // The letter's index from C is the step, so "F#4" becomes step 3, accidental 1, octave 4.
        n.Value(int(QStringLiteral("CDEFGAB").indexOf(m.captured(1))), accidental,
                m.captured(3).toInt());
        out << n;
    }
    return out;
}

// The mode values as Mismatch and Readings take them.
constexpr qint16 kMajor = 0;
constexpr qint16 kMinor = 1;

} // namespace

TEST(AnalysisCheck, ChordsThatMatchTheirAnalysis)
{
    struct Case {
        qint16 mode;
        const char* notes;
        qint32 code;
        qint32 inversion;
    };
    // Inversion 1 is root position and each higher number puts the next chord tone in the bass:
    // "B3 D5 F5 G5" is V7 with the third in the bass (2), and "F4 G4 B4 D5" has the seventh in the
    // bass (4).
    const Case cases[] = {
        {kMajor, "C4 E5 G5 C6", 1, 1},     {kMajor, "E4 C5 G5 C6", 1, 2},
        {kMajor, "G4 E5 G5 C6", 1, 3},     {kMajor, "C4 C5 E5 C6", 1, 1}, // fifth left out
        {kMajor, "F4 F5 A5 D6", 2, 2},                                    // II (1)
        {kMajor, "B3 D5 F5 G5", 12, 2},                                   // V7 (1)
        {kMajor, "F4 G4 B4 D5", 12, 4},                                   // V7 (3)
        {kMajor, "F4 D5 A5 C6", 9, 2},                                    // II7 (1)
        {kMajor, "B3 D5 F5 A5", 14, 1},                                   // half-diminished VII7
        {kMinor, "C4 Eb5 G5 C6", 1, 1},    {kMinor, "G4 Bb4 D5", 5, 1},   // natural-minor dominant
        {kMinor, "G4 B4 D5", 32, 1},                                      // V M
        {kMinor, "B3 D5 F5", 34, 1},                                      // VII d
        {kMinor, "Eb4 G4 B4", 30, 1},                                     // III +
        {kMinor, "A3 C4 Eb4", 33, 1},                                     // VI d
        {kMinor, "C4 E4 G4", 29, 1},                                      // I M
        {kMinor, "F4 A4 C5", 31, 1},                                      // IV M
        {kMajor, "Eb4 G4 Bb4", 35, 1},                                    // III b
        {kMajor, "F4 Ab4 C5", 36, 1},                                     // IV m
        {kMajor, "Ab3 C4 Eb4", 37, 1},                                    // VI b
        {kMinor, "G4 F5 G5 B5", 42, 1},                                   // V Dom7, fifth left out
        {kMajor, "B3 F5 Ab5 D6", 43, 1},                                  // VIId 7 in major too
        {kMajor, "D4 F#5 A5 C6", 19, 1},                                  // V/V with its seventh
        {kMajor, "F#4 A4 D5", 19, 2},                                     // V/V (1)
        {kMajor, "E4 G#4 B4", 20, 1},                                     // V/VI
        {kMajor, "C4 E5 Bb5 C6", 18, 1},                                  // V/IV
        {kMinor, "D4 F#4 A4", 19, 1},                                     // V/V in minor
        {kMinor, "F4 A4 C5", 21, 1},       // V/VII in minor (VII is B flat)
        {kMajor, "F#3 C5 Eb5 A5", 26, 1},  // VII/V, diminished seventh
        {kMajor, "C#4 G5 Bb5 E6", 23, 1},  // VII/II
        {kMajor, "F#4 A4 C5 E5", 26, 1},   // VII/V, half-diminished
        {kMajor, "A4 C5 F#5", 26, 2},      // VII/V (1), triad
        {kMinor, "F4 F5 Ab5 Db6", 38, 1},  // 6 N
        {kMinor, "Ab3 C5 F#5 C6", 39, 1},  // 6 I
        {kMinor, "Ab3 C5 F#5 D6", 40, 1},  // 6 F
        {kMinor, "Ab3 C5 F#5 Eb6", 41, 1}, // 6 G
        {kMinor, "Ab3 C5 Eb5 F#5", -1, 1}, // the old German code
        {kMajor, "Ab3 C5 F#5 C6", 39, 1},  // sixths do not depend on the mode
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalysisCheck::Mismatch(c.mode, c.code, c.inversion, notes(c.notes)), QString())
            << c.notes << " as " << c.code << "/" << c.inversion;
        // Readings is checked only for positive codes, so the -1 case is tested through Mismatch
        // alone.
        if (c.code > 0) {
            EXPECT_TRUE(AnalysisCheck::Readings(c.mode, notes(c.notes))
                            .contains(AnalysisCheck::Reading{c.code, c.inversion}))
                << c.notes;
        }
    }
}

// Messages are matched by prefix, so anything Mismatch appends after the expected text does not
// matter.
TEST(AnalysisCheck, MismatchesSayWhatTheNotesAre)
{
    struct Case {
        qint16 mode;
        const char* notes;
        qint32 code;
        qint32 inversion;
        const char* message;
    };
    const Case cases[] = {
        {kMinor, "G4 B4 D5", 5, 1, "these notes are not V in C minor; they are V M"},
        {kMajor, "E4 C5 G5", 1, 1, "the bass E4 makes this I (1), not I"},
        {kMajor, "C4 E4 G4", 1, 2, "the bass C4 makes this I, not I (1)"},
        {kMinor, "G4 Bb4 Eb5", 1, 1,
         "these notes are not I in C minor; they are III (1) or V/VI (1) or III b (1)"},
        {kMajor, "C4 Fb4 G4", 1, 1, "these notes are not I in C major, nor any chord of the table"},
        {kMajor, "C4 G4", 1, 1, "these notes are not I in C major, nor any chord of the table"},
        {kMajor, "D4 Gb4 A4", 19, 1, "these notes are not V/V in C major, nor any chord"},
        {kMinor, "Db4 F4 Ab4", 38, 1, "6 N is written with F in the bass"},
        {kMinor, "C4 Ab4 F#5", 39, 1, "6 I is written with Ab in the bass"},
        {kMinor, "Ab3 C5 Gb5", 39, 1, "these notes are not 6 I in C minor"},
        {kMinor, "Ab3 C5 F#5", 39, 2, "the bass Ab3 makes this 6 I, not 6 I (1)"},
        {kMinor, "Ab3 C5 F#5", 40, 1, "these notes are not 6 F in C minor; they are 6 I"},
        {kMajor, "C4 E4 G4", 15, 1, "no chord has the code 15"},
        {kMajor, "", 1, 1, "a chord needs notes"},
    };
    for (const Case& c : cases) {
        const QString message =
            AnalysisCheck::Mismatch(c.mode, c.code, c.inversion, notes(c.notes));
        EXPECT_TRUE(message.startsWith(QLatin1String(c.message)))
            << c.notes << ": " << message.toStdString();
    }
}

// The lists are compared whole, so the readings must come back in this order, ascending by code;
// notes that fit no chord give an empty list.
TEST(AnalysisCheck, ReadingsListEveryNameOfAnAmbiguousChord)
{
    using R = AnalysisCheck::Reading;
    struct Case {
        qint16 mode;
        const char* notes;
        QList<R> readings;
    };
    const Case cases[] = {
        {kMajor, "G4 B4 D5 F5", {R{12, 1}, R{42, 1}}},
        {kMajor, "C4 E4 G4", {R{1, 1}, R{18, 1}, R{29, 1}}},
        {kMinor, "F4 A4 C5", {R{21, 1}, R{31, 1}}},
        {kMinor, "Ab3 C5 Eb5", {R{6, 1}, R{37, 1}}},
        {kMajor, "C4 Eb4 F#4", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalysisCheck::Readings(c.mode, notes(c.notes)), c.readings) << c.notes;
}

// Each name is parsed and written back, covering a double flat, a double sharp, a two-digit octave
// and octave 0.
TEST(AnalysisCheck, SpelledNames)
{
    const char* const names[] = {"C5", "F#4", "Bbb3", "Gx2", "Eb10", "B0"};
    for (const char* name : names)
        EXPECT_EQ(AnalysisCheck::SpelledName(notes(name).first()), QLatin1String(name));
}
