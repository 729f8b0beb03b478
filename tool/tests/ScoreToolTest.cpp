/*
 * Runs the score subcommand with a test type, notes, hits, errors, repeats and seconds, optionally
 * followed by five formula fields. It prints the counters, the formula used, the mark, the
 * deduction and the formula text in English and Spanish as one JSON object. parsed fails the test
 * when stdout is not valid JSON.
 */
#include "text/TextTable.h"
#include "tool/ToolRunner.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject parsed(const ToolResult& r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    // EXPECT rather than ASSERT, because the function returns a value. Invalid output yields an
    // empty object.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc.object();
}

TEST(ScoreTool, PrintsTheCountersTheFormulaTheMarkAndTheDeduction)
{
    const ToolResult r =
        RunTool({"score", "1", "20", "17", "6", "-1", "300", "4", "-1", "10", "0", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    // The Spanish formula text is assembled from RawText pieces around the errors divisor.
    const QString spanish = RawText(2059) + RawText(2060) + u'4' + RawText(2062);
    // The expected values fit mark = 100·(hits − errors/4)/notes − deduction: 100·(17 − 6/4)/20 =
    // 77.5, less 12 gives 65.5, printed as 66.
    EXPECT_EQ(r.out,
              QStringLiteral("{\"type\":1,\"notes\":20,\"hits\":17,\"errors\":6,\"repeat\":-1,"
                             "\"seconds\":300,\"formula\":{\"TestType\":1,\"Errors\":4,"
                             "\"Repeat\":-1,\"MinNotes\":10,\"UseDeduction\":false,"
                             "\"Deduction\":2},\"mark\":66,\"deduction\":12,"
                             "\"formula_en\":\"Score = Hits - Errors / 4 - Deductions\","
                             "\"formula_es\":\"") +
                  spanish + QStringLiteral("\"}\n"));
}

TEST(ScoreTool, MarksWithTheTypesDefaultFormulaOrTheOneGiven)
{
    // Without formula arguments the type's default formula applies. For example, type 10 gives
    // 100·(8 − 2/6 − 4/16)/10 ≈ 74.2, expected as 74. Hits 5 with errors 30 give 50 − 75 = −25, so
    // marks can be negative.
    const struct {
        QStringList args;
        int mark;
        int deduction;
        const char* formula;
    } cases[] = {
        {{"7", "10", "10", "0", "-1", "120"}, 100, 0, "Score = Hits - Errors / 4 - Deductions"},
        {{"10", "10", "8", "2", "4", "600"}, 74, 0, "Score = Hits - Errors / 6 - Repeats / 16"},
        {{"1", "10", "10", "0", "-1", "0"}, 80, 20, "Score = Hits - Errors / 4 - Deductions"},
        {{"1", "10", "10", "0", "-1", "0", "4", "-1", "10", "true", "2"},
         80,
         20,
         "Score = Hits - Errors / 4 - Deductions"},
        {{"1", "10", "10", "0", "-1", "0", "4", "-1", "10", "-1", "0"},
         100,
         0,
         "Score = Hits - Errors / 4"},
        {{"1", "10", "5", "30", "-1", "60"}, -25, 0, "Score = Hits - Errors / 4 - Deductions"},
        {{"3", "10", "10", "0", "5", "60", "0", "8", "0", "0", "0"},
         94,
         0,
         "Score = Hits - Repeats / 8"},
        {{"2", "0", "0", "0", "-1", "60"}, -40, 40, "Score = Hits - Errors / 4 - Deductions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Each case lists only the arguments after the subcommand name, which is added here.
        const ToolResult r = RunTool(QStringList{"score"} + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject o = parsed(r);
        EXPECT_EQ(o["mark"].toInt(), c.mark);
        EXPECT_EQ(o["deduction"].toInt(), c.deduction);
        EXPECT_EQ(o["formula_en"].toString(), QLatin1String(c.formula));
    }
}

TEST(ScoreTool, BadArgumentsGiveOneLineOnStderrAndExitCode2)
{
    // Rejected inputs: fewer than six arguments, a formula given only in part, types 0 and 29, a
    // non-number count, repeats below -1, negative seconds, 40000 notes, and a deduction flag of
    // "maybe".
    const QList<QStringList> bad{
        {"1", "20", "17", "6", "-1"},
        {"1", "20", "17", "6", "-1", "300", "4"},
        {"0", "20", "17", "6", "-1", "300"},
        {"29", "20", "17", "6", "-1", "300"},
        {"1", "x", "17", "6", "-1", "300"},
        {"1", "20", "17", "6", "-2", "300"},
        {"1", "20", "17", "6", "-1", "-1"},
        {"1", "40000", "17", "6", "-1", "300"},
        {"1", "20", "17", "6", "-1", "300", "4", "-1", "10", "maybe", "2"},
    };
    for (const QStringList& args : bad) {
        const ToolResult r = RunTool(QStringList{"score"} + args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // Every usage error is reported on one line.
        EXPECT_EQ(r.err.count(u'\n'), 1);
    }
}

} // namespace
