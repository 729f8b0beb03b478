/*
 * Turns scores, oldest first, into chart data in one pass: a point per exercise, a trailing moving
 * average of the marks, and minutes per week keyed by each week's Monday.
 */
#include "history/CProgressModel.h"

#include <algorithm>

namespace {

QDate mondayOf(const QDate& day)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday steps back six days.
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

void CProgressModel::setScores(const QList<HistoryScore>& scores)
{
    m_marks.clear();
    m_average.clear();
    m_weeks.clear();
    m_minMark = 0;
    m_maxMark = 100;
    m_marks.reserve(scores.size());
    m_average.reserve(scores.size());
    double windowSum = 0;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        const double x = double(scores[i].started.toMSecsSinceEpoch());
        const double mark = scores[i].mark;
        m_marks.append({x, mark});
        m_minMark = std::min(m_minMark, mark);
        m_maxMark = std::max(m_maxMark, mark);
        windowSum += mark;
        if (i >= kAverageWindow)
            windowSum -= scores[i - kAverageWindow].mark;
        // Early points average only what exists so far: the third point divides by 3, not 5.
        m_average.append({x, windowSum / double(std::min<qsizetype>(i + 1, kAverageWindow))});
    }
    if (scores.isEmpty())
        return;
    const QDate first = mondayOf(scores.front().started.date());
    const QDate last = mondayOf(scores.back().started.date());
    for (QDate monday = first; monday <= last; monday = monday.addDays(7))
        m_weeks.append({monday, 0});
    for (const HistoryScore& score : scores) {
        // Whole weeks counted from the first Monday give the bucket index.
        const qint64 week = first.daysTo(mondayOf(score.started.date())) / 7;
        m_weeks[week].minutes += score.duration / 60.0;
    }
}
