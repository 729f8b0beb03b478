/*
 * Tests drive the command-line tool in-process through RunTool, which returns the exit code and
 * the captured stdout and stderr text. The "text" command prints an id with its text. The
 * "interval" command builds the second note from a note, an interval id and a direction. The
 * "identify" command names the interval between two notes. Successful runs print one JSON line,
 * and usage errors must leave stdout empty, write exactly one stderr line and exit with 2.
 */
#include "text/TextTable.h"
#include "theory/CNote.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

TEST(Tool, TextPrintsTheTextInTheAskedLanguage)
{
    // With no language argument the English text is expected, and the output is compared as an
    // exact string, so spacing and key order must not change.
    EXPECT_EQ(RunTool({"text", "1034"}).out, QStringLiteral("{\"id\":1034,\"text\":\"Close\"}\n"));
    const ToolResult es = RunTool({"text", "1034", "es"});
    EXPECT_EQ(es.exitCode, 0);
    EXPECT_EQ(es.out, QStringLiteral("{\"id\":1034,\"text\":\"Cerrar\"}\n"));
}

TEST(Tool, BadArgumentsGiveOneLineOnStderrNothingOnStdoutAndExitCode2)
{
    // Covers an unknown command, a missing id, an id that is not a whole number and a language the
    // tool rejects.
    const QList<QStringList> bad{{"frobnicate"}, {"text"}, {"text", "12x"}, {"text", "1034", "fr"}};
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count(u'\n'), 1);
        EXPECT_TRUE(r.err.endsWith(u'\n'));
    }
}

namespace {

// Uses EXPECT rather than ASSERT because gtest's ASSERT cannot return a value; on a parse failure
// it returns an empty object, so every later field check fails too.
QJsonObject parseOut(const ToolResult& r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc.object();
}

} // namespace

TEST(Tool, NoteArgumentsReadLetterAccidentalAndOctave)
{
    struct Case {
        const char* text;
        int letter, accidental, octave, midi;
    };
    // MIDI is 12 × octave plus the natural letter's semitone plus the accidental, e.g. Ab0 = 0 + 9
    // − 1 = 8 and Cb0 = −1; results outside 0–127 are still expected.
    const Case cases[] = {
        {"C5", 0, 0, 5, 60},     {"B#4", 6, 1, 4, 60},  {"Ebb3", 2, -2, 3, 38},
        {"Gx10", 4, 2, 10, 129}, {"Cb0", 0, -1, 0, -1}, {"Ab0", 5, -1, 0, 8},
        {"F#7", 3, 1, 7, 90},
    };
    for (const Case& c : cases) {
        const std::optional<CNote> n = ParseNoteArg(QString::fromLatin1(c.text));
        ASSERT_TRUE(n.has_value()) << c.text;
        EXPECT_EQ(n->Note(), c.letter) << c.text;
        EXPECT_EQ(n->Accidental(), c.accidental) << c.text;
        EXPECT_EQ(n->Octave(), c.octave) << c.text;
        EXPECT_EQ(n->MIDIVal(), c.midi) << c.text;
        // Spelling the parsed note must give back the exact argument text, so parsing and
        // SpelledNote round-trip.
        EXPECT_EQ(SpelledNote(*n), QString::fromLatin1(c.text));
    }
}

TEST(Tool, IntervalPrintsTheWholeObjectInItsKeyOrder)
{
    const ToolResult r = RunTool({"interval", "C5", "6", "1"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QString expected =
        QStringLiteral("{\"note1\":{\"letter\":0,\"accidental\":0,\"octave\":5,\"midi\":60,"
                       "\"spelled\":\"C5\"},\"note2\":{\"letter\":2,\"accidental\":0,\"octave\":5,"
                       "\"midi\":64,\"spelled\":\"E5\"},\"valid\":true,\"id\":6,"
                       "\"name_en\":\"major 3rd.\",\"name_es\":\"") +
        RawText(2482) + QStringLiteral("\",\"semitones\":4,\"direction\":1}\n");
    // The exact string match pins the key order as well as the values.
    EXPECT_EQ(r.out, expected);
}

TEST(Tool, IntervalAndIdentifyDescribeTheResultingPair)
{
    struct Case {
        QStringList args;
        const char* note1;
        const char* note2;
        bool valid;
        int id;
        const char* nameEn;
        int semitones, direction;
    };
    // An unusable request is still reported: asking 3 up from Bx5 gives Cx6 with valid false,
    // described as the actual pair (id 2, one semitone). Compound spans keep the simple name with
    // the compound one in brackets, and a pair with no name gets id −1.
    const Case cases[] = {
        {{"interval", "C5", "6", "1"}, "C5", "E5", true, 6, "major 3rd.", 4, 1},
        {{"interval", "C5", "6", "-1"}, "C5", "Ab4", true, 6, "major 3rd.", 4, -1},
        {{"interval", "Bx5", "3", "1"}, "Bx5", "Cx6", false, 2, "minor 2nd.", 1, 1},
        {{"interval", "G5", "1", "1"}, "G5", "G5", false, 1, "unison", 0, 1},
        {{"interval", "F#4", "24", "1"}, "F#4", "Fx5", true, 24, "augmented 8ve.", 13, 1},
        {{"interval", "Bbb3", "2", "-1"}, "Bbb3", "Ab3", true, 2, "minor 2nd.", 1, -1},
        {{"identify", "C5", "E6"}, "C5", "E6", true, 6, "major 3rd. (major 10th)", 16, 1},
        {{"identify", "E5", "C5"}, "E5", "C5", true, 6, "major 3rd.", 4, -1},
        {{"identify", "B#4", "C5"}, "B#4", "C5", true, 26, "diminished 2nd.", 0, 1},
        {{"identify", "C5", "Fx5"}, "C5", "Fx5", true, -1, "unknown interval", 7, 1},
    };
    for (const Case& c : cases) {
        const std::string what = c.args.join(' ').toStdString();
        const ToolResult r = RunTool(c.args);
        ASSERT_EQ(r.exitCode, 0) << what;
        const QJsonObject o = parseOut(r);
        EXPECT_EQ(o["note1"].toObject()["spelled"].toString(), c.note1) << what;
        EXPECT_EQ(o["note2"].toObject()["spelled"].toString(), c.note2) << what;
        // The fallback defaults never equal an expected value, so a missing key fails instead of
        // passing by chance.
        EXPECT_EQ(o["valid"].toBool(!c.valid), c.valid) << what;
        EXPECT_EQ(o["id"].toInt(0), c.id) << what;
        EXPECT_EQ(o["name_en"].toString(), QString::fromUtf8(c.nameEn)) << what;
        EXPECT_EQ(o["semitones"].toInt(-1), c.semitones) << what;
        EXPECT_EQ(o["direction"].toInt(0), c.direction) << what;
    }
}

TEST(Tool, IntervalNamesComeInBothLanguages)
{
    const QJsonObject o = parseOut(RunTool({"identify", "C5", "E6"}));
    EXPECT_EQ(o["name_es"].toString(), RawText(2482) + QStringLiteral(" (") + RawText(2608) + u')');
    EXPECT_NE(o["name_es"].toString(), o["name_en"].toString());
}

TEST(Tool, BadTheoryArgumentsAreUsageErrors)
{
    // Rejected forms include a missing octave, a lowercase letter, triple flats, octaves outside
    // 0–10, a non-numeric id and any direction other than 1 or −1.
    const QList<QStringList> bad{
        {"notes", "C5"},
        {"interval"},
        {"interval", "C5", "6"},
        {"interval", "C5", "6", "1", "1"},
        {"interval", "H5", "6", "1"},
        {"interval", "c5", "6", "1"},
        {"interval", "C11", "6", "1"},
        {"interval", "C#", "6", "1"},
        {"interval", "Cbbb5", "6", "1"},
        {"interval", "C-1", "6", "1"},
        {"interval", "C5", "six", "1"},
        {"interval", "C5", "6", "2"},
        {"interval", "C5", "6", "0"},
        {"interval", "C5", "6", "up"},
        {"identify", "C5"},
        {"identify", "C5", "E5", "G5"},
        {"identify", "C5", "E#"},
    };
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1);
        EXPECT_TRUE(r.err.endsWith(u'\n'));
    }
}
