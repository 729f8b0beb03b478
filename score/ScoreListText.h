#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CScore;
class CScores;

// What the score window shows, worked out from the scores without any widget.
namespace ScoreListText {

// One row of the list: the score at position i has key "<i>b".
struct Row {
    QString key;
    // Exercise, time, minutes, exercises, score.
    QStringList columns;
};

// The three status panels; empty is true when there is no score (the commands are then off).
struct Totals {
    QString panel1;
    QString panel2;
    QString panel3;
    bool empty = true;
};

// "Score", then " - user" and " (group)" when given.
QString Caption(const QString& username, const QString& userGroup);
QStringList ColumnHeadings();
// Rows in list order; row i is the score at position i.
QList<Row> Rows(const CScores& scores);
Totals TotalsOf(const CScores& scores);
// The question asked before deleting a score.
QString DeleteQuestion(const CScore& score);

} // namespace ScoreListText
