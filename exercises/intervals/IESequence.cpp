/*
 * Builds a question's playback as a CSequence of steps. Each sounding step lasts tempo ms, and a
 * final zero-length step releases the notes that are still sounding. noteOn and noteOff pass a
 * CNote's letter, accidental and octave to the step, together with the keyboard-marking flag.
 */
#include "exercises/intervals/IESequence.h"

#include "exercises/ExerciseCatalogue.h"
#include "midi/sequence/CSequence.h"
#include "theory/CInterval.h"

namespace {

void noteOn(CSeqStep& step, const CNote& note, int volume, int channel, bool show)
{
    // Volume and channel are passed on unchanged.
    step.AddNoteOn(note.Note(), note.Accidental(), note.Octave(), volume, channel, show);
}

void noteOff(CSeqStep& step, const CNote& note, int channel, bool show)
{
    step.AddNoteOff(note.Note(), note.Accidental(), note.Octave(), channel, show);
}

} // namespace

std::shared_ptr<CSequence> IEQuestionSequence(int testType, const CInterval& question, int tempo,
                                              bool showFirst, bool showSecond, int volume,
                                              int channel)
{
    const CNote& first = *question.Note1();
    const CNote& second = *question.Note2();
    auto seq = std::make_shared<CSequence>();
    // A harmonic question puts both note-ons in one step, so the notes sound together for one
    // tempo.
    if (testType == TestTypes::HarmonicIntervalEarTraining) {
        CSeqStep& together = seq->AddStep(tempo);
        noteOn(together, first, volume, channel, showFirst);
        noteOn(together, second, volume, channel, showSecond);
        // The closing step has length 0 and only switches the notes off.
        CSeqStep& silence = seq->AddStep(0);
        noteOff(silence, first, channel, showFirst);
        noteOff(silence, second, channel, showSecond);
        return seq;
    }
    CSeqStep& firstStep = seq->AddStep(tempo);
    noteOn(firstStep, first, volume, channel, showFirst);
    CSeqStep& secondStep = seq->AddStep(tempo);
    // The first note is switched off in the same step that starts the second, so the melodic notes
    // do not overlap.
    noteOff(secondStep, first, channel, showFirst);
    noteOn(secondStep, second, volume, channel, showSecond);
    CSeqStep& silence = seq->AddStep(0);
    // Each note-off uses the same show flag as its note-on.
    noteOff(silence, second, channel, showSecond);
    return seq;
}
