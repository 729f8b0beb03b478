/*
 * Lays out a printable report of a set of scores as pages of positioned text items. Pages starts
 * the first page, prints each score in order and ends with a bold totals line. print appends to
 * the current page at m_y; newLine moves m_y down and, once the page bottom is reached, opens a
 * new page with its header. The bold flag and the line position are shared state that the printing
 * methods change as they go, so their call order sets both style and layout. Level text is wrapped
 * word by word using the text-width function given at construction.
 */
#include "score/CScoreReport.h"

#include "exercises/ExerciseCatalogue.h"
#include "score/CScores.h"
#include "score/ScoreFormat.h"
#include "score/ScoreRounding.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

namespace {

// Label text ids, looked up in the current language each time a line is built.
constexpr int kExercisesText = TextId::Exercises;
constexpr int kHitsText = TextId::Hits;
constexpr int kRepetitionsText = TextId::Repetitions;
constexpr int kErrorsText = TextId::Errors1115;
constexpr int kFormulaText = TextId::Formula;
constexpr int kScoreText = TextId::Score;
constexpr int kDifficultyText = TextId::Difficulty;
constexpr int kDeductionText = TextId::Deduction;
constexpr int kTotalExercisesText = TextId::TotalExercises;
constexpr int kTotalDurationText = TextId::TotalDuration;
constexpr int kAverageText = TextId::AverageScore;
constexpr int kMinutesText = TextId::MinuteS;
constexpr int kPageText = TextId::Pag;
// The default user's full name, which the header leaves out.
const QString kDefaultFullName = QStringLiteral("aurilo");

// "Label: " as every report field starts.
QString field(int textId)
{
    return LoadText(textId) + QStringLiteral(": ");
}

} // namespace

ReportGeometry ReportGeometry::For(bool letterPaper, bool landscape)
{
    // Letter paper and all other paper each get a portrait size and a landscape size.
    if (letterPaper)
        return landscape ? ReportGeometry{12240, 10800} : ReportGeometry{8500, 14400};
    return landscape ? ReportGeometry{16560, 10800} : ReportGeometry{8500, 18720};
}

CScoreReport::CScoreReport(const CScores& scores, ReportOptions options, ReportGeometry geometry,
                           ReportHeader header, ReportTextWidth textWidth)
    : m_scores(scores), m_options(options), m_geometry(geometry), m_header(std::move(header)),
      m_textWidth(std::move(textWidth))
{
}

QString CScoreReport::HeaderText(const QString& fullName, const QString& date, qint32 page)
{
    // The default user's name is dropped together with its separator. Any other name comes first,
    // followed by ", ".
    const QString name = fullName == kDefaultFullName ? QString() : fullName + QStringLiteral(", ");
    return name + date + QStringLiteral(", ") + LoadText(kPageText) + QString::number(page);
}

QList<ReportPage> CScoreReport::Pages()
{
    // Each call rebuilds the pages from scratch, so repeated calls give the same result.
    m_pages.clear();
    m_bold = false;
    startPage();
    for (qint32 i = 1; i <= m_scores.Count(); ++i)
        printScore(i);
    m_bold = true;
    // The totals follow the blank line left after the last score, or sit at the body top when
    // there are no scores.
    print(kLeft, totalsLine());
    return m_pages;
}

void CScoreReport::startPage()
{
    m_pages.append(ReportPage());
    ReportPage& page = m_pages.last();
    page.append(ReportItem{kLeft, kHeaderTop, m_header.title, true, true});
    page.append(ReportItem{kHeaderTextLeft, kHeaderTop,
                           HeaderText(m_header.fullName, m_header.date, qint32(m_pages.size())),
                           false, false});
    m_y = kBodyTop;
}

void CScoreReport::print(qint32 x, const QString& text)
{
    // Empty text adds no item, but the caller's newLine still moves down by one line height.
    if (!text.isEmpty())
        m_pages.last().append(ReportItem{x, m_y, text, m_bold, false});
}

void CScoreReport::newLine()
{
    m_y += kLineHeight;
    // Once the position reaches the bottom, the next print goes on a fresh page below its header.
    if (m_y >= m_geometry.pageBottom)
        startPage();
}

void CScoreReport::printScore(qint32 position)
{
    const CScore& sc = *m_scores.Score(position);
    m_bold = true;
    print(kLeft, summaryLine(position, sc));
    if (!sc.Group().isEmpty()) {
        newLine();
        print(kIndent, sc.Group());
    }
    // Only the details switch the bold off; without them the lines below stay bold.
    if (m_options.details) {
        m_bold = false;
        newLine();
        print(kIndent, detailsLine(position, sc));
    }
    if (m_options.level) {
        newLine();
        print(kIndent, LoadText(kDifficultyText) + QLatin1Char(':'));
        newLine();
        printLevel(sc.Level());
    }
    if (m_options.formula) {
        newLine();
        print(kIndent, field(kFormulaText) + m_scores.Formula(sc.TestType())->FormulaString());
    }
    // Two line steps leave one blank line between scores.
    newLine();
    newLine();
}

QString CScoreReport::summaryLine(qint32 position, const CScore& sc) const
{
    const QDateTime start = ScoreFormat::Start(sc.DateTime());
    return QString::number(position) + QStringLiteral(") ") + TestTypeName(sc.TestType()) +
           QStringLiteral(", ") + ScoreFormat::MediumTime(start) + QStringLiteral(", ") +
           ScoreFormat::Minutes(sc.TestDuration()) + QStringLiteral(" min,  ") +
           field(kExercisesText) + QString::number(sc.Notes()) + QStringLiteral("  (") +
           ScoreFormat::Tenths(qint64(sc.Notes()) * 60, sc.TestDuration()) +
           QStringLiteral(" p/m),  ") + field(kScoreText) +
           QString::number(m_scores.CalcScore(position)) + QStringLiteral(" %");
}

QString CScoreReport::detailsLine(qint32 position, const CScore& sc) const
{
    const qint32 notes = sc.Notes();
    const QString repeats =
        sc.Repeat() == -1
            ? QStringLiteral("N/A")
            : QString::number(ScoreFormat::Percent(sc.Repeat(), notes)) + QStringLiteral(" %");
    return field(kHitsText) + QString::number(ScoreFormat::Percent(sc.Hits(), notes)) +
           QStringLiteral(" %, ") + field(kErrorsText) +
           QString::number(ScoreFormat::Percent(sc.Errors(), notes)) + QStringLiteral(" %, ") +
           field(kRepetitionsText) + repeats + QStringLiteral(", ") + field(kDeductionText) +
           QString::number(m_scores.CalcDeduction(position));
}

void CScoreReport::printLevel(const QString& level)
{
    // Lines are split on the CRLF pairs the level builder writes, and each one is wrapped on its
    // own.
    const QStringList lines = level.split(QStringLiteral("\r\n"));
    for (const QString& line : lines)
        printWrapped(line);
}

void CScoreReport::printWrapped(const QString& line)
{
    qsizetype start = 0;
    // An empty line never enters the loop, so it prints nothing and takes no height.
    while (start < line.size()) {
        // Grow the piece a word at a time until it is as wide as the text width.
        qsizetype end = start;
        QString piece;
        while (true) {
            // Searching from end + 1 skips the space where the last piece stopped. For "a bb cc"
            // the piece grows to "a", then "a bb"; if that reaches the width it is printed, and
            // the next piece starts at the space before "cc".
            const qsizetype space = line.indexOf(QLatin1Char(' '), end + 1);
            end = space < 0 ? line.size() : space;
            piece = line.mid(start, end - start);
            // The word that makes the piece reach the width stays on this line. A single word
            // wider than the width is printed whole.
            if (space < 0 || m_textWidth(piece, m_bold) >= m_geometry.textWidth)
                break;
        }
        // Trimming removes the space that each later piece starts with.
        print(kLevelIndent, piece.trimmed());
        newLine();
        start = end;
    }
}

QString CScoreReport::totalsLine() const
{
    qint64 marks = 0;
    qint64 seconds = 0;
    for (qint32 i = 1; i <= m_scores.Count(); ++i) {
        marks += m_scores.CalcScore(i);
        seconds += m_scores.Score(i)->TestDuration();
    }
    // Zero scores give an average of 0 instead of a division. Otherwise the sum of marks is
    // divided by the count with half-even rounding.
    const qint64 average = m_scores.Count() == 0 ? 0 : RoundHalfEven(marks, m_scores.Count());
    return LoadText(kTotalExercisesText) + QLatin1Char(' ') + QString::number(m_scores.Count()) +
           QStringLiteral(", ") + LoadText(kTotalDurationText) + ScoreFormat::Minutes(seconds) +
           QLatin1Char(' ') + LoadText(kMinutesText) + QStringLiteral(", ") +
           LoadText(kAverageText) + ScoreFormat::Tenths(average, 1) + QStringLiteral(" %");
}
