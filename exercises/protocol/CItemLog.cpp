/*
 * Keeps one report per ended question. Start opens it, Miss and Repeat count only while it is
 * open, and End closes it once.
 */
#include "exercises/protocol/CItemLog.h"

void CItemLog::Start()
{
    m_misses = 0;
    m_repeats = 0;
    m_open = true;
}

void CItemLog::Miss()
{
    if (m_open)
        ++m_misses;
}

void CItemLog::Repeat()
{
    if (m_open)
        ++m_repeats;
}

void CItemLog::End(bool told, const QString& item)
{
    if (!std::exchange(m_open, false) || item.isEmpty())
        return;
    // Told outranks a miss, so a question told after a wrong answer is reported as told.
    const ItemOutcome outcome = told             ? ItemOutcome::Told
                                : m_misses > 0   ? ItemOutcome::Missed
                                                 : ItemOutcome::RightFirstTime;
    m_reports.append({item, outcome, m_repeats});
}
