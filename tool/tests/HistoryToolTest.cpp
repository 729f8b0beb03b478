/*
 * Builds a user's history file in a temporary writable folder and checks the "history" subcommand
 * through RunTool. SetUp redirects AppPaths before it writes three scores with CHistoryStore, so
 * each run and each HistoryFile path in the tests points into the temporary directory, and
 * TearDown clears the folder again. The tests cover JSON-lines and CSV output, filtering by type,
 * and how bad arguments are refused.
 */
#include "history/CHistoryStore.h"
#include "store/AppPaths.h"
#include "tool/ToolRunner.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class HistoryTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This must come before HistoryFile is called, because that path is derived from the
        // writable folder.
        AppPaths::setWritableFolder(dir.path());
        CHistoryStore store(AppPaths::HistoryFile(QStringLiteral("Ana")));
        const struct {
            qint32 type;
            const char* level;
            int day;
            qint32 mark;
        } rows[] = {{1, "Clef: Treble", 5, 80}, {3, "Clef: Bass, \"slow\"", 6, 45}, {1, "Clef: Alto", 7, 95}};
        for (const auto& r : rows) {
            HistoryScore score;
            score.testType = r.type;
            score.level = QString::fromUtf8(r.level);
            score.questions = 10;
            score.hits = 8;
            score.errors = 2;
            // Only the type 3 row gets a repeat count; the other rows store -1.
            score.repeats = r.type == 3 ? 1 : -1;
            score.duration = 125;
            score.started = QDateTime(QDate(2026, 2, r.day), QTime(18, 0));
            score.mark = r.mark;
            // An ASSERT inside SetUp ends SetUp at the first failed append, so the later rows are
            // never written.
            ASSERT_TRUE(store.Append(score, {}));
        }
    }
    void TearDown() override { AppPaths::setWritableFolder({}); }

    QTemporaryDir dir;
};

TEST_F(HistoryTool, PrintsAUsersHistoryAsJsonLinesOrCsv)
{
    const ToolResult json = RunTool({"history", "Ana"});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    // There is one JSON object per line, in the order the rows were appended.
    const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject second = QJsonDocument::fromJson(lines[1].toUtf8()).object();
    EXPECT_EQ(second.value("type").toInt(), 3);
    EXPECT_EQ(second.value("level").toString(), QStringLiteral("Clef: Bass, \"slow\""));
    EXPECT_EQ(second.value("mark").toInt(), 45);
    // The start time is printed in ISO 8601 form with no zone.
    EXPECT_EQ(second.value("started").toString(), QStringLiteral("2026-02-06T18:00:00"));

    const ToolResult ones = RunTool({"history", "Ana", "--type", "1"});
    EXPECT_EQ(ones.out.count(u'\n'), 2);
    EXPECT_FALSE(ones.out.contains(QStringLiteral("\"type\":3")));

    const QString file = AppPaths::HistoryFile(QStringLiteral("Ana"));
    // A file path is accepted in place of a user name.
    const ToolResult csv = RunTool({"history", file, "--csv", "--type", "3"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, QStringLiteral("type,level,questions,hits,errors,repeats,duration,started,mark\n"
                                      "3,\"Clef: Bass, \"\"slow\"\"\",10,8,2,1,125,2026-02-06T18:00:00,45\n"));
}

TEST_F(HistoryTool, RefusesBadArgumentsAndNeverMakesAHistory)
{
    const struct {
        QStringList args;
        // Exit code 2 marks a usage error. Code 1 marks a well-formed command that fails, here
        // because the user is unknown.
        int exitCode;
    } cases[] = {
        {{"history"}, 2},
        {{"history", "Ana", "--type"}, 2},
        {{"history", "Ana", "--type", "29"}, 2},
        {{"history", "Ana", "--type", "x"}, 2},
        {{"history", "Ana", "Bea"}, 2},
        {{"history", "Ana", "--json"}, 2},
        {{"history", "Bea"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ToolResult r = RunTool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("aurilo-tool: ")));
    }
    // Asking for an unknown user must not create an empty history file as a side effect.
    EXPECT_FALSE(QFileInfo::exists(AppPaths::HistoryFile(QStringLiteral("Bea"))));
}

} // namespace
