/*
 * Holds the scores in a list addressed from 1, together with the CFormulas set, and marks a score
 * with its type's formula. CalcScore and CalcDeduction look up the score and its formula, then
 * hand both to the static Mark and Deduction, which the formula editor can also call directly.
 */
#include "score/CScores.h"

#include "score/ScoreRounding.h"

namespace {

// count * 100 / notes, truncated; no questions leave the percentage at 0.
qint32 percent(qint32 count, qint32 notes) {
    return notes == 0 ? 0 : count * 100 / notes;
}

// Zero-initialised, so any value GetDefaults leaves unset reads 0.
struct Defaults {
    qint32 errors = 0, repeats = 0, minNotes = 0, deduction = 0;
    bool useDeduction = false;
};

// Each FormulaDef call fetches all five defaults and keeps only one of them.
Defaults defaultsOf(qint32 type) {
    Defaults d;
    CFormulas::GetDefaults(type, d.errors, d.repeats, d.minNotes, d.useDeduction, d.deduction);
    return d;
}

} // namespace

// Null pointers are dropped, so every stored score is non-null.
void CScores::Add(std::shared_ptr<CScore> sc) {
    if (sc)
        m_scores.append(std::move(sc));
}

void CScores::Remove(qint32 lIndex) {
    // Position n is list index n - 1.
    if (lIndex >= 1 && lIndex <= Count())
        m_scores.remove(lIndex - 1);
}

std::shared_ptr<CScore> CScores::Score(qint32 lIndex) const {
    return lIndex >= 1 && lIndex <= Count() ? m_scores[lIndex - 1] : nullptr;
}

std::shared_ptr<CFormula> CScores::Formula(qint32 lTestType) const {
    return m_formulas.Formula(lTestType);
}

void CScores::AddFormula(qint32 lType, qint32 lErrors, qint32 lRepeat, qint32 lMinNotes,
                         bool bUseDeductions, qint32 lDeduction) {
    // CFormulas takes 16-bit values, so each argument is narrowed to qint16.
    m_formulas.Add(qint16(lType), qint16(lErrors), qint16(lRepeat), qint16(lMinNotes),
                   bUseDeductions, qint16(lDeduction));
}

qint32 CScores::FormulaDefError(qint32 lTest) const {
    return defaultsOf(lTest).errors;
}

qint32 CScores::FormulaDefRepeat(qint32 lTest) const {
    return defaultsOf(lTest).repeats;
}

qint32 CScores::FormulaDefMinNotes(qint32 lTest) const {
    return defaultsOf(lTest).minNotes;
}

qint32 CScores::FormulaDefDeduction(qint32 lTest) const {
    return defaultsOf(lTest).deduction;
}

qint32 CScores::CalcScore(qint32 lIndex) const {
    const std::shared_ptr<CScore> score = Score(lIndex);
    return score ? Mark(*score, *Formula(score->TestType())) : 0;
}

qint32 CScores::CalcDeduction(qint32 lIndex) const {
    const std::shared_ptr<CScore> score = Score(lIndex);
    return score ? Deduction(*score, *Formula(score->TestType())) : 0;
}

qint32 CScores::Mark(const CScore& score, const CFormula& formula) {
    const qint32 notes = score.Notes();
    // Example: 20 questions with 15 hits and 5 errors, and an error divisor of 4, give 75, then
    // RoundHalfEven(75 * 4 - 25, 4) = RoundHalfEven(275, 4) = 69.
    qint64 s = percent(score.Hits(), notes);
    // S - EP / n is (S * n - EP) / n, rounded on the exact fraction.
    if (formula.Errors() != 0)
        s = RoundHalfEven(s * formula.Errors() - percent(score.Errors(), notes), formula.Errors());
    // A repeat count of -1 means the score has none, so this step is skipped.
    if (score.Repeat() != -1 && formula.Repeat() != 0)
        s = RoundHalfEven(s * formula.Repeat() - percent(score.Repeat(), notes), formula.Repeat());
    return qint32(s - Deduction(score, formula));
}

qint32 CScores::Deduction(const CScore& score, const CFormula& formula) {
    // A deduction of zero or less turns the speed penalty off.
    if (formula.Deduction() <= 0)
        return 0;
    // Exercises per minute, N / (seconds / 60) = 60 N / seconds; no time counts as rate 0.
    const qint32 seconds = score.TestDuration();
    const qint64 rate = seconds == 0 ? 0 : RoundHalfEven(60 * qint64(score.Notes()), seconds);
    if (rate >= formula.MinNotes())
        return 0;
    // Example: 30 questions in 120 seconds is rate 15; with a minimum of 20 and a deduction of 2,
    // the penalty is 2 * (20 - 15) = 10.
    return qint32(formula.Deduction() * (formula.MinNotes() - rate));
}
