/*
 * Fills the details window's texts for one score from the score and its type's formula. Numbers
 * and dates are formatted through ScoreFormat, and the mark and deduction come from CScores, so
 * they match the score list.
 */
#include "score/ScoreDetailsText.h"

#include "exercises/ExerciseCatalogue.h"
#include "score/CScores.h"
#include "score/ScoreFormat.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

namespace {

constexpr int kDetailsText = TextId::Details;

} // namespace

ScoreDetailsText ScoreDetailsText::Of(const CScores& scores, qint32 position)
{
    ScoreDetailsText d;
    const std::shared_ptr<CScore> sc = scores.Score(position);
    // An unknown position returns the default struct: all texts empty, both enabled flags still
    // true.
    if (!sc)
        return d;
    const std::shared_ptr<CFormula> formula = scores.Formula(sc->TestType());
    // The day count becomes a date-time once, shared by the date and start texts.
    const QDateTime start = ScoreFormat::Start(sc->DateTime());
    const qint32 notes = sc->Notes();

    d.caption = TestTypeName(sc->TestType()) + QStringLiteral(" - ") + LoadText(kDetailsText);
    d.level = sc->Level();
    d.date = ScoreFormat::ShortDate(start);
    d.start = ScoreFormat::MediumTime(start);
    d.minutes = ScoreFormat::Minutes(sc->TestDuration());
    d.exercises = QString::number(notes);
    d.hits = QString::number(ScoreFormat::Percent(sc->Hits(), notes));
    d.errors = QString::number(ScoreFormat::Percent(sc->Errors(), notes));
    d.repeatsEnabled = sc->Repeat() != -1;
    if (d.repeatsEnabled)
        d.repeats = QString::number(ScoreFormat::Percent(sc->Repeat(), notes));
    d.formula = formula->FormulaString();
    d.perMinute = QString::number(ScoreFormat::PerMinute(notes, sc->TestDuration()));
    d.score = QString::number(scores.CalcScore(position));
    // Only exactly -1 disables the deduction; any other value is shown, and CalcDeduction gives 0
    // for values of zero or less.
    d.deductionEnabled = formula->Deduction() != -1;
    if (d.deductionEnabled) {
        d.deductions = QString::number(scores.CalcDeduction(position));
        d.minNotes = QString::number(formula->MinNotes());
        d.deduction = QString::number(formula->Deduction());
    }
    return d;
}
