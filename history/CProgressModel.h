#pragma once

#include "history/HistoryRecord.h"

#include <QDate>
#include <QList>
#include <QPointF>

// One week of practice, Monday to Sunday, and the minutes spent on exercises in it.
struct WeekPractice {
    QDate monday;
    double minutes = 0;

    bool operator==(const WeekPractice&) const = default;
};

// What the progress window draws, from the scores of one type or of all: a point per exercise
// (x: milliseconds since the epoch, y: mark), the moving average of the marks, and the practice
// time of every week from the first exercise's to the last one's, empty weeks included.
class CProgressModel {
public:
    // Marks averaged for each point of the moving average: this one and those before it.
    static constexpr int kAverageWindow = 5;

    void setScores(const QList<HistoryScore>& scores);

    const QList<QPointF>& Marks() const { return m_marks; }
    const QList<QPointF>& MovingAverage() const { return m_average; }
    const QList<WeekPractice>& Weeks() const { return m_weeks; }
    // The lowest and highest mark (0 and 100 at least), for the chart's axis.
    double MinMark() const { return m_minMark; }
    double MaxMark() const { return m_maxMark; }

private:
    QList<QPointF> m_marks;
    QList<QPointF> m_average;
    QList<WeekPractice> m_weeks;
    double m_minMark = 0;
    double m_maxMark = 100;
};
