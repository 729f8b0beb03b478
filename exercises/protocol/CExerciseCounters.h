#pragma once

#include <QtGlobal>

// The counters of one exercise window. A question is "pending" from the moment it is asked
// until it is counted; wrong answers and repeats wait in the question's own counters until then.
// Theory windows count on the answer (Right, Tell); ear-training windows only add the hit on
// the answer (AddHit) and count the previous question when the next one starts (Settle).
class CExerciseCounters {
public:
    qint32 Questions() const { return m_questions; }
    qint32 Hits() const { return m_hits; }
    qint32 Errors() const { return m_errors; }
    qint32 Repeats() const { return m_repeats; }
    qint32 Pending() const { return m_pending; }
    qint32 ErrorsInQuestion() const { return m_errorsInQuestion; }
    qint32 RepeatsInQuestion() const { return m_repeatsInQuestion; }

    void Reset() { *this = CExerciseCounters(); }
    void StartQuestion() { m_pending = 1; }
    // A right answer counts the question with the wrong answers given to it before.
    void Right();
    void AddHit() { ++m_hits; }
    void Wrong() { ++m_errorsInQuestion; }
    // A told question counts, but its wrong answers stay for the next right answer.
    void Tell();
    void AddRepeat() { ++m_repeatsInQuestion; }
    // Adds the pending question, its wrong answers and its repeats to the totals.
    void Settle();
    // Adds the current question's wrong answers to the errors at once, for the windows that
    // count an error when it is made.
    void SettleErrors();

private:
    qint32 m_questions = 0;
    qint32 m_hits = 0;
    qint32 m_errors = 0;
    qint32 m_repeats = 0;
    qint32 m_pending = 0;
    qint32 m_errorsInQuestion = 0;
    qint32 m_repeatsInQuestion = 0;
};
