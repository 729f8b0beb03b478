/*
 * Exercises the SQLite-backed history store directly: appending scores with item outcomes, reading
 * them back by type, migrating a file written in the first schema, and refusing files it cannot
 * use. Most tests start from writeThree, which appends three scores and closes the store again
 * before returning. Two tests run a separate writer process, named by AURILO_HISTORY_WRITER, that
 * holds an exclusive transaction open. One checks a locked file and the other a file left behind
 * by a writer killed mid-transaction. Every file the store rejects must stay byte for byte as it
 * was, with no side files beside it.
 */
#include "history/CHistoryStore.h"
#include "history/tests/HistoryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

class HistoryStoreTest : public ::testing::Test {
protected:
    QString file() const { return m_dir.filePath(QStringLiteral("ana.history.sqlite")); }
    // The three scores every test starts from, written and closed again.
    QList<HistoryScore> writeThree()
    {
        // Types 1, 3 and 1 on days 5, 6 and 7. Later checks pick the type-3 score as scores[1].
        QList<HistoryScore> scores = {SampleScore(1, 10, 8, 80, 5), SampleScore(3, 20, 10, 45, 6),
                                      SampleScore(1, 10, 10, 100, 7)};
        CHistoryStore store(file());
        for (HistoryScore& score : scores) {
            EXPECT_TRUE(store.Append(score, {})) << store.ErrorText().toStdString();
            // Taking the row count as the id assumes rows are numbered 1, 2, 3 in append order.
            // That assumption is what lets later tests compare whole scores with EXPECT_EQ.
            score.id = store.Scores().size();
        }
        return scores;
    }
    // Starts the test writer on the file; it answers "ready" once its transaction is open.
    bool startWriter(QProcess& writer, const char* mode)
    {
        // The arguments are the mode and the file. The writer prints ready only after BEGIN
        // EXCLUSIVE and, in write mode, after its 500 inserts.
        writer.start(QStringLiteral(AURILO_HISTORY_WRITER), {QLatin1String(mode), file()});
        // This allows up to 30 s for the first line. A writer that exits with an error code never
        // prints ready, so this returns false.
        return writer.waitForStarted() && writer.waitForReadyRead(30000) &&
               writer.readLine().trimmed() == "ready";
    }

    QTemporaryDir m_dir;
};

TEST_F(HistoryStoreTest, AppendedScoresAndItemsReadBackAfterReopening)
{
    const QList<HistoryScore> scores = writeThree();
    {
        CHistoryStore store(file());
        ASSERT_TRUE(store.Append(SampleScore(3, 4, 2, 50, 8),
                                 {{QStringLiteral("Major 3rd"), ItemOutcome::Missed, 0},
                                  {QStringLiteral("Minor 6th"), ItemOutcome::RightFirstTime, 1},
                                  {QStringLiteral("Major 3rd"), ItemOutcome::Told, 2},
                                  {QStringLiteral("Perfect 5th"), ItemOutcome::Told, 0}}));
        ASSERT_TRUE(store.Append(SampleScore(1, 2, 1, 50, 9),
                                 {{QStringLiteral("Perfect 5th"), ItemOutcome::RightFirstTime, 0},
                                  {QStringLiteral("Octave"), ItemOutcome::RightFirstTime, 0}}));
    }
    CHistoryStore store(file());
    ASSERT_TRUE(store.Open());
    const QList<HistoryScore> ones = store.Scores(1);
    ASSERT_EQ(ones.size(), 3);
    // Scores(1) keeps append order: the first score, the third, and then the day-9 score. The
    // day-9 id isn't known here, so only its start is compared.
    EXPECT_EQ(ones[0], scores[0]);
    EXPECT_EQ(ones[1], scores[2]);
    EXPECT_EQ(ones[2].started, QDateTime(QDate(2026, 1, 9), QTime(9, 30, 15)));
    EXPECT_EQ(store.Scores().size(), 5);
    EXPECT_EQ(store.Scores(3)[0], scores[1]);
    EXPECT_EQ(store.TestTypes(), (QList<qint32>{1, 3}));

    // Major 3rd: both weak; Perfect 5th: one of two; Minor 6th and Octave never missed.
    const QList<ItemTally> all = store.WeakestItems();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], (ItemTally{QStringLiteral("Major 3rd"), 2, 1, 1, 1}));
    EXPECT_EQ(all[1], (ItemTally{QStringLiteral("Perfect 5th"), 2, 0, 1, 0}));
    // Type 1's items were only ever right first time, so its list is empty. With a second argument
    // of 1, only one of type 3's two weak items is returned.
    EXPECT_EQ(store.WeakestItems(1), QList<ItemTally>{});
    EXPECT_EQ(store.WeakestItems(3, 1).size(), 1);
}

TEST_F(HistoryStoreTest, AVersionOneFileIsMigratedWithItsScores)
{
    // The first schema: scores only.
    ASSERT_TRUE(RunSql(file(), {
        QStringLiteral("CREATE TABLE scores (id INTEGER PRIMARY KEY, test_type INTEGER NOT NULL, "
                       "level TEXT NOT NULL, questions INTEGER NOT NULL, hits INTEGER NOT NULL, "
                       "errors INTEGER NOT NULL, repeats INTEGER NOT NULL, "
                       "duration INTEGER NOT NULL, started TEXT NOT NULL, mark INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO scores VALUES (1, 5, 'Old level', 12, 9, 3, -1, 300, "
                       "'2025-11-02T18:04:00', 75)"),
        QStringLiteral("PRAGMA user_version = 1")}));
    {
        CHistoryStore store(file());
        ASSERT_TRUE(store.Open()) << store.ErrorText().toStdString();
        const QList<HistoryScore> scores = store.Scores();
        ASSERT_EQ(scores.size(), 1);
        EXPECT_EQ(scores[0].level, QStringLiteral("Old level"));
        EXPECT_EQ(scores[0].mark, 75);
        // The stored text has no seconds and still reads back as 18:04:00.
        EXPECT_EQ(scores[0].started, QDateTime(QDate(2025, 11, 2), QTime(18, 4)));
        // This item outcome has nowhere to go in the first schema, so the append and the tally
        // below pass only if migration added it.
        ASSERT_TRUE(store.Append(SampleScore(5, 1, 0, 0, 3),
                                 {{QStringLiteral("D major"), ItemOutcome::Told, 0}}));
        EXPECT_EQ(store.WeakestItems(5).size(), 1);
    }
    CHistoryStore again(file());
    ASSERT_TRUE(again.Open());
    // The migrated row plus the new one, still there after reopening.
    EXPECT_EQ(again.Scores(5).size(), 2);
}

TEST_F(HistoryStoreTest, AnUnusableFileIsReportedAndLeftByteForByte)
{
    QByteArray history;
    {
        writeThree();
        history = readFile(file());
        ASSERT_FALSE(history.isEmpty());
    }
    QByteArray torn = history;
    torn.replace(4096, 4096, QByteArray(4096, '\xA5')); // the scores table's first page
    QByteArray newer = history;
    newer[63] = 99; // the low byte of the header's user version

    // The four cases are plain text, a file with one overwritten page, a header claiming a newer
    // version, and a valid SQLite file lacking the store's tables.
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList sql;
    } cases[] = {
        {"text", QByteArray("my practice notes\n").repeated(300), {}},
        {"torn pages", torn, {}},
        {"newer schema", newer, {}},
        {"another program's database", {}, {QStringLiteral("CREATE TABLE t (a)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no file, so RunSql creates a fresh database rather than adding to
        // the last case's bytes.
        QFile::remove(file());
        if (c.sql.isEmpty())
            writeFile(file(), c.bytes);
        else
            ASSERT_TRUE(RunSql(file(), c.sql));
        const QByteArray before = readFile(file());
        {
            CHistoryStore store(file());
            EXPECT_FALSE(store.Open());
            EXPECT_FALSE(store.ErrorText().isEmpty());
            // Append after a failed Open must fail too rather than create tables.
            EXPECT_FALSE(store.Append(SampleScore(1, 1, 1, 100, 1), {}));
            EXPECT_TRUE(store.Scores().isEmpty());
        }
        EXPECT_EQ(readFile(file()), before);
        // No journal or other side file may be left beside the history.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files),
                  QStringList{QStringLiteral("ana.history.sqlite")});
    }
}

TEST_F(HistoryStoreTest, ALockedFileIsReportedAndUntouched)
{
    const QList<HistoryScore> scores = writeThree();
    const QByteArray before = readFile(file());
    QProcess writer;
    ASSERT_TRUE(startWriter(writer, "lock"));
    {
        // The writer's BEGIN EXCLUSIVE blocks every other connection, so Open must fail with a
        // message mentioning the lock, and Append must fail as well.
        CHistoryStore store(file(), 0);
        EXPECT_FALSE(store.Open());
        EXPECT_TRUE(store.ErrorText().contains(QStringLiteral("locked"), Qt::CaseInsensitive))
            << store.ErrorText().toStdString();
        EXPECT_FALSE(store.Append(SampleScore(1, 1, 1, 100, 1), {}));
    }
    // Closing the writer's input ends its read loop, and it exits 0. In lock mode it wrote
    // nothing, so the bytes still match.
    writer.closeWriteChannel();
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_EQ(readFile(file()), before);
    CHistoryStore store(file(), 0);
    ASSERT_TRUE(store.Open());
    EXPECT_EQ(store.Scores(), (QList<HistoryScore>{scores[0], scores[1], scores[2]}));
}

TEST_F(HistoryStoreTest, AWriterKilledInItsTransactionLeavesTheEarlierRows)
{
    const QList<HistoryScore> scores = writeThree();
    const qint64 sizeBefore = QFileInfo(file()).size();
    QProcess writer;
    ASSERT_TRUE(startWriter(writer, "write"));
    // The transaction's pages are in the file already, and its journal beside it.
    EXPECT_GT(QFileInfo(file()).size(), sizeBefore);
    EXPECT_TRUE(QFileInfo::exists(file() + QStringLiteral("-journal")));
    ::kill(pid_t(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    CHistoryStore store(file());
    ASSERT_TRUE(store.Open()) << store.ErrorText().toStdString();
    // The 500 uncommitted rows are gone and the three earlier scores are intact.
    EXPECT_EQ(store.Scores(), scores);
    // A write after recovery shows the hot journal was dealt with and the file accepts new
    // transactions.
    ASSERT_TRUE(store.Append(SampleScore(2, 5, 5, 100, 20), {}));
    EXPECT_EQ(store.Scores().size(), 4);
}

} // namespace
