#pragma once

#include "score/CFormulas.h"
#include "score/CScore.h"

#include <QList>

#include <memory>

// The scores made since the program started, and the formula set that marks them.
// Scores are addressed by 1-based position; removing one renumbers those after it.
class CScores {
public:
    void Add(std::shared_ptr<CScore> sc);
    // Positions outside 1..Count are ignored.
    void Remove(qint32 lIndex);
    // nullptr outside 1..Count.
    std::shared_ptr<CScore> Score(qint32 lIndex) const;
    qint32 Count() const { return qint32(m_scores.size()); }
    // Empties the scores; the formulas stay.
    void Clear() { m_scores.clear(); }

    CFormulas& Formulas() { return m_formulas; }
    const CFormulas& Formulas() const { return m_formulas; }
    std::shared_ptr<CFormula> Formula(qint32 lTestType) const;
    void AddFormula(qint32 lType, qint32 lErrors, qint32 lRepeat, qint32 lMinNotes,
                    bool bUseDeductions, qint32 lDeduction);

    // One value of a type's default formula; 0 for types without one.
    qint32 FormulaDefError(qint32 lTest) const;
    qint32 FormulaDefRepeat(qint32 lTest) const;
    qint32 FormulaDefMinNotes(qint32 lTest) const;
    qint32 FormulaDefDeduction(qint32 lTest) const;

    // The mark of the score at a position with its type's formula; 0 when there is none.
    qint32 CalcScore(qint32 lIndex) const;
    qint32 CalcDeduction(qint32 lIndex) const;

    // The same, for any score and formula (the formula editor previews with these).
    static qint32 Mark(const CScore& score, const CFormula& formula);
    static qint32 Deduction(const CScore& score, const CFormula& formula);

private:
    QList<std::shared_ptr<CScore>> m_scores;
    CFormulas m_formulas;
};
