/*
 * Builds the score window's texts from CScores: the caption, the column headings, one row per
 * score, the totals panels and the delete prompt. Marks come from CalcScore and numbers go through
 * ScoreFormat, so they agree with the details window and the report.
 */
#include "score/ScoreListText.h"

#include "exercises/ExerciseCatalogue.h"
#include "score/CScores.h"
#include "score/ScoreFormat.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

namespace ScoreListText {

namespace {

constexpr int kScoreText = TextId::Score;
constexpr int kTotalExercisesText = TextId::TotalExercises;
constexpr int kTotalDurationText = TextId::TotalDuration;
constexpr int kAverageText = TextId::AverageScore;
constexpr int kDeleteText = TextId::DoYouWantToDeleteThe;

} // namespace

QString Caption(const QString& username, const QString& userGroup)
{
    QString caption = LoadText(kScoreText);
    if (!username.isEmpty())
        caption += QStringLiteral(" - ") + username;
    if (!userGroup.isEmpty())
        caption += QStringLiteral(" (") + userGroup + QLatin1Char(')');
    return caption;
}

QStringList ColumnHeadings()
{
    return {LoadText(TextId::Exercise), LoadText(TextId::Time), LoadText(TextId::Minutes), LoadText(TextId::Exercises), LoadText(kScoreText)};
}

QList<Row> Rows(const CScores& scores)
{
    QList<Row> rows;
    for (qint32 i = 1; i <= scores.Count(); ++i) {
        const CScore& sc = *scores.Score(i);
        // The key is the position followed by b, such as 3b for the third score.
        rows.append(Row{QString::number(i) + QLatin1Char('b'),
                        {TestTypeName(sc.TestType()),
                         ScoreFormat::MediumTime(ScoreFormat::Start(sc.DateTime())),
                         ScoreFormat::Minutes(sc.TestDuration()), QString::number(sc.Notes()),
                         QString::number(scores.CalcScore(i))}});
    }
    return rows;
}

Totals TotalsOf(const CScores& scores)
{
    qint64 marks = 0;
    qint64 seconds = 0;
    // Sums every mark and every duration, in seconds, over positions 1..Count.
    for (qint32 i = 1; i <= scores.Count(); ++i) {
        marks += scores.CalcScore(i);
        seconds += scores.Score(i)->TestDuration();
    }
    Totals totals;
    totals.panel1 = LoadText(kTotalExercisesText) + QString::number(scores.Count());
    // Total duration in minutes with one decimal; for example, 450 seconds shows as 7.5.
    totals.panel2 = LoadText(kTotalDurationText) + ScoreFormat::Minutes(seconds);
    totals.empty = scores.Count() == 0;
    // With no scores the third panel stays empty; marks of 70, 85 and 90 give Tenths(245, 3),
    // shown as 81.7.
    if (!totals.empty)
        totals.panel3 = LoadText(kAverageText) + ScoreFormat::Tenths(marks, scores.Count());
    return totals;
}

QString DeleteQuestion(const CScore& score)
{
    // The prompt text, a line break, then the type name and the start moment with seconds, in
    // brackets.
    return LoadText(kDeleteText) + QStringLiteral("\n (") + TestTypeName(score.TestType()) +
           QStringLiteral(", ") + ScoreFormat::GeneralDate(ScoreFormat::Start(score.DateTime())) +
           QLatin1Char(')');
}

} // namespace ScoreListText
