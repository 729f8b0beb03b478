/*
 * Moves per-question counts into the totals. Right adds a hit and settles everything, Tell counts
 * only the question, and SettleErrors counts only the errors.
 */
#include "exercises/protocol/CExerciseCounters.h"

void CExerciseCounters::Right()
{
    AddHit();
    Settle();
}

void CExerciseCounters::Tell()
{
    ++m_questions;
    m_pending = 0;
}

void CExerciseCounters::Settle()
{
    m_questions += m_pending;
    m_errors += m_errorsInQuestion;
    m_repeats += m_repeatsInQuestion;
    m_pending = 0;
    m_errorsInQuestion = 0;
    m_repeatsInQuestion = 0;
}

void CExerciseCounters::SettleErrors()
{
    m_errors += m_errorsInQuestion;
    m_errorsInQuestion = 0;
}
