/*
 * Builds each ear-training question. NextQuestion takes the direction from NextDirection, draws an
 * interval from the generator, simplifies its spelling, widens it through NextCompound and Widen,
 * and fits it into the generator's MIDI range. The previous direction and the compound counter
 * persist between calls.
 */
#include "exercises/intervals/CIEQuestionPlan.h"

#include "generate/CAleaInterval.h"

int CIEQuestionPlan::NextDirection(int option)
{
    // With option 0 the direction flips: a previous direction of 0 or -1 gives 1 and a previous 1
    // gives -1, so the questions run 1, -1, 1 and so on.
    const int direction = option != 0 ? option : (m_previousDirection == 1 ? -1 : 1);
    m_previousDirection = direction;
    return direction;
}

bool CIEQuestionPlan::NextCompound(bool compound)
{
    if (!compound)
        return false;
    // The counter runs 1, 2, 3, so the third question returns true and resets it to 0.
    if (++m_compoundCounter < kCompoundEvery)
        return false;
    m_compoundCounter = 0;
    return true;
}

void CIEQuestionPlan::Widen(CInterval& interval)
{
    CNote& second = *interval.Note2();
    // Direction 1 raises the second note one octave and direction -1 lowers it one octave.
    second.setOctave(second.Octave() + interval.Direction());
}

CInterval CIEQuestionPlan::NextQuestion(CAleaInterval& generator, int directionOption,
                                        bool compound)
{
    generator.setDirection(NextDirection(directionOption));
    CInterval question = generator.Interval();
    // The spelling is simplified before widening, and the range is fitted last, on the widened
    // pair.
    question.SimplifySpelling();
    if (NextCompound(compound))
        Widen(question);
    // A pair that cannot be fitted is played where it is.
    question.Range(generator.MinMIDIVal(), generator.MaxMIDIVal());
    return question;
}
