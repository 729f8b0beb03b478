// Holds a history file in the middle of a transaction until its standard input closes (or it
// is killed): "ready" on standard output says the transaction is open and has written.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args[1] != QLatin1String("write") && args[1] != QLatin1String("lock")))
        return 2;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("w"));
    db.setDatabaseName(args[2]);
    if (!db.open())
        return 3;
    QSqlQuery query(db);
    // A tiny cache makes the transaction's pages reach the file before it commits.
    if (!query.exec(QStringLiteral("PRAGMA cache_size = 4")) ||
        !query.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return 4;
    if (args[1] == QLatin1String("write")) {
        const QString level(2000, u'x');
        query.prepare(QStringLiteral(
            "INSERT INTO scores (test_type, level, questions, hits, errors, repeats, duration, "
            "started, mark) VALUES (1, ?, 10, 10, 0, -1, 60, '2026-01-01T10:00:00', 100)"));
        for (int i = 0; i < 500; ++i) {
            query.addBindValue(level);
            if (!query.exec())
                return 5;
        }
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
