/*
 * Turns a library pack into a question: the sequence is copied, moved by the given shift and
 * retimed, while the analysis stays shared with the pack. Every event is then hidden so the
 * keyboard shows nothing while it plays.
 */
#include "exercises/progressions/ProgressionQuestion.h"

#include "exercises/progressions/CAnalysis.h"
#include "generate/KeyTable.h"
#include "midi/sequence/CSequence.h"

qint32 ProgressionQuestion::Steps() const
{
    return sequence ? sequence->SeqSteps() : 0;
}

qint32 ProgressionQuestion::Chords() const
{
    return analysis ? analysis->Chords() : 0;
}

qint32 ProgressionQuestion::SelectedKeyShift(int selectedKey)
{
    // Example: G is 7, giving -5, so C moves down a fourth to G; C itself, 0, gives no shift.
    return selectedKey > 0 ? selectedKey - 12 : 0;
}

ProgressionQuestion ProgressionQuestion::Make(const CSeqPack& pack, qint32 tonic, qint32 shift,
                                              qint32 tempoMs)
{
    ProgressionQuestion question;
    // A copy, so transposing and retiming leave the library's pack untouched; the analysis is
    // shared, not copied.
    question.sequence = std::make_shared<CSequence>(*pack.Sequence());
    question.analysis = pack.Analysis();
    question.tonic = tonic;
    question.keyIndex = KeyTable::KeyIndex(question.analysis->Mode(), tonic);
    if (shift != 0)
        question.sequence->Transpose(shift);
    if (tempoMs > 0)
        question.sequence->SetTempo(tempoMs);
    // The progression is heard, not seen, until it is told.
    for (int s = 1; s <= question.sequence->SeqSteps(); ++s) {
        CSeqStep& step = question.sequence->SeqStep(s);
        // Steps and events are numbered from 1.
        for (int e = 1; e <= step.SeqEvents(); ++e)
            step.SeqEvent(e).setShow(false);
    }
    return question;
}
