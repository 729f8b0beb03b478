/*
 * Exercises the chord subcommand through RunTool. One test checks the exact JSON line for a
 * dominant seventh. Another checks the key fields across inversions, large chords, a double-sharp
 * root and a refused build. A third checks that malformed argument lists are usage errors. The two
 * helpers turn the single output line into an object and into a space-separated string of spelled
 * notes, so each case compares short strings.
 */
#include "text/TextTable.h"
#include "tool/ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace {

// A parse failure is recorded with EXPECT, not ASSERT, and the raw output is printed. The test
// then goes on with the empty object, whose lookups give the defaults passed to toInt or toBool.
QJsonObject parseOut(const ToolResult& r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc.object();
}

// Joins the "spelled" field of every entry in "notes" with spaces, for example "E5 G5 C6". A
// missing or empty array gives an empty string.
QString spelledNotes(const QJsonObject& o)
{
    QStringList out;
    for (const QJsonValue& n : o["notes"].toArray())
        out.append(n.toObject()["spelled"].toString());
    return out.join(u' ');
}

} // namespace

TEST(ChordTool, PrintsTheWholeChordInItsKeyOrder)
{
    // No inversion argument is given, so the output must report inversion 1, root position.
    const ToolResult r = RunTool({"chord", "5", "G5"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    // The Spanish name comes from RawText(2048), so the expected line stays in step with the text
    // table. The comparison is exact, so key order, spacing and the final newline all matter. G5,
    // B5, D6 and F6 are midi 67, 71, 74 and 77: steps of 4, 3 and 3 semitones.
    const QString expected =
        QStringLiteral("{\"id\":5,\"inversion\":1,\"valid\":true,\"name_en\":\"Dominant Seventh\","
                       "\"name_es\":\"") +
        RawText(2048) +
        QStringLiteral(
            "\",\"long_name_en\":\"g dominant seventh\",\"notes\":["
            "{\"letter\":4,\"accidental\":0,\"octave\":5,\"midi\":67,\"spelled\":\"G5\"},"
            "{\"letter\":6,\"accidental\":0,\"octave\":5,\"midi\":71,\"spelled\":\"B5\"},"
            "{\"letter\":1,\"accidental\":0,\"octave\":6,\"midi\":74,\"spelled\":\"D6\"},"
            "{\"letter\":3,\"accidental\":0,\"octave\":6,\"midi\":77,\"spelled\":\"F6\"}]}\n");
    EXPECT_EQ(r.out, expected);
}

TEST(ChordTool, DescribesInversionsRefusalsAndNames)
{
    struct Case {
        QStringList args;
        int id, inversion;
        bool valid;
        const char* nameEn;
        const char* longName;
        const char* notes;
    };
    // The reported inversion is not always the requested one. Chord 21 asked in inversion 3 comes
    // back as inversion 1 with its notes from C4 upward. Chord 16 in inversion 5 from C4 starts on
    // D5.
    const Case cases[] = {
        {{"chord", "1", "C5", "2"}, 1, 2, true, "Major", "c major", "E5 G5 C6"},
        {{"chord", "16", "C4", "5"},
         16,
         5,
         true,
         "Dominant Major 9th.",
         "c dominant major 9th.",
         "D5 E5 G5 Bb5 C6"},
        {{"chord", "21", "C4", "3"},
         21,
         1,
         true,
         "Dominant Major 9th. (11, no 3)",
         "c dominant major 9th. (11, no 3)",
         "C4 G4 Bb4 D5 F5"},
        {{"chord", "5", "B#5"},
         5,
         1,
         true,
         "Dominant Seventh",
         "b sharp dominant seventh",
         "B#5 Dx6 Fx6 A#6"},
        // A refused build keeps the new chord's type (major) and the notes built so far.
        {{"chord", "3", "Bx5"}, 1, 1, false, "Major", "b double sharp major", "Bx5"},
    };
    for (const Case& c : cases) {
        const std::string what = c.args.join(' ').toStdString();
        const ToolResult r = RunTool(c.args);
        ASSERT_EQ(r.exitCode, 0) << what;
        const QJsonObject o = parseOut(r);
        EXPECT_EQ(o["id"].toInt(0), c.id) << what;
        EXPECT_EQ(o["inversion"].toInt(0), c.inversion) << what;
        // The default is the opposite of the expected value, so a missing "valid" field fails
        // whether the case expects true or false.
        EXPECT_EQ(o["valid"].toBool(!c.valid), c.valid) << what;
        EXPECT_EQ(o["name_en"].toString(), QString::fromUtf8(c.nameEn)) << what;
        EXPECT_EQ(o["long_name_en"].toString(), QString::fromUtf8(c.longName)) << what;
        EXPECT_EQ(spelledNotes(o), QString::fromUtf8(c.notes)) << what;
    }
}

TEST(ChordTool, BadArgumentsAreUsageErrors)
{
    // Covers, in order: missing arguments, type ids 0 and 39 outside 1..38, a non-numeric type,
    // the unknown letter H, octave 11, inversions 0, 6 and a word, and one argument too many.
    const QList<QStringList> bad{
        {"chord"},
        {"chord", "5"},
        {"chord", "0", "C5"},
        {"chord", "39", "C5"},
        {"chord", "five", "C5"},
        {"chord", "5", "H5"},
        {"chord", "5", "C11"},
        {"chord", "5", "C5", "0"},
        {"chord", "5", "C5", "6"},
        {"chord", "5", "C5", "first"},
        {"chord", "5", "C5", "1", "1"},
    };
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
        // A usage error must be exactly one line on stderr.
        EXPECT_EQ(r.err.count(u'\n'), 1);
    }
}
