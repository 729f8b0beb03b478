/*
 * Runs the scale subcommand with a scale id and a tonic, then reads the single JSON object it
 * prints: id, validity, English names, key signature, sharp and flat lists, and spelled notes.
 * parseOut fails the test on malformed JSON, and spelled and ints pull plain lists out of the
 * arrays so they can be compared.
 */
#include "text/TextTable.h"
#include "tool/ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject parseOut(const ToolResult& r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // Bad output gives an empty object.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc.object();
}

QStringList spelled(const QJsonArray& notes)
{
    QStringList out;
    for (const QJsonValue& note : notes)
        out.append(note.toObject().value("spelled").toString());
    return out;
}

QList<int> ints(const QJsonArray& values)
{
    QList<int> out;
    for (const QJsonValue& v : values)
        out.append(v.toInt(-99));
    return out;
}

} // namespace

TEST(ScaleTool, GregorianModeTwoOnDPrintsItsFifteenNotes)
{
    const ToolResult r = RunTool({"scale", "14", "D5"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QJsonObject o = parseOut(r);
    EXPECT_EQ(o.value("id").toInt(), 14);
    EXPECT_TRUE(o.value("valid").toBool());
    EXPECT_EQ(o.value("name_en").toString(), "Gregorian Mode II");
    EXPECT_EQ(o.value("long_name_en").toString(), "D Gregorian Mode II");
    // Fifteen notes: up from D5 to A5, down to A4, then back up to D5.
    EXPECT_EQ(spelled(o.value("notes").toArray()),
              QString("D5 E5 F5 G5 A5 G5 F5 E5 D5 C5 B4 A4 B4 C5 D5").split(' '));
    EXPECT_EQ(o.value("key_signature").toInt(-99), 0);
}

TEST(ScaleTool, PrintsTheWholeScaleInItsKeyOrder)
{
    const QString note = QStringLiteral(
        "{\"letter\":%1,\"accidental\":%2,\"octave\":%3,\"midi\":%4,\"spelled\":\"%5\"}");
    // The expected array is built from one template per note. Letters count from C as 0, so A is
    // 5, and C sharp is letter 0 with accidental 1.
    const QString notes =
        QStringList{
            note.arg(5).arg(0).arg(5).arg(69).arg("A5"),
            note.arg(6).arg(0).arg(5).arg(71).arg("B5"),
            note.arg(0).arg(1).arg(6).arg(73).arg("C#6"),
            note.arg(2).arg(0).arg(6).arg(76).arg("E6"),
            note.arg(3).arg(1).arg(6).arg(78).arg("F#6"),
            note.arg(5).arg(0).arg(6).arg(81).arg("A6"),
        }
            .join(u',');
    // The sharps are letter indexes in key-signature order: 3, 0 and 4 are F, C and G.
    const QString expected =
        QStringLiteral("{\"id\":21,\"valid\":true,\"name_en\":\"Pentatonic Major\","
                       "\"long_name_en\":\"A Pentatonic Major\",\"key_name_en\":\"A Pentatonic "
                       "Major\",\"key_signature\":1,\"sharps\":[3,0,4],\"flats\":[],\"notes\":[") +
        notes + QStringLiteral("]}\n");
    // Going from A5 to A6 gives six notes, with the octave repeated.
    EXPECT_EQ(RunTool({"scale", "21", "A5"}).out, expected);
}

TEST(ScaleTool, KeysAndNamesInEnglishWhateverTheLanguage)
{
    struct Case {
        QStringList args;
        bool valid;
        const char* keyName;
        int keySignature;
        QList<int> sharps;
        QList<int> flats;
        int notes;
    };
    // For C minor, flats 6, 2 and 5 are B, E and A.
    const Case cases[] = {
        {{"scale", "4", "C5"}, true, "C Minor", -1, {}, {6, 2, 5}, 15},
        {{"scale", "1", "C#5"}, true, "C sharp Major", 1, {3, 0, 4, 1, 5, 2, 6}, {}, 8},
        {{"scale", "1", "D#5"}, false, "", 0, {}, {}, 0},
        {{"scale", "9", "C#5"}, false, "C sharp Lydian", 0, {}, {}, 8},
        {{"scale", "23", "Eb4"}, true, "E flat Chromatic", 0, {}, {}, 13},
    };
    // Spanish is set as the language so that any field which followed the language would show up.
    // It is reset after the loop, and EXPECT failures do not interrupt the loop.
    SetLangSource([] { return Lang::Spanish; });
    for (const Case& c : cases) {
        const QJsonObject o = parseOut(RunTool(c.args));
        const std::string where = c.args.join(' ').toStdString();
        EXPECT_EQ(o.value("valid").toBool(), c.valid) << where;
        EXPECT_EQ(o.value("key_name_en").toString(), QString::fromUtf8(c.keyName)) << where;
        EXPECT_EQ(o.value("key_signature").toInt(-99), c.keySignature) << where;
        EXPECT_EQ(ints(o.value("sharps").toArray()), c.sharps) << where;
        EXPECT_EQ(ints(o.value("flats").toArray()), c.flats) << where;
        EXPECT_EQ(o.value("notes").toArray().size(), c.notes) << where;
    }
    SetLangSource(nullptr);
}

TEST(ScaleTool, BadArgumentsAreUsageErrors)
{
    // Rejected inputs: missing arguments, ids 0 and 26, a non-number id, the letter H, and an
    // extra argument.
    const QList<QStringList> bad{
        {"scale"},
        {"scale", "14"},
        {"scale", "0", "D5"},
        {"scale", "26", "D5"},
        {"scale", "x", "D5"},
        {"scale", "14", "H5"},
        {"scale", "14", "D5", "1"},
    };
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // Every usage error is reported on one line.
        EXPECT_EQ(r.err.count(u'\n'), 1);
    }
}
