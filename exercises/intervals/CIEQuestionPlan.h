#pragma once

#include "theory/CInterval.h"

class CAleaInterval;

// How the ear-training window makes each question from its generator: the direction (the
// option's, or alternating from ascending when both are allowed), every third question widened
// by an octave when compound intervals are on, and the pair fitted into the register. The
// memory starts afresh with each window.
class CIEQuestionPlan {
public:
    static constexpr int kCompoundEvery = 3;

    // 1 or -1 for the next question; option 0 alternates, starting with 1.
    int NextDirection(int option);
    // Counts a question; true at every third one while compound intervals are on.
    bool NextCompound(bool compound);
    // Moves the second note one octave further from the first (up when the interval rises).
    static void Widen(CInterval& interval);

    // A new question: direction, interval, plain spelling, widening, register.
    CInterval NextQuestion(CAleaInterval& generator, int directionOption, bool compound);

    int PreviousDirection() const { return m_previousDirection; }

private:
    int m_previousDirection = 0;
    int m_compoundCounter = 0;
};
