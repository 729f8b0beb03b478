/*
 * Tests the compiler that turns a library's text source into a sequence library. The source holds
 * header fields and progressions of written chords with analysis labels; the compiler supplies
 * defaults for tempo, volume and the reference chord and derives family flags from the chords. It
 * also reports errors, each tied to a source line. CompileSource works on a string and CompileFile
 * on a file, and the result holds either a library or a list of errors. Expected sequences are
 * built by hand from spelled notes with small helpers and compared whole with the compiled ones.
 */
#include "exercises/progressions/LibraryCompiler.h"
#include "exercises/progressions/AnalysisCodes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using LibraryCompiler::CompileSource;

// A note as letter, accidental and octave. In the tiny library's chords, letter 0 is C, 2 is E and
// 4 is G, so B is 6.
struct Spelled {
    int letter, accidental, octave;
};

// Adds a note-on for each note of the chord at the given velocity, in the chord's order.
void sound(CSeqStep& step, const QList<Spelled>& chord, int volume)
{
    for (const Spelled& n : chord)
        step.AddNoteOn(n.letter, n.accidental, n.octave, volume, 0);
}

// Adds the matching note-offs, so that one step can end a chord and start the next.
void release(CSeqStep& step, const QList<Spelled>& chord)
{
    for (const Spelled& n : chord)
        step.AddNoteOff(n.letter, n.accidental, n.octave, 0);
}

// Joins the errors as "line: message" lines for failure output.
QString errorsOf(const LibraryCompiler::Result& r)
{
    QStringList lines;
    for (const auto& e : r.errors)
        lines << QStringLiteral("%1: %2").arg(e.line).arg(e.message);
    return lines.join(u'\n');
}

// A # starts a comment, on its own line or after a chord. Each chord line is an analysis label, a
// colon and the notes from bass to soprano.
const char* const kTiny = R"(# A tiny library
name: Tiny
author: Me
key.en: Major
key.es: Mayor
tempo: 500
volume: 90

progression: major
I:      C4 E5 G5 C6
V7 (1): B3 D5 F5 G5   # the leading tone in the bass
I:      C4 C5 E5 G5
reference: C4 E5 G5
)";

} // namespace

TEST(LibraryCompiler, ATinySourceBecomesItsLibrary)
{
    const LibraryCompiler::Result r = CompileSource(QString::fromLatin1(kTiny));
    ASSERT_TRUE(r.errors.isEmpty()) << errorsOf(r).toStdString();
    ASSERT_TRUE(r.library);
    const CSeqLib& lib = *r.library;
    EXPECT_EQ(lib.Name(), QStringLiteral("Tiny"));
    EXPECT_EQ(lib.Author(), QStringLiteral("Me"));
    EXPECT_EQ(lib.Key_en(), QStringLiteral("Major"));
    EXPECT_EQ(lib.Key_es(), QStringLiteral("Mayor"));
    // Header texts that the source does not give stay empty.
    EXPECT_TRUE(lib.Chords_en().isEmpty());
    EXPECT_TRUE(lib.Inversions_es().isEmpty());
    // V7 sets the sevenths flag and (1) the inversions flag; no chord here belongs to the other
    // families.
    EXPECT_TRUE(lib.Use7ths());
    EXPECT_TRUE(lib.UseInversions());
    EXPECT_FALSE(lib.UseSecDom() || lib.UseSecDim() || lib.Use6ths());
    ASSERT_EQ(lib.Count(), 1);

    const QList<Spelled> tonic{{0, 0, 4}, {2, 0, 5}, {4, 0, 5}, {0, 0, 6}};
    const QList<Spelled> dominant{{6, 0, 3}, {1, 0, 5}, {3, 0, 5}, {4, 0, 5}};
    const QList<Spelled> closing{{0, 0, 4}, {0, 0, 5}, {2, 0, 5}, {4, 0, 5}};
    const QList<Spelled> reference{{0, 0, 4}, {2, 0, 5}, {4, 0, 5}};
    // Each chord step lasts the tempo, 500 ms, releases the previous chord and sounds its own at
    // velocity 90. A further step releases the last chord, and then the reference sounds and is
    // released on a step of zero duration, so three chords give six steps.
    CSequence expected;
    sound(expected.AddStep(500), tonic, 90);
    CSeqStep& second = expected.AddStep(500);
    release(second, tonic);
    sound(second, dominant, 90);
    CSeqStep& third = expected.AddStep(500);
    release(third, dominant);
    sound(third, closing, 90);
    release(expected.AddStep(500), closing);
    sound(expected.AddStep(500), reference, 90);
    release(expected.AddStep(0), reference);
    EXPECT_EQ(*lib.SeqPack(1)->Sequence(), expected);

    const CAnalysis& analysis = *lib.SeqPack(1)->Analysis();
    // Major progressions have mode 0 and minor ones mode 1, as the defaults test also checks.
    EXPECT_EQ(analysis.Mode(), 0);
    ASSERT_EQ(analysis.Chords(), 3);
    EXPECT_EQ(analysis.StepAnalysis(1)->AnalysisText(), QStringLiteral("I"));
    // The analysis text is kept as written, inversion included.
    EXPECT_EQ(analysis.StepAnalysis(2)->AnalysisText(), QStringLiteral("V7 (1)"));
    EXPECT_EQ(analysis.StepAnalysis(3)->AnalysisText(), QStringLiteral("I"));
}

TEST(LibraryCompiler, DefaultsAreTheTonicReferenceOneSecondAndVelocity80)
{
    struct Case {
        const char* mode;
        qint16 modeValue;
        const char* chord;
        int thirdAccidental;
    };
    // The minor case spells the tonic's third with a flat, that is, accidental -1.
    const Case cases[] = {{"major", 0, "I: C4 E5 G5 C6", 0}, {"minor", 1, "I: C4 Eb5 G5 C6", -1}};
    for (const Case& c : cases) {
        // One chord and no tempo, volume or reference lines, so every default shows.
        const auto r = CompileSource(QStringLiteral("name: D\nprogression: %1\n%2\n")
                                         .arg(QLatin1String(c.mode), QLatin1String(c.chord)));
        ASSERT_TRUE(r.library) << errorsOf(r).toStdString();
        const CSeqPack& pack = *r.library->SeqPack(1);
        EXPECT_EQ(pack.Analysis()->Mode(), c.modeValue);
        const CSequence& seq = *pack.Sequence();
        // One chord step, its release step, then the reference and its release: four steps in all.
        ASSERT_EQ(seq.SeqSteps(), 4);
        EXPECT_EQ(seq.SeqStep(1).Duration(), LibraryCompiler::kDefaultTempo);
        EXPECT_EQ(seq.SeqStep(1).SeqEvent(1).Note().Volume(), LibraryCompiler::kDefaultVolume);
        const CSeqStep& ref = seq.SeqStep(3);
        ASSERT_EQ(ref.SeqEvents(), 4);
        QList<int> midi;
        for (qint32 i = 1; i <= 4; ++i) {
            EXPECT_EQ(ref.SeqEvent(i).EventType(), CSeqEvent::kNoteOn);
            midi << ref.SeqEvent(i).Note().MIDIVal();
        }
        // The default reference is the tonic triad voiced as 48, 55, 60 and the third. In minor
        // the third is one semitone lower, 63, and is spelled as a flat.
        EXPECT_EQ(midi, (QList<int>{48, 55, 60, 64 + c.thirdAccidental}));
        EXPECT_EQ(ref.SeqEvent(4).Note().Accidental(), c.thirdAccidental);
        // The final step, which releases the reference, lasts zero.
        EXPECT_EQ(seq.SeqStep(4).Duration(), 0);
    }
}

TEST(LibraryCompiler, AnalysisLabelsWithOrWithoutBlanks)
{
    struct Case {
        const char* mode;
        const char* line;
        qint32 code;
        qint32 inversion;
    };
    // Blanks inside a label are optional, so "V M" and "VM(1)" give the same code. A written
    // inversion (n) is stored as n + 1: root position is 1 and "( 3 )" is 4. Both "6 G" and "6A"
    // give the German sixth.
    const Case cases[] = {
        {"minor", "V M: G4 B4 D5 G5", 32, 1},
        {"minor", "VM(1): B3 D5 G5 D6", 32, 2},
        {"minor", "V Dom 7: G4 F5 G5 B5", 42, 1},
        {"minor", "VIId 7 ( 3 ): Ab3 B4 D5 F5", 43, 4},
        {"minor", "6 G: Ab3 C5 Eb5 F#5", AnalysisCodes::kGermanSixth, 1},
        {"minor", "6A: Ab3 C5 Eb5 F#5", AnalysisCodes::kGermanSixth, 1},
        {"major", "III +: Eb4 G4 Eb5 B5", 30, 1},
        {"major", "V/V (2): A3 D5 F#5 A5", 19, 3},
        {"major", "VII/VII: A#3 C#5 E5 A#5", 28, 1},
    };
    for (const Case& c : cases) {
        const auto r = CompileSource(QStringLiteral("name: L\nprogression: %1\n%2\n")
                                         .arg(QLatin1String(c.mode), QLatin1String(c.line)));
        ASSERT_TRUE(r.library) << c.line << "\n" << errorsOf(r).toStdString();
        const auto sa = r.library->SeqPack(1)->Analysis()->StepAnalysis(1);
        EXPECT_EQ(sa->Analysis(), c.code) << c.line;
        EXPECT_EQ(sa->Inversion(), c.inversion) << c.line;
    }
}

TEST(LibraryCompiler, FlagsFollowTheChordsTheLibraryHolds)
{
    struct Case {
        const char* line;
        bool sevenths, secDom, secDim, sixths, inversions;
    };
    // Each flag is set only by a chord of its family: a written inversion, a seventh, a secondary
    // dominant, a secondary diminished or a sixth. VIId 7 (1) sets two flags at once.
    const Case cases[] = {
        {"I: C4 E5 G5 C6", false, false, false, false, false},
        {"I (1): E4 C5 G5 C6", false, false, false, false, true},
        {"II7: D4 F5 A5 C6", true, false, false, false, false},
        {"V/II: A3 E5 A5 C#6", false, true, false, false, false},
        {"VII/IV: E4 G5 Bb5 Db6", false, false, true, false, false},
        {"6 N: F4 F5 Ab5 Db6", false, false, false, true, false},
        {"VIId 7 (1): D4 F5 Ab5 B5", true, false, false, false, true},
    };
    for (const Case& c : cases) {
        const auto r = CompileSource(
            QStringLiteral("name: F\nprogression: major\n%1\n").arg(QLatin1String(c.line)));
        ASSERT_TRUE(r.library) << c.line << "\n" << errorsOf(r).toStdString();
        EXPECT_EQ(r.library->Use7ths(), c.sevenths) << c.line;
        EXPECT_EQ(r.library->UseSecDom(), c.secDom) << c.line;
        EXPECT_EQ(r.library->UseSecDim(), c.secDim) << c.line;
        EXPECT_EQ(r.library->Use6ths(), c.sixths) << c.line;
        EXPECT_EQ(r.library->UseInversions(), c.inversions) << c.line;
    }
}

TEST(LibraryCompiler, MistakesAreReportedWithTheirLine)
{
    // Eleven copies of one chord line, one more than a progression may hold.
    const QString chords11 = QStringLiteral("I: C4 E5 G5 C6\n").repeated(11);
    struct Case {
        QString source;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"name: X\nprogression: major\nI: C4 E5 G5 C6\nfoo bar\n", 4,
         "expected \"field: value\" or \"ANALYSIS: NOTES\""},
        {"name: X\nprogression: minor\niv: F4 Ab4 C5\n", 3, "unknown analysis \"iv\""},
        {"name: X\nprogression: major\n\nV: C4 E5 G5\n", 4,
         "these notes are not V in C major; they are I or V/IV or I M"},
        {"name: X\nprogression: major\nI: C4 E5 H5\n", 3, "\"H5\" is not a note"},
        {"name: X\nprogression: major\nI: C4 E5 G11\n", 3, "\"G11\" is not a note"},
        {"name: X\nprogression: major\nI: C2 E5 G5\n", 3, "C2 lies outside C3..C9"},
        {"name: X\nprogression: major\nI: C4 E5 G5 C10\n", 3, "C10 lies outside C3..C9"},
        {"name: X\nprogression: major\nI (4): C4 E5 G5\n", 3,
         "an inversion is written (1), (2) or (3)"},
        {"name: X\nprogression: major\nI:\n", 3, "a chord needs notes"},
        {"name: X\nI: C4 E5 G5 C6\nprogression: major\nI: C4 E5 G5 C6\n", 2,
         "a chord outside a progression"},
        {"name: X\nprogression: major\nI: C4 E5 G5 C6\nauthor: me\n", 4,
         "\"author\" belongs before the first progression"},
        {"name: X\nname: Y\nprogression: major\nI: C4 E5 G5 C6\n", 2,
         "\"name\" was already given on line 1"},
        {"name: X\nprogression: dorian\nI: C4 E5 G5 C6\n", 2,
         "a progression is \"major\" or \"minor\", not \"dorian\""},
        {"name: X\nprogression: major\nprogression: major\nI: C4 E5 G5 C6\n", 2,
         "a progression needs at least one chord"},
        {"name: X\nprogression: major\n" + chords11, 2, "a progression has at most 10 chords"},
        {"progression: major\nI: C4 E5 G5 C6\n", 0, "the library has no \"name:\" line"},
        {"name: X\n", 0, "the library has no progression"},
        {"name: X\ntempo: fast\nprogression: major\nI: C4 E5 G5 C6\n", 2,
         "\"tempo\" must be a whole number from 1 to 32767"},
        {"name: X\nvolume: 128\nprogression: major\nI: C4 E5 G5 C6\n", 2,
         "\"volume\" must be a whole number from 0 to 127"},
        {"name: X\nprogression: major\nI: C4 E5 G5 C6\nreference: G4 B4 D5\n", 4,
         "the reference chord must be the tonic triad of C major"},
        {"name: X\nreference: C4 E5 G5\nprogression: major\nI: C4 E5 G5 C6\n", 2,
         "\"reference\" belongs inside a progression"},
        {QStringLiteral("name: X\nauthor: 音楽\nprogression: major\nI: C4 E5 G5 C6\n"), 2,
         "the character \"音\" cannot be stored in a library"},
        {"name: X\ntitle: Y\nprogression: major\nI: C4 E5 G5 C6\n", 2, "unknown field \"title\""},
    };
    for (const Case& c : cases) {
        // Each faulty source yields no library and exactly one error, whose message is matched as
        // a substring.
        const auto r = CompileSource(c.source);
        EXPECT_FALSE(r.library) << c.source.toStdString();
        ASSERT_EQ(r.errors.size(), 1) << c.source.toStdString() << errorsOf(r).toStdString();
        EXPECT_EQ(r.errors[0].line, c.line) << c.source.toStdString();
        EXPECT_TRUE(r.errors[0].message.contains(QString::fromUtf8(c.message)))
            << r.errors[0].message.toStdString();
    }
}

TEST(LibraryCompiler, FaultyVoiceLeadingIsReportedWithItsLine)
{
    struct Case {
        const char* name;
        const char* mode;
        const char* chords;
        int line;
        const char* message;
    };
    // The chords start on line 3, after "name:" and "progression:".
    const Case cases[] = {
        {"parallel fifths", "major", "I: C4 G4 E5 C6\nII: D4 A4 F5 A5\n", 4,
         "parallel fifths between the bass and the tenor (C4 G4 to D4 A4)"},
        {"contrary fifths", "major", "I: C4 C5 E5 G5\nV: G3 B4 D5 D6\n", 4,
         "fifths by contrary motion between the bass and the soprano"},
        {"contrary octaves", "major", "I: C4 E5 G5 C6\nIV: F3 F5 A5 F6\n", 4,
         "octaves by contrary motion between the bass and the soprano"},
        {"voice crossing", "major", "I: C4 G5 E5 C6\n", 3,
         "the alto E5 lies below the tenor G5: voices cross"},
        {"voice overlap", "major", "I: C4 G4 E5 C6\nIV: F4 F5 A5 C6\n", 4,
         "the tenor moves above the alto's E5: voices overlap"},
        {"unresolved leading tone", "major", "I: C4 E5 G5 C6\nV: G4 D5 G5 B5\nI: C4 E5 G5 G5\n", 5,
         "the leading tone B5 in the soprano does not rise to the tonic"},
        {"leading tone of a deceptive cadence", "minor", "V M: G3 D5 G5 B5\nVI: Ab3 C5 Eb5 Ab5\n",
         4, "the leading tone B5 in the soprano does not rise to the tonic"},
        {"unresolved seventh", "major", "I: C4 E5 G5 C6\nV7: G4 D5 F5 B5\nI: C4 E5 G5 C6\n", 5,
         "the seventh F5 in the alto does not fall by step"},
        {"seventh of a secondary dominant", "major", "V/IV: C4 E5 G5 Bb5\nIV: F4 F5 A5 C6\n", 4,
         "the seventh Bb5 in the soprano does not fall by step"},
        {"bass out of range", "major", "I: C3 E5 G5 C6\n", 3,
         "the bass C3 lies outside its range E3..C5"},
        {"tenor out of range", "major", "I: C4 C6 C6 E6\n", 3,
         "the tenor C6 lies outside its range C4..G5"},
        {"soprano out of range", "major", "I: C4 E5 C6 C7\n", 3,
         "the soprano C7 lies outside its range C5..G6"},
        {"three voices", "major", "I: C4 E5 G5\n", 3,
         "a chord has four voices (bass, tenor, alto, soprano), not 3"},
        {"wide spacing", "major", "I: C4 C5 E5 G6\n", 3,
         "the alto and the soprano lie more than an octave apart"},
        {"doubled leading tone", "major", "V: G4 B4 D5 B5\n", 3, "the leading tone B is doubled"},
    };
    // Each error lands on the line of the chord where the fault shows; for a motion between two
    // chords, that is the second chord's line. SCOPED_TRACE adds the case name to every failure in
    // the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = CompileSource(QStringLiteral("name: X\nprogression: %1\n%2")
                                         .arg(QLatin1String(c.mode), QLatin1String(c.chords)));
        EXPECT_FALSE(r.library);
        ASSERT_EQ(r.errors.size(), 1) << errorsOf(r).toStdString();
        EXPECT_EQ(r.errors[0].line, c.line);
        EXPECT_TRUE(r.errors[0].message.contains(QLatin1String(c.message)))
            << errorsOf(r).toStdString();
    }
}

TEST(LibraryCompiler, SoundVoiceLeadingIsAccepted)
{
    const char* const sources[] = {
        // An inner voice may leave the leading tone for the fifth of a complete tonic.
        "progression: major\nV: G4 B4 D5 G5\nI: C4 G4 E5 G5\n",
        // The seventh of V7 in second inversion rises with the bass to the tonic's third.
        "progression: major\nI: C4 G4 E5 C6\nV7 (2): D4 G4 F5 B5\nI (1): E4 G4 G5 C6\n",
        // A repeated chord may pass its seventh to another voice, which then resolves it.
        "progression: major\nI: C4 E5 G5 C6\nV7: G3 D5 F5 B5\nV7 (1): B3 D5 G5 F6\n"
        "I: C4 C5 G5 E6\n",
        // Deceptive cadence in minor: the leading tone rises, the third of VI is doubled.
        "progression: minor\nI: C4 Eb5 G5 C6\nIV: F4 F5 Ab5 C6\nV M: G4 D5 G5 B5\n"
        "VI: Ab4 C5 Eb5 C6\n",
        // The reference chord takes no part in the voice leading.
        "progression: major\nI: C4 E5 G5 C6\nreference: C4 E4 G4\n",
    };
    for (const char* source : sources) {
        const auto r = CompileSource(QStringLiteral("name: X\n") + QLatin1String(source));
        EXPECT_TRUE(r.library) << source << "\n" << errorsOf(r).toStdString();
    }
}

TEST(LibraryCompiler, EveryMistakeIsReportedInLineOrder)
{
    // Four faulty lines in a row: the compiler keeps going after each error instead of stopping at
    // the first.
    const auto r = CompileSource(QStringLiteral("progression: lydian\n"
                                                "V: C4 E5 G5\n"
                                                "I: C4 E5 X5\n"
                                                "name: late\n"));
    QList<int> lines;
    for (const auto& e : r.errors)
        lines << e.line;
    EXPECT_EQ(lines, (QList<int>{1, 2, 3, 4, 0})) << errorsOf(r).toStdString();
    EXPECT_FALSE(r.library);
}

TEST(LibraryCompiler, FilesWithWindowsLineEndsAndUnreadableFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crlf.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Every line ends in CR LF, one line is a comment with a # inside its text, and the name
        // holds a non-ASCII letter.
        f.write("name: Año\r\n#F# comment\r\nprogression: minor\r\nI: C4 Eb5 G5 C6\r\n");
    }
    const auto r = LibraryCompiler::CompileFile(path);
    ASSERT_TRUE(r.library) << errorsOf(r).toStdString();
    // The name comes back with its letter intact and no trailing CR.
    EXPECT_EQ(r.library->Name(), QStringLiteral("Año"));

    const auto missing = LibraryCompiler::CompileFile(dir.filePath(QStringLiteral("none.txt")));
    EXPECT_FALSE(missing.library);
    ASSERT_EQ(missing.errors.size(), 1);
    EXPECT_EQ(missing.errors[0].line, 0);
}
