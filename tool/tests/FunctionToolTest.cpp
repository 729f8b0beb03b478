/*
 * Tests the function subcommand and "generate function". They check one exact question, how the
 * tonic, degree and key signature come out after respelling and key limits, and that bad arguments
 * are usage errors. Large seeded draws must stay valid, and must keep the key limit when asked to.
 * The exercise's rules on which scales, degrees and families may be asked must hold too. Each key
 * is rebuilt with CScale from the printed tonic, so it is checked against the scale code rather
 * than against the tool's own report.
 */
#include "text/TextTable.h"
#include "theory/CScale.h"
#include "tool/ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Parses one output line; a failure is reported and an empty object returned.
QJsonObject parse(const QString& line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return doc.object();
}

// Joins the "spelled" field of each note with spaces, so a chord compares as one string such as
// "D5 F#5 A5 C6".
QString spelledNotes(const QJsonObject& o)
{
    QStringList out;
    for (const QJsonValue& n : o["notes"].toArray())
        out.append(n.toObject()["spelled"].toString());
    return out.join(u' ');
}

// Chord types the function tables use, with their number of notes.
int notesOfChord(int id)
{
    switch (id) {
    case 1: case 2: case 3: case 4: case 12: case 13:
        return 3;
    case 5: case 6: case 7: case 8: case 9: case 14: case 15:
        return 4;
    default:
        return 0;
    }
}

} // namespace

TEST(FunctionTool, PrintsTheSecondaryDominantOfTheFifthInCMajor)
{
    // Scale type 1, family 2 (secondary dominants), degree 2 on C5.
    const ToolResult r = RunTool({"function", "1", "C5", "2", "2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    // The exact line includes key_signature 0 for a key with no accidentals, and label_id 1132.
    // The Spanish label comes from RawText(2132), so the expected text follows the text table.
    const QString expected =
        QStringLiteral(
            "{\"scale_type\":1,"
            "\"tonic\":{\"letter\":0,\"accidental\":0,\"octave\":5,\"midi\":60,\"spelled\":\"C5\"},"
            "\"scale_valid\":true,\"key_signature\":0,\"scale_label_en\":\"C Major\","
            "\"scale_label_es\":\"do mayor\",\"family\":2,\"degree\":2,\"label_id\":1132,"
            "\"label_en\":\"Secondary Dominant of the V degree\",\"label_es\":\"") +
        RawText(2132) +
        QStringLiteral(
            "\",\"chord_id\":5,\"inversion\":1,\"notes\":["
            "{\"letter\":1,\"accidental\":0,\"octave\":5,\"midi\":62,\"spelled\":\"D5\"},"
            "{\"letter\":3,\"accidental\":1,\"octave\":5,\"midi\":66,\"spelled\":\"F#5\"},"
            "{\"letter\":5,\"accidental\":0,\"octave\":5,\"midi\":69,\"spelled\":\"A5\"},"
            "{\"letter\":0,\"accidental\":0,\"octave\":6,\"midi\":72,\"spelled\":\"C6\"}]}\n");
    EXPECT_EQ(r.out, expected);
}

TEST(FunctionTool, ShowsTheQuestionAsAskedAfterRespellingAdjustmentAndKeyLimit)
{
    struct Case {
        QStringList args;
        int scaleType;
        const char* tonic;
        int degree;
        int keySignature;
        const char* scaleLabel;
        const char* notes;
    };
    // Gb4 in the natural minor is respelled F#4 with sharps (1). With --limit-key, C#5 becomes C5
    // and B4 becomes Bb4 with flats (-1). Family 2 asked on degree 5 reports degree 2. Family 1 in
    // scale types 3 and 4 is asked as scale type 1 on the same tonic.
    const Case cases[] = {
        {{"function", "2", "Gb4", "0", "1"}, 2, "F#4", 1, 1, "F Sharp Minor Natural",
         "F#5 A5 C#6"},
        {{"function", "1", "C#5", "0", "1", "--limit-key"}, 1, "C5", 1, 0, "C Major", "C5 E5 G5"},
        {{"function", "1", "B4", "5", "3", "--limit-key"}, 1, "Bb4", 3, -1, "B Flat Major",
         "Eb5 Gb5 Cb6"},
        {{"function", "1", "C5", "2", "5"}, 1, "C5", 2, 0, "C Major", "D5 F#5 A5 C6"},
        {{"function", "3", "A4", "1", "3"}, 1, "A4", 3, 1, "A Major", "C#5 E5 G#5 B5"},
        {{"--identification", "function", "4", "A4", "1", "4"}, 1, "A4", 4, 1, "A Major",
         "D5 F#5 A5 C#6"},
        {{"function", "1", "C5", "4", "6"}, 1, "C5", 6, 0, "C Major", "Ab5 C6 Eb6 F#6"},
    };
    // Each case is copied so its arguments can be reordered. move(0, size - 1) sends a leading
    // switch to the end of the line.
    for (Case c : cases) {
        // The switch may come anywhere after the subcommand.
        if (c.args.first() != QLatin1String("function"))
            c.args.move(0, c.args.size() - 1);
        const ToolResult r = RunTool(c.args);
        const std::string what = c.args.join(' ').toStdString();
        ASSERT_EQ(r.exitCode, 0) << what << r.err.toStdString();
        const QJsonObject o = parse(r.out);
        EXPECT_EQ(o["scale_type"].toInt(), c.scaleType) << what;
        EXPECT_EQ(o["tonic"].toObject()["spelled"].toString(), QLatin1String(c.tonic)) << what;
        EXPECT_TRUE(o["scale_valid"].toBool()) << what;
        EXPECT_EQ(o["degree"].toInt(), c.degree) << what;
        // The default -9 is outside -1..1, so a missing key_signature fails instead of passing as
        // 0.
        EXPECT_EQ(o["key_signature"].toInt(-9), c.keySignature) << what;
        EXPECT_EQ(o["scale_label_en"].toString(), QLatin1String(c.scaleLabel)) << what;
        EXPECT_EQ(spelledNotes(o), QLatin1String(c.notes)) << what;
    }
}

TEST(FunctionTool, BadArgumentsAreUsageErrors)
{
    // Covers missing and extra arguments, scale types 0 and 5, a tonic without an octave, the
    // letter H, families 6 and -1, degrees 0, 8 and a word, an unknown switch, and generate
    // options outside the function ranges. It includes --min, which the function generator does
    // not take, and --seed with no value.
    const QList<QStringList> bad{
        {"function"},
        {"function", "1", "C5", "0"},
        {"function", "1", "C5", "0", "1", "2"},
        {"function", "0", "C5", "0", "1"},
        {"function", "5", "C5", "0", "1"},
        {"function", "1", "C", "0", "1"},
        {"function", "1", "H5", "0", "1"},
        {"function", "1", "C5", "6", "1"},
        {"function", "1", "C5", "-1", "1"},
        {"function", "1", "C5", "0", "0"},
        {"function", "1", "C5", "0", "8"},
        {"function", "1", "C5", "0", "one"},
        {"function", "1", "C5", "0", "1", "--limit"},
        {"generate", "function", "--scales", "5"},
        {"generate", "function", "--scales", "0,1"},
        {"generate", "function", "--families", "6"},
        {"generate", "function", "--families", ""},
        {"generate", "function", "--min", "40"},
        {"generate", "function", "--count", "0"},
        {"generate", "function", "--seed"},
    };
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << args.join(' ').toStdString();
    }
}

TEST(FunctionTool, GeneratedQuestionsAreAlwaysValidAndKeepTheKeyLimit)
{
    // 20000 draws per run are enough for the checks at the end to expect every family and scale
    // type to appear, and the widest key to be reached.
    constexpr int kDraws = 20000;
    for (const bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "--limit-key" : "no key limit");
        QStringList args{"generate", "function", "--count", QString::number(kDraws), "--seed", "26"};
        if (limit)
            args << "--limit-key";
        const ToolResult r = RunTool(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), kDraws);
        QSet<int> families, scales;
        int widestKey = 0;
        for (const QString& line : lines) {
            const QJsonObject o = parse(line);
            const int scaleType = o["scale_type"].toInt();
            const QJsonObject tonic = o["tonic"].toObject();
            families.insert(o["family"].toInt());
            scales.insert(scaleType);
            ASSERT_TRUE(o["scale_valid"].toBool()) << line.toStdString();
            // The key is rebuilt here, apart from the function model.
            CScale key;
            ASSERT_TRUE(key.Value(scaleType, tonic["letter"].toInt(), tonic["accidental"].toInt(),
                                  tonic["octave"].toInt()))
                << line.toStdString();
            // Tracks the most sharps or flats seen in any key. It must reach 7 without the limit
            // and stop at 4 with it.
            widestKey = std::max({widestKey, key.Sharps(), key.Flats()});
            if (limit) {
                ASSERT_LT(key.Sharps(), 5) << line.toStdString();
                ASSERT_LT(key.Flats(), 5) << line.toStdString();
            }
            // A chord that needed a triple accidental stops short of its notes.
            const QJsonArray notes = o["notes"].toArray();
            // A chord must list all of its notes for its type. The accidental check below then
            // keeps every note between a double flat and a double sharp.
            ASSERT_EQ(notes.size(), notesOfChord(o["chord_id"].toInt())) << line.toStdString();
            for (const QJsonValue& n : notes) {
                // The default 9 lies outside -2..2, so a note without an accidental fails.
                const int accidental = n.toObject()["accidental"].toInt(9);
                ASSERT_TRUE(accidental >= -2 && accidental <= 2) << line.toStdString();
            }
            // Every question must have a label id and an English label.
            ASSERT_NE(o["label_id"].toInt(), 0) << line.toStdString();
            ASSERT_FALSE(o["label_en"].toString().isEmpty()) << line.toStdString();
        }
        EXPECT_EQ(families, (QSet<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(scales, (QSet<int>{1, 2, 3, 4}));
        EXPECT_EQ(widestKey, limit ? 4 : 7);
    }
}

TEST(FunctionTool, GenerateDrawsOnlyTheChosenScalesAndFamiliesAndRepeatsWithItsSeed)
{
    const QStringList args{"generate", "function", "--scales", "2,4", "--families", "1,2",
                           "--identification", "--count", "300", "--seed", "5"};
    const ToolResult a = RunTool(args);
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    // Running the same arguments twice gives identical output, so the seed fixes the whole stream.
    EXPECT_EQ(a.out, RunTool(args).out);
    // mid(0, size - 1) drops the seed value "5" and appends "6". The output must change, so the
    // seed is really used.
    EXPECT_NE(a.out, RunTool(args.mid(0, args.size() - 1) + QStringList{"6"}).out);
    for (const QString& line : a.out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject o = parse(line);
        const int family = o["family"].toInt();
        const int scaleType = o["scale_type"].toInt();
        const int degree = o["degree"].toInt();
        EXPECT_TRUE(family == 1 || family == 2) << line.toStdString();
        // Sevenths on I and III of the melodic minor, and what identification cannot tell apart
        // by its key signature, are asked in the major key.
        EXPECT_TRUE(scaleType != 3) << line.toStdString();
        EXPECT_FALSE(scaleType == 2 && degree == 7) << line.toStdString();
        EXPECT_FALSE(scaleType == 4 && (degree == 4 || degree == 1 || degree == 3))
            << line.toStdString();
        EXPECT_FALSE(scaleType == 4 && family == 2) << line.toStdString();
    }
}
