/*
 * Tests "generate" for intervals, chords, scales and melodies. Each run must print one JSON object
 * per line, and the same seed must give the same stream. The options must reach each generator,
 * and a fixed seed must never be left set after a run, whether it succeeded or was refused.
 * lines() splits and parses the stream; pitchName reduces a spelled note to its letter and
 * accidentals.
 */
#include "generate/CRandomSource.h"
#include "tool/ToolRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The stream must end with a newline. Empty pieces from the split are skipped, so the trailing
// newline does not add an empty object.
std::vector<QJsonObject> lines(const ToolResult& r)
{
    std::vector<QJsonObject> out;
    EXPECT_TRUE(r.out.endsWith(u'\n'));
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        out.push_back(doc.object());
    }
    return out;
}

// Cuts the spelled note at its first digit, so "Bb4" gives "Bb". A note with no digit is returned
// whole.
std::string pitchName(const QJsonValue& note)
{
    std::string s = note.toObject()["spelled"].toString().toStdString();
    return s.substr(0, s.find_first_of("0123456789"));
}

} // namespace

TEST(GenerateTool, SameSeedSameQuestionsAndOneLineEach)
{
    const QList<QStringList> commands{
        {"generate", "interval", "--count", "20"},
        {"generate", "chord", "--chords", "1,2,5", "--inversions", "1,2", "--count", "20"},
        {"generate", "scale", "--scales", "1,2,3,4", "--count", "20"},
        {"generate", "melody", "--keys", "both", "--count", "20"},
    };
    for (const QStringList& command : commands) {
        // Seed 11 twice must match and seed 12 must differ. SeedFixed must be false after each
        // run, so a seed fixed for one run does not carry into later random draws.
        const ToolResult a = RunTool(command + QStringList{"--seed", "11"});
        const ToolResult b = RunTool(command + QStringList{"--seed", "11"});
        const ToolResult c = RunTool(command + QStringList{"--seed", "12"});
        EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
        EXPECT_TRUE(a.err.isEmpty());
        EXPECT_EQ(lines(a).size(), 20u) << command.join(' ').toStdString();
        EXPECT_EQ(a.out, b.out) << command.join(' ').toStdString();
        EXPECT_NE(a.out, c.out) << command.join(' ').toStdString();
        EXPECT_FALSE(CRandomSource::SeedFixed());
    }
}

TEST(GenerateTool, IntervalFlagsReachTheGenerator)
{
    // Interval type 12 downward between midi 40 and 70. Each line's first note is 7 semitones
    // above the second, and both lie within the range.
    const ToolResult r = RunTool({"generate", "interval", "--intervals", "12", "--direction", "-1",
                                  "--min", "40", "--max", "70", "--count", "30", "--seed", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const QJsonObject& o : lines(r)) {
        EXPECT_EQ(o["id"].toInt(), 12);
        EXPECT_EQ(o["direction"].toInt(), -1);
        const int m1 = o["note1"].toObject()["midi"].toInt();
        const int m2 = o["note2"].toObject()["midi"].toInt();
        EXPECT_EQ(m1 - m2, 7);
        EXPECT_GE(m2, 40);
        EXPECT_LE(m1, 70);
    }
    // With --direction both and seed 3, four questions alternate 1, -1, 1, -1, starting upward.
    const ToolResult both =
        RunTool({"generate", "interval", "--direction", "both", "--count", "4", "--seed", "3"});
    const auto objects = lines(both);
    ASSERT_EQ(objects.size(), 4u);
    for (size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(objects[i]["direction"].toInt(), i % 2 == 0 ? 1 : -1);
}

TEST(GenerateTool, ChordAndScaleRulesHoldOnEveryLine)
{
    // Chord type 1 in inversion 1 only: all 1000 lines keep that id and inversion, list three
    // notes and are accepted.
    const ToolResult chords = RunTool({"generate", "chord", "--chords", "1", "--inversions", "1",
                                       "--count", "1000", "--seed", "7"});
    ASSERT_EQ(chords.exitCode, 0) << chords.err.toStdString();
    const auto chordLines = lines(chords);
    ASSERT_EQ(chordLines.size(), 1000u);
    for (const QJsonObject& o : chordLines) {
        EXPECT_EQ(o["id"].toInt(), 1);
        EXPECT_EQ(o["inversion"].toInt(), 1);
        EXPECT_EQ(o["notes"].toArray().size(), 3);
        EXPECT_TRUE(o["accepted"].toBool());
    }

    // Scale type 1 on the flat side with --limit-key. Over 100 draws with seed 7, the set of
    // tonics must be exactly F, Bb, Eb and Ab.
    const ToolResult scales = RunTool({"generate", "scale", "--scales", "1", "--limit-key",
                                       "--side", "-1", "--count", "100", "--seed", "7"});
    ASSERT_EQ(scales.exitCode, 0) << scales.err.toStdString();
    std::set<std::string> tonics;
    for (const QJsonObject& o : lines(scales))
        tonics.insert(pitchName(o["tonic"]));
    EXPECT_EQ(tonics, (std::set<std::string>{"F", "Bb", "Eb", "Ab"}));
}

TEST(GenerateTool, MelodyLinesCarryNotesAndSteps)
{
    struct Case {
        QStringList flags;
        int scaleId;
        int keyIndex;
    };
    // --key 19 and --key 16 are reported as scale_id 4 with that key_index. --keys chromatic gives
    // scale_id 23 and key_index -1.
    const Case cases[] = {
        {{"--key", "19"}, 4, 19},
        {{"--key", "16"}, 4, 16},
        {{"--keys", "chromatic"}, 23, -1},
    };
    for (const Case& c : cases) {
        // Eight notes at tempo 501 give eight melody notes and nine steps. The first step lasts
        // 250 ms. The last lasts 0 ms and carries one event.
        const ToolResult r = RunTool(QStringList{"generate", "melody", "--notes", "8", "--tempo",
                                                 "501", "--count", "3", "--seed", "5"} +
                                     c.flags);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        for (const QJsonObject& o : lines(r)) {
            EXPECT_EQ(o["scale_id"].toInt(), c.scaleId);
            EXPECT_EQ(o["key_index"].toInt(), c.keyIndex);
            EXPECT_EQ(o["melody"].toArray().size(), 8);
            const QJsonArray steps = o["steps"].toArray();
            ASSERT_EQ(steps.size(), 9);
            EXPECT_EQ(steps[0].toObject()["ms"].toInt(), 250);
            EXPECT_EQ(steps[8].toObject()["ms"].toInt(), 0);
            EXPECT_EQ(steps[8].toObject()["events"].toArray().size(), 1);
        }
    }
}

TEST(GenerateTool, BadArgumentsAreUsageErrors)
{
    // Covers a missing or unknown kind, an unknown option, an option without a value, values
    // outside their ranges, --limit-key on chord where it does not apply, an unknown key mode and
    // a non-numeric note count.
    const QList<QStringList> bad{
        {"generate"},
        {"generate", "progression"},
        {"generate", "chord", "--bogus", "1"},
        {"generate", "chord", "--chords"},
        {"generate", "chord", "--chords", "0"},
        {"generate", "chord", "--inversions", "1,6"},
        {"generate", "chord", "--limit-key"},
        {"generate", "interval", "--direction", "2"},
        {"generate", "interval", "--intervals", "27"},
        {"generate", "scale", "--count", "0"},
        {"generate", "scale", "--seed", "-1"},
        {"generate", "melody", "--key", "24"},
        {"generate", "melody", "--keys", "lydian"},
        {"generate", "melody", "--notes", "x"},
    };
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count(u'\n'), 1);
        // Refused arguments must also leave no fixed seed behind.
        EXPECT_FALSE(CRandomSource::SeedFixed());
    }
}
