/*
 * Keeps score history in a SQLite file through Qt's SQL module, with one named connection per
 * store. Open does its work once: it opens the file, checks that it is sound, not from a newer
 * schema and not some other database, then applies the missing migration steps, each in its own
 * transaction. Append writes a score and its items in a single transaction. The read methods
 * return empty lists unless Open succeeded. Failures are logged through fail and kept as the error
 * text.
 */
#include "history/CHistoryStore.h"

#include "base/LogCategories.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr const char* kDriver = "QSQLITE";

// Each step takes the file from one schema version to the next.
const QList<QStringList>& migrationSteps()
{
    // The step at index v builds what version v + 1 adds, and migrate reads the steps by version
    // with at(), so kSchemaVersion must not exceed the number of steps. A file already past a step
    // never runs it again.
    static const QList<QStringList> steps = {
        {QStringLiteral("CREATE TABLE scores (id INTEGER PRIMARY KEY, test_type INTEGER NOT NULL, "
                        "level TEXT NOT NULL, questions INTEGER NOT NULL, hits INTEGER NOT NULL, "
                        "errors INTEGER NOT NULL, repeats INTEGER NOT NULL, "
                        "duration INTEGER NOT NULL, started TEXT NOT NULL, mark INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX scores_by_type ON scores (test_type, started)")},
        {QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, "
                        "score_id INTEGER NOT NULL REFERENCES scores (id), "
                        "test_type INTEGER NOT NULL, item TEXT NOT NULL, "
                        "outcome INTEGER NOT NULL, repeats INTEGER NOT NULL)"),
         QStringLiteral("CREATE INDEX items_by_type ON items (test_type, item)")},
    };
    return steps;
}

// Two stores of the same file (a window and the tool, or two tests) never share a connection.
QString newConnectionName()
{
    // The counter is atomic, so stores made on different threads still get distinct names.
    static QAtomicInteger<quint64> next = 0;
    return QStringLiteral("aurilo-history-%1").arg(next.fetchAndAddRelaxed(1));
}

QString errorOf(const QSqlQuery& query)
{
    return query.lastError().text();
}

} // namespace

CHistoryStore::CHistoryStore(QString file, int busyTimeoutMs)
    : m_file(std::move(file)), m_connection(newConnectionName()), m_busyTimeoutMs(busyTimeoutMs)
{
}

CHistoryStore::~CHistoryStore()
{
    // Nothing to close if Open never added this connection.
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle lives in its own block so it is released before removeDatabase, which expects
        // no handle to the connection to be alive.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool CHistoryStore::fail(const QString& what, const QString& why)
{
    m_error = what + QStringLiteral(": ") + why;
    qCWarning(lcStore) << "history" << m_file << m_error;
    return false;
}

bool CHistoryStore::Open()
{
    // Only the first call does the work and later calls return its result, so a file that failed
    // is not tried again for the life of the store.
    if (std::exchange(m_tried, true))
        return m_open;
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(kDriver)))
        return fail(QStringLiteral("open"), QStringLiteral("the SQLite driver of Qt is missing"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QLatin1String(kDriver), m_connection);
    db.setDatabaseName(m_file);
    // When another connection holds the lock, SQLite waits up to m_busyTimeoutMs instead of
    // failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    if (!db.open())
        return fail(QStringLiteral("open"), db.lastError().text());
    if (!check()) {
        // The file is closed so that a refused file is not held open.
        db.close();
        return false;
    }
    m_open = true;
    return true;
}

// Only reads until the file has proved to be a sound history of a version we know: a file
// that fails here is left exactly as it was.
bool CHistoryStore::check()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(QStringLiteral("read"), errorOf(query));
    const int version = query.value(0).toInt();
    // quick_check returns the single row "ok" for a sound file, and any other first row becomes
    // the failure reason.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return fail(QStringLiteral("check"), errorOf(query));
    if (query.value(0).toString() != QLatin1String("ok"))
        return fail(QStringLiteral("check"), query.value(0).toString());
    if (version > kSchemaVersion)
        return fail(QStringLiteral("read"),
                    QStringLiteral("schema version %1 is newer than this program's %2")
                        .arg(version)
                        .arg(kSchemaVersion));
    // A version-0 file that is empty is migrated from scratch. A non-empty one is refused only if
    // it already holds schema objects, since an empty database can still have a non-zero size.
    if (version == 0 && QFileInfo(m_file).size() > 0) {
        // A database of something else: ours always carries a version once it has tables.
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            return fail(QStringLiteral("read"), errorOf(query));
        if (query.value(0).toInt() != 0)
            return fail(QStringLiteral("read"), QStringLiteral("not a history file of aurilo"));
    }
    // Version 0 runs every step, while a file at the current version runs none and passes.
    return migrate(version);
}

bool CHistoryStore::migrate(int fromVersion)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Each step and its user_version change commit together, so a failure leaves the file at the
    // last finished version. For example, if the second step fails, the file stays at version 1
    // with only the scores table.
    for (int version = fromVersion; version < kSchemaVersion; ++version) {
        if (!db.transaction())
            return fail(QStringLiteral("migrate"), db.lastError().text());
        QSqlQuery query(db);
        bool ok = true;
        for (const QString& statement : migrationSteps().at(version))
            ok = ok && query.exec(statement);
        ok = ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        if (!ok || !db.commit()) {
            // The reason comes from the query when a statement failed, and from the database when
            // only the commit failed.
            const QString why = ok ? db.lastError().text() : errorOf(query);
            db.rollback();
            return fail(QStringLiteral("migrate"), why);
        }
    }
    return true;
}

bool CHistoryStore::Append(const HistoryScore& score, const QList<ItemReport>& items)
{
    // Append opens on demand, and once opening has failed it fails at once without writing.
    if (!Open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return fail(QStringLiteral("append"), db.lastError().text());
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO scores (test_type, level, questions, hits, errors, repeats, duration, "
        "started, mark) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Values are bound in the column order of the INSERT. The start time is stored as text in
    // kHistoryDateFormat, the same format Scores uses to parse it back.
    for (const QVariant& value :
         {QVariant(score.testType), QVariant(score.level), QVariant(score.questions),
          QVariant(score.hits), QVariant(score.errors), QVariant(score.repeats),
          QVariant(score.duration),
          QVariant(score.started.toString(QLatin1String(kHistoryDateFormat))),
          QVariant(score.mark)})
        query.addBindValue(value);
    bool ok = query.exec();
    // Read right after the score insert, before the next prepare replaces the statement, and used
    // as each item's score_id.
    const qint64 scoreId = query.lastInsertId().toLongLong();
    if (ok && !items.isEmpty()) {
        query.prepare(QStringLiteral("INSERT INTO items (score_id, test_type, item, outcome, "
                                     "repeats) VALUES (?, ?, ?, ?, ?)"));
        // One prepared statement serves every item. The first failure ends the loop, and the
        // rollback below then removes the score as well as the items.
        for (const ItemReport& item : items) {
            query.addBindValue(scoreId);
            query.addBindValue(score.testType);
            query.addBindValue(item.item);
            query.addBindValue(int(item.outcome));
            query.addBindValue(item.repeats);
            if (!(ok = query.exec()))
                break;
        }
    }
    if (!ok || !db.commit()) {
        const QString why = ok ? db.lastError().text() : errorOf(query);
        db.rollback();
        return fail(QStringLiteral("append"), why);
    }
    // A successful append clears an earlier error.
    m_error.clear();
    return true;
}

QList<HistoryScore> CHistoryStore::Scores(qint32 testType) const
{
    QList<HistoryScore> scores;
    // Returns empty when the file never opened, without trying to open it here.
    if (!m_open)
        return scores;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT id, test_type, level, questions, hits, errors, repeats, duration, started, mark "
        "FROM scores WHERE ? = 0 OR test_type = ? ORDER BY started, id"));
    query.addBindValue(testType);
    query.addBindValue(testType);
    if (!query.exec()) {
        qCWarning(lcStore) << "history" << m_file << errorOf(query);
        return scores;
    }
    while (query.next()) {
        HistoryScore score;
        score.id = query.value(0).toLongLong();
        score.testType = query.value(1).toInt();
        score.level = query.value(2).toString();
        score.questions = query.value(3).toInt();
        score.hits = query.value(4).toInt();
        score.errors = query.value(5).toInt();
        score.repeats = query.value(6).toInt();
        score.duration = query.value(7).toInt();
        score.started =
            QDateTime::fromString(query.value(8).toString(), QLatin1String(kHistoryDateFormat));
        score.mark = query.value(9).toInt();
        scores.append(score);
    }
    return scores;
}

QList<qint32> CHistoryStore::TestTypes() const
{
    QList<qint32> types;
    if (!m_open)
        return types;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // A failed query gives an empty list without a log entry, unlike the other two reads.
    if (!query.exec(QStringLiteral("SELECT DISTINCT test_type FROM scores ORDER BY test_type")))
        return types;
    while (query.next())
        types.append(query.value(0).toInt());
    return types;
}

QList<ItemTally> CHistoryStore::WeakestItems(qint32 testType, int limit) const
{
    QList<ItemTally> items;
    if (!m_open)
        return items;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT item, count(*) AS asked, sum(outcome = 1), sum(outcome = 2), sum(repeats > 0), "
        "sum(outcome <> 0) AS weak FROM items WHERE ? = 0 OR test_type = ? GROUP BY item "
        "HAVING weak > 0 ORDER BY weak * 1.0 / asked DESC, weak DESC, item LIMIT ?"));
    query.addBindValue(testType);
    query.addBindValue(testType);
    query.addBindValue(limit);
    if (!query.exec()) {
        qCWarning(lcStore) << "history" << m_file << errorOf(query);
        return items;
    }
    while (query.next())
        items.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(),
                      query.value(3).toInt(), query.value(4).toInt()});
    return items;
}
