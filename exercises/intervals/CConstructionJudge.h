#pragma once

#include <QtGlobal>

class CNote;

// The construction exercise's rules: the direction of each question (alternating when both
// are allowed) and whether an entered second note is right.
class CConstructionJudge {
public:
    // optionDirection 1 or -1 is used as it is; 0 (both) alternates ascending, descending, ...
    // starting with ascending for a new judge.
    qint32 NextDirection(qint32 optionDirection);
    qint32 LastDirection() const { return m_lastDirection; }

    // Moves the entered note to the octave of the interval's second note: the user's octave
    // does not count.
    static void TakeOctave(CNote& entered, const CNote& second);
    // Right when letter and accidental equal the second note's; enharmonic spellings are wrong.
    static bool IsCorrect(const CNote& entered, const CNote& second);

private:
    qint32 m_lastDirection = 0;
};
