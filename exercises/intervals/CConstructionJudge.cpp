/*
 * Implements the construction judge: alternating question directions and octave-free answer
 * checks.
 */
#include "exercises/intervals/CConstructionJudge.h"

#include "theory/CNote.h"

qint32 CConstructionJudge::NextDirection(qint32 optionDirection)
{
    // A new judge (last 0) asked for 0 gives 1, then -1; an explicit direction resets the
    // alternation.
    if (optionDirection == 1 || optionDirection == -1)
        m_lastDirection = optionDirection;
    else
        m_lastDirection = m_lastDirection == 1 ? -1 : 1;
    return m_lastDirection;
}

void CConstructionJudge::TakeOctave(CNote& entered, const CNote& second)
{
    entered.setOctave(second.Octave());
}

bool CConstructionJudge::IsCorrect(const CNote& entered, const CNote& second)
{
    return entered.Note() == second.Note() && entered.Accidental() == second.Accidental();
}
