/*
 * Starts an exercise's session, checks its time limit, and turns its counters into a hit-rate text
 * and a score record.
 */
#include "exercises/protocol/CExerciseSession.h"

#include "base/CTimeSource.h"
#include "exercises/protocol/ElapsedSeconds.h"
#include "score/CScore.h"
#include "score/DayCount.h"

void CExerciseSession::Start(qint32 duration)
{
    m_counters.Reset();
    m_errorSound = false;
    // Two clocks are kept: seconds since midnight for the elapsed time, and the time source's
    // date-time for the score's day.
    m_startTime = SecondsSinceMidnight();
    m_startDateTime = CTimeSource::current().now();
    m_duration = duration;
}

bool CExerciseSession::TimeUp() const
{
    return Timed() && ElapsedSeconds(m_startTime) >= m_duration;
}

QString CExerciseSession::HitRateText() const
{
    const qint32 questions = m_counters.Questions();
    if (questions <= 0)
        return {};
    // Integer division drops the fraction: 2 hits of 3 questions gives 200 / 3 = 66, shown as "66
    // %".
    return QString::number(m_counters.Hits() * 100 / questions) + QStringLiteral(" %");
}

std::shared_ptr<CScore> CExerciseSession::MakeScore(int testType, const QVariantList& properties,
                                                    qint32 repeatCount) const
{
    if (m_counters.Questions() <= 0)
        return nullptr;
    auto score = std::make_shared<CScore>();
    // The type number comes first, then the given properties in their order.
    QVariantList list{testType};
    list.append(properties);
    score->setProperties(list);
    score->Value(m_counters.Questions(), m_counters.Hits(), m_counters.Errors(),
                 DayCountFromDateTime(m_startDateTime), ElapsedSeconds(m_startTime), repeatCount);
    return score;
}
