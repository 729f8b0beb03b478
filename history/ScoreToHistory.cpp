/*
 * Copies a finished score's fields into a history row with its mark, turning the score's day count
 * into a date and time; id stays 0.
 */
#include "history/ScoreToHistory.h"

#include "score/CScore.h"
#include "score/DayCount.h"

HistoryScore ScoreToHistory(const CScore& score, qint32 mark)
{
    HistoryScore row;
    row.testType = score.TestType();
    row.level = score.Level();
    row.questions = score.Notes();
    row.hits = score.Hits();
    row.errors = score.Errors();
    row.repeats = score.Repeat();
    row.duration = score.TestDuration();
    row.started = DateTimeFromDayCount(score.DateTime());
    row.mark = mark;
    return row;
}
