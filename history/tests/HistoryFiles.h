#pragma once

#include "history/HistoryRecord.h"
#include "store/testing/TestFiles.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// A score of the history with the counters given and a start on a day of January 2026.
inline HistoryScore SampleScore(qint32 type, qint32 questions, qint32 hits, qint32 mark, int day)
{
    HistoryScore score;
    score.testType = type;
    score.level = QStringLiteral("Level %1").arg(day);
    score.questions = questions;
    score.hits = hits;
    score.errors = questions - hits;
    score.repeats = type > 2 ? 1 : -1;
    score.duration = 60 * questions;
    score.started = QDateTime(QDate(2026, 1, day), QTime(9, 30, 15));
    score.mark = mark;
    return score;
}

using TestFiles::readFile;
using TestFiles::writeFile;

// Runs statements on a connection of its own, outside the store; false at the first failure.
inline bool RunSql(const QString& file, const QStringList& statements)
{
    const QString name = QStringLiteral("raw-") + file;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements)
            ok = ok && query.exec(statement);
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
