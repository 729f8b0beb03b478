/*
 * Checks the score report. CScoreReport lays a set of scores out as pages of items measured in
 * twips, and every page opens with two header items. It works from report options, a geometry of
 * text width and page bottom, a header, and a function that measures text. Pages() is tested
 * directly with a fixed-width measure, so wrapping and page breaks can be worked out by hand.
 * PrintScores and PaintReportPage are then checked by reading back a printed PDF and a painted
 * image against the same layout. Body lines start at 960 and step by 220; ScoreFormat texts and
 * the failed-print message are covered too.
 */
#include "ScoreFixtures.h"

#include "score/CScoreReport.h"
#include "score/ScoreFormat.h"
#include "score/ScorePrinting.h"
#include "text/InterfaceLanguage.h"
#include "text/frmError.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Every character 100 twips wide, so wrapping can be worked out by hand.
const ReportTextWidth kFixedWidth = [](const QString& text, bool) { return 100.0 * text.size(); };
// Title, user name and date that the header is made of; the second header item joins the name, the
// date and the page number.
const ReportHeader kHeader{QStringLiteral("aurilo"), QStringLiteral("Ana Ruiz"),
                           QStringLiteral("Friday, 5 January 2024")};

// The default geometry is 8500 wide with the bottom at 14400, the values ReportGeometryOf gives
// below for letter paper in portrait.
QList<ReportPage> layOut(const CScores& scores, ReportOptions options,
                         ReportGeometry geometry = {8500, 14400})
{
    return CScoreReport(scores, options, geometry, kHeader, kFixedWidth).Pages();
}

// The body of a page: what follows the two header items.
ReportPage body(const ReportPage& page)
{
    // Each page opens with the title and then the name, date and page line, so dropping two items
    // leaves only the scores and the totals.
    return page.mid(2);
}

// Summary of kIntervals66 at position 1: 300 s is 5.0 min, 20 exercises in 5 minutes is 4.0 a
// minute, and the mark is 66.
const QString kSummary66 = QStringLiteral(
    "1) Intervals - Construction, 05:34 PM, 5.0 min,  Exercises: 20  (4.0 p/m),  Score: 66 %");

class ScoreReportTest : public ScoreUiTest {};

} // namespace

// With details, difficulty and formula all on, lines go down by 220 from the summary at 960, with
// a 440 gap before the formula and before the totals. The group line comes first, the repetition
// percent reads N/A for a repeat count of -1, and each CRLF-ended level line becomes its own item
// at x 1296.
TEST_F(ScoreReportTest, OneScoreWithEverythingLineByLine)
{
    CScores scores;
    ScoreData data = kIntervals66;
    data.level = QStringLiteral("Clef: Treble\r\nIntervals used: 2nd, 3rd\r\n");
    auto sc = MakeScore(data);
    sc->setGroup(QStringLiteral("3B"));
    scores.Add(sc);
    const QList<ReportPage> pages = layOut(scores, {true, true, true});
    ASSERT_EQ(pages.size(), 1);
    const ReportPage expected{
        {576, 576, "aurilo", true, true},
        {2016, 576, "Ana Ruiz, Friday, 5 January 2024, Pag. 1", false, false},
        {576, 960, kSummary66, true, false},
        {936, 1180, "3B", true, false},
        {936, 1400, "Hits: 85 %, Errors: 30 %, Repetitions: N/A, Deduction: 12", false, false},
        {936, 1620, "Difficulty:", false, false},
        {1296, 1840, "Clef: Treble", false, false},
        {1296, 2060, "Intervals used: 2nd, 3rd", false, false},
        {936, 2500, "Formula: Score = Hits - Errors / 4 - Deductions", false, false},
        {576, 2940, "Total exercises: 1, Total duration: 5.0 minute(s), Average score: 66.0 %",
         true, false},
    };
    EXPECT_EQ(pages[0], expected);
}

// As these cases use them, the options are details, difficulty and formula, in that order. The
// summary always sits at 960, and each case lists where the following lines start.
TEST_F(ScoreReportTest, OptionsDecideTheLinesUnderTheSummary)
{
    struct Case {
        const char* what;
        ReportOptions options;
        bool group;
        // y and text start of each body line after the summary, up to the totals.
        QList<QPair<qint32, QString>> lines;
    };
    const Case cases[] = {
        {"only the formula: right under the summary",
         {false, false, true},
         false,
         {{1180, "Formula: "}, {1620, "Total exercises: 1"}}},
        {"only the formula, under the group",
         {false, false, true},
         true,
         {{1180, "3B"}, {1400, "Formula: "}, {1840, "Total exercises: 1"}}},
        {"nothing: two lines to the totals",
         {false, false, false},
         false,
         {{1400, "Total exercises: 1"}}},
        {"details, and repeats in percent",
         {true, false, false},
         false,
         {{1180, "Hits: 90 %, Errors: 10 %, Repetitions: 20 %, Deduction: 0"},
          {1620, "Total exercises: 1"}}},
    };
    // kMelodic86 has 18 hits, 2 errors and 4 repeats out of 20, so its detail line reads 90, 10
    // and 20 %.
    for (const Case& c : cases) {
        CScores scores;
        auto sc = MakeScore(kMelodic86);
        if (c.group)
            sc->setGroup(QStringLiteral("3B"));
        scores.Add(sc);
        const ReportPage lines = body(layOut(scores, c.options).first());
        // One more than the listed lines, to count the summary.
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << c.what;
        EXPECT_EQ(lines[0].y, 960) << c.what;
        for (qsizetype i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(lines[i + 1].y, c.lines[i].first) << c.what;
            EXPECT_TRUE(lines[i + 1].text.startsWith(c.lines[i].second))
                << c.what << ": " << lines[i + 1].text.toStdString();
        }
    }
}

// mid(1, size - 2) skips the summary and the totals, leaving only the lines between them.
TEST_F(ScoreReportTest, WithoutDetailsTheLinesBelowStayBold)
{
    CScores scores;
    AddScores(scores, {kMelodic86});
    for (bool details : {false, true}) {
        const ReportPage lines = body(layOut(scores, {details, true, true}).first());
        for (const ReportItem& item : lines.mid(1, lines.size() - 2))
            EXPECT_EQ(item.bold, !details) << item.text.toStdString();
    }
}

// With every character 100 twips wide, words join a line until its width reaches the limit, and
// the line ends after that word. At 700, "aaa bbb" is exactly 700 and ends there; at 701 it falls
// short, so "ccc" joins and makes 1100. A single word wider than the limit stays whole.
TEST_F(ScoreReportTest, LongDetailLinesWrapAfterTheWordThatReachesTheWidth)
{
    struct Case {
        QString line;
        qint32 width;
        QStringList pieces;
    };
    const Case cases[] = {
        {"aaa bbb ccc ddd eee", 700, {"aaa bbb", "ccc ddd", "eee"}},
        {"aaa bbb ccc ddd eee", 701, {"aaa bbb ccc", "ddd eee"}},
        {"aaaaaaaaaa b", 500, {"aaaaaaaaaa", "b"}},
        {"short", 8500, {"short"}},
    };
    for (const Case& c : cases) {
        CScores scores;
        ScoreData data = kIntervals66;
        data.level = c.line + QStringLiteral("\r\n");
        scores.Add(MakeScore(data));
        const ReportPage lines =
            body(layOut(scores, {false, true, false}, {c.width, 14400}).first());
        QStringList pieces;
        // With only difficulty on, the Difficulty: heading sits at 1180, and the first level line
        // is two steps below the summary.
        qint32 y = 960 + 2 * 220;
        for (const ReportItem& item : lines) {
            // Level lines are the items indented to 1296.
            if (item.x != 1296)
                continue;
            EXPECT_EQ(item.y, y);
            y += 220;
            pieces << item.text;
        }
        EXPECT_EQ(pieces, c.pieces) << c.line.toStdString() << " at " << c.width;
    }
}

// 15.0 is 300 + 600 seconds. The marks 66 and 77 average 71.5, which rounds to 72 and is written
// with one decimal. The point stays a point in Spanish because the fixture's locale is C.
TEST_F(ScoreReportTest, TotalsRoundTheAverageButWriteADecimal)
{
    CScores scores;
    AddScores(scores, {kIntervals66, kScales77});
    struct Case {
        int lang;
        QString totals;
    };
    const Case cases[] = {
        {Lang::English,
         "Total exercises: 2, Total duration: 15.0 minute(s), Average score: 72.0 %"},
        {Lang::Spanish,
         "Total de ejercicios: 2, Duración total: 15.0 minuto(s), Puntuación media: 72.0 %"},
    };
    for (const Case& c : cases) {
        lang = c.lang;
        const ReportPage lines = layOut(scores, {}).last();
        EXPECT_EQ(lines.last().text, c.totals);
        EXPECT_TRUE(lines.last().bold);
    }
}

TEST_F(ScoreReportTest, PagesBreakWhenTheLineReachesThePageBottom)
{
    CScores scores;
    for (int i = 0; i < 6; ++i)
        scores.Add(MakeScore(kScales77));
    // Lines at 960 .. 1620, four a page: the line reaching the bottom, 1840, starts the next
    // page at 960. Each score takes three lines, and the totals come after the last two.
    const QList<ReportPage> pages = layOut(scores, {false, false, false}, {8500, 1840});
    const QList<QList<qint32>> summaryYs{{960, 1400}, {960, 1400}, {960, 1400}, {}};
    ASSERT_EQ(pages.size(), summaryYs.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // The header repeats on every page, numbered from 1.
        EXPECT_EQ(pages[p][0], (ReportItem{576, 576, "aurilo", true, true}));
        EXPECT_EQ(pages[p][1].text,
                  QStringLiteral("Ana Ruiz, Friday, 5 January 2024, Pag. %1").arg(p + 1));
        QList<qint32> ys;
        for (const ReportItem& item : body(pages[p]))
            if (item.text.contains(QStringLiteral(") Scales")))
                ys << item.y;
        EXPECT_EQ(ys, summaryYs[p]) << "page " << p + 1;
    }
    EXPECT_EQ(pages.last().size(), 3);
    EXPECT_EQ(pages.last().last().y, 960);
    EXPECT_TRUE(pages.last().last().text.startsWith(QStringLiteral("Total exercises: 6")));
}

// Eighty scores on letter paper with everything shown: every body line stays between 960 and the
// bottom, on the 220 grid and in rising order, and all 80 summaries appear across the pages.
TEST_F(ScoreReportTest, ManyScoresFillLetterPagesWithinTheBottom)
{
    CScores scores;
    for (int i = 0; i < 40; ++i)
        AddScores(scores, {kIntervals66, kMelodic86});
    const ReportGeometry letter = ReportGeometry::For(true, false);
    const QList<ReportPage> pages = layOut(scores, {true, true, true}, letter);
    ASSERT_GT(pages.size(), 5);
    qint32 summaries = 0;
    for (const ReportPage& page : pages) {
        qint32 last = 0;
        for (const ReportItem& item : body(page)) {
            EXPECT_GE(item.y, 960);
            EXPECT_LT(item.y, 14400);
            EXPECT_EQ((item.y - 960) % 220, 0);
            EXPECT_GT(item.y, last);
            last = item.y;
            summaries += item.text.contains(QStringLiteral(" p/m),  Score: ")) ? 1 : 0;
        }
    }
    EXPECT_EQ(summaries, 80);
}

// ReportGeometryOf derives the width and bottom from the printer's paper size and orientation.
TEST_F(ScoreReportTest, PaperAndOrientationGiveTheGeometry)
{
    struct Case {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        qint32 width, bottom;
    };
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, 8500, 14400},
        {QPageSize::Letter, QPageLayout::Landscape, 12240, 10800},
        {QPageSize::A4, QPageLayout::Portrait, 8500, 18720},
        {QPageSize::Legal, QPageLayout::Landscape, 16560, 10800},
    };
    for (const Case& c : cases) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(c.paper));
        printer.setPageOrientation(c.orientation);
        const ReportGeometry g = ReportGeometryOf(printer);
        EXPECT_EQ(g.textWidth, c.width);
        EXPECT_EQ(g.pageBottom, c.bottom);
    }
}

// A name equal to the default user's is left out, but only when its letter case matches exactly;
// the page label follows the language.
TEST_F(ScoreReportTest, HeaderLeavesTheDefaultUsersNameOut)
{
    struct Case {
        int lang;
        QString fullName;
        qint32 page;
        QString text;
    };
    const Case cases[] = {
        {Lang::English, "aurilo", 1, "5 Jan, Pag. 1"},
        {Lang::English, "Ana Ruiz", 12, "Ana Ruiz, 5 Jan, Pag. 12"},
        {Lang::Spanish, "Ana Ruiz", 2, "Ana Ruiz, 5 Jan, Pág. 2"},
        {Lang::Spanish, "Aurilo", 3, "Aurilo, 5 Jan, Pág. 3"},
    };
    for (const Case& c : cases) {
        lang = c.lang;
        EXPECT_EQ(CScoreReport::HeaderText(c.fullName, QStringLiteral("5 Jan"), c.page), c.text);
    }
}

// Tenths rounds num / den to one decimal with halves going away from zero: 45 / 60 = 0.75 gives
// 0.8 and -15 / 60 gives -0.3, while a zero denominator gives 0.0. MediumTime is 12-hour with a
// padded hour and no seconds.
TEST_F(ScoreReportTest, NumbersDatesAndTimesAsWritten)
{
    struct Tenths {
        qint64 num, den;
        QString text;
    };
    const Tenths tenths[] = {{45, 60, "0.8"}, {15, 60, "0.3"},   {143, 2, "71.5"},
                             {0, 0, "0.0"},   {-15, 60, "-0.3"}, {1, 60, "0.0"},
                             {72, 1, "72.0"}, {980, 60, "16.3"}};
    for (const Tenths& t : tenths)
        EXPECT_EQ(ScoreFormat::Tenths(t.num, t.den), t.text) << t.num << "/" << t.den;

    struct Time {
        QTime time;
        QString text;
    };
    const Time times[] = {{{0, 5}, "12:05 AM"}, {{9, 5, 59}, "09:05 AM"}, {{23, 59}, "11:59 PM"}};
    for (const Time& t : times)
        EXPECT_EQ(ScoreFormat::MediumTime(QDateTime({2024, 1, 1}, t.time)), t.text);

    // ReportDate writes the long date in the language passed to it, not in the current one.
    EXPECT_EQ(ScoreFormat::ReportDate({2024, 1, 5}, Lang::Spanish), "5 de enero de 2024");
    EXPECT_EQ(ScoreFormat::ReportDate({2023, 12, 31}, Lang::Spanish), "31 de diciembre de 2023");
    EXPECT_EQ(ScoreFormat::ReportDate({2024, 1, 5}, Lang::English), "Friday, 5 January 2024");
    EXPECT_EQ(ScoreFormat::GeneralDate(QDateTime({2024, 1, 5}, {17, 34, 12})),
              "5 Jan 2024 17:34:12");
}

// ApplyInterfaceLanguage changes how these texts are written: Spanish uses a comma, a 24-hour
// clock and a day/month/year short date.
TEST_F(ScoreReportTest, NumbersDatesAndTimesFollowTheInterfaceLanguage)
{
    const QDateTime moment({2024, 1, 5}, {16, 4, 12});
    const struct {
        int lang;
        const char* tenths;
        const char* time;
        const char* date;
    } cases[] = {
        {Lang::Spanish, "0,8", "16:04", "5/1/24"},
        {Lang::English, "0.8", "04:04 PM", "5 Jan 2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        ApplyInterfaceLanguage(c.lang);
        EXPECT_EQ(ScoreFormat::Tenths(45, 60), QLatin1String(c.tenths));
        EXPECT_EQ(ScoreFormat::MediumTime(moment), QLatin1String(c.time));
        EXPECT_EQ(ScoreFormat::ShortDate(moment), QLatin1String(c.date));
    }
    // The fixture's TearDown leaves the locale alone, so this test puts the system locale back
    // itself.
    QLocale::setDefault(QLocale::system());
}

// The page count Pages() gives for the printer's geometry and text measure must equal the number
// of page objects in the printed PDF.
TEST_F(ScoreReportTest, PrintsEveryPageIntoAPdf)
{
    CScores scores;
    for (int i = 0; i < 40; ++i)
        AddScores(scores, {kIntervals66, kMelodic86});
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setOutputFileName(dir.filePath(QStringLiteral("scores.pdf")));
    const qsizetype pageCount =
        CScoreReport(scores, {}, ReportGeometryOf(printer), kHeader, ReportTextWidthOn(printer))
            .Pages()
            .size();
    ASSERT_GT(pageCount, 1);

    ASSERT_TRUE(PrintScores(scores, true, true, true, printer, QStringLiteral("Ana Ruiz")));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The lookahead stops /Pages and longer names from being counted as pages.
    const QRegularExpression pageObject(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(pageObject), pageCount);
    // Text drawn with a real font embeds it; a PDF with no fonts has no text.
    EXPECT_TRUE(bytes.contains("/FontFile2")) << "no embedded font";
}

// pdftotext -layout writes the PDF's text to stdout, and simplified collapses runs of whitespace
// so the line layout does not matter.
TEST_F(ScoreReportTest, ThePrintedPdfReadsBackLineByLineAsLaidOut)
{
    CScores scores;
    AddScores(scores, {kIntervals66, kMelodic86});
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("two.pdf")));
    const QList<ReportPage> pages =
        CScoreReport(scores, {}, ReportGeometryOf(printer), kHeader, ReportTextWidthOn(printer))
            .Pages();
    ASSERT_EQ(pages.size(), 1);
    ASSERT_TRUE(PrintScores(scores, true, true, true, printer, QStringLiteral("Ana Ruiz")));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), printer.outputFileName(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000)) << "pdftotext (poppler-utils) did not run";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    // Every laid-out text of the body (the header carries today's date) is in the PDF, in
    // layout order (top to bottom, left to right).
    qsizetype from = 0;
    ASSERT_GT(pages.first().size(), 2);
    for (const ReportItem& item : pages.first().mid(2)) {
        const QString wanted = item.text.simplified();
        if (wanted.isEmpty())
            continue;
        // Searching from the end of the previous match requires the items to appear in layout
        // order.
        const qsizetype at = text.indexOf(wanted, from);
        ASSERT_GE(at, 0) << "missing or out of order: " << wanted.toStdString();
        from = at + wanted.size();
    }
}

// Printing into a folder that does not exist makes PrintScores fail; the driver answers the error
// box and keeps its message and details.
TEST_F(ScoreReportTest, AFailedPrintIsReported)
{
    CScores scores;
    AddScores(scores, {kIntervals66});
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/scores.pdf"));
    QString message, details;
    // ModalDriver runs this callback on the frmError box, which reads the label and details and
    // then accepts the box so PrintScores can return.
    ModalDriver<frmError> driver([&](frmError* box) {
        message = box->findChild<QLabel*>(QStringLiteral("lblErr"))->text();
        details = box->DetailsText();
        box->accept();
    });
    EXPECT_FALSE(PrintScores(scores, true, true, true, printer, QString()));
    EXPECT_TRUE(driver.ran());
    // The wait pointer set during printing must be gone after a failure too.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait pointer stayed";
    EXPECT_EQ(message, QStringLiteral("Error while printing score."));
    EXPECT_TRUE(details.contains(QStringLiteral("CScores : CScores : PrintScores")))
        << details.toStdString();
}

// Paints one laid-out page onto an image and checks that each item's ink starts at its x within
// its own line band, and that no ink lies between lines or below the last one.
TEST_F(ScoreReportTest, PaintedLinesStartWhereTheLayoutPlacesThem)
{
    CScores scores;
    AddScores(scores, {kIntervals66, kMelodic86});
    // 144 dots per inch: 10 twips a dot.
    QImage image(850, 1100, QImage::Format_RGB32);
    // There are 0.0254 metres to an inch, which gives 144 dots per inch.
    image.setDotsPerMeterX(qRound(144 / 0.0254));
    image.setDotsPerMeterY(qRound(144 / 0.0254));
    image.fill(Qt::white);
    // Measuring with the image's own metrics keeps the layout in step with what gets painted.
    const ReportPage page =
        CScoreReport(scores, {}, {8500, 14400}, kHeader, ReportTextWidthOn(image)).Pages().first();
    {
        QPainter painter(&image);
        PaintReportPage(painter, page);
    }
    // The leftmost dark dot in rows top..bottom-1 at or right of fromX; -1 when none.
    const auto inkIn = [&](int top, int bottom, int fromX = 0) {
        for (int x = fromX; x < image.width(); ++x)
            for (int y = top; y < bottom; ++y)
                if (qGray(image.pixel(x, y)) < 128)
                    return x;
        return -1;
    };
    qint32 lastBottom = 0;
    qint32 lastX = 0;
    for (const ReportItem& item : page) {
        // Each line's ink lies in its own 220-twip band and begins at its x; the band's first
        // and last rows are left out, as descenders reach a little below the band above.
        const int top = item.y / 10;
        // Items on the same y, like the two header items, share a band. The search then starts
        // halfway between the previous item's x and this one, in dots, to skip the previous item's
        // ink: for the header, (576 + 2016) / 20 = 129.
        const bool sharesLine = item.y + 220 == lastBottom;
        const int from = sharesLine ? (lastX + item.x) / 20 : 0;
        // A line must start within 3 dots, that is 30 twips, of its x.
        EXPECT_NEAR(inkIn(top + 3, top + 19, from), item.x / 10, 3) << item.text.toStdString();
        // Checked only when this line leaves a gap below the previous band, such as the blank line
        // before the totals.
        if (item.y > lastBottom && lastBottom > 0) {
            EXPECT_EQ(inkIn(lastBottom / 10 + 1, item.y / 10 - 1), -1)
                << "ink between lines before " << item.text.toStdString();
        }
        lastBottom = item.y + 220;
        lastX = item.x;
    }
    // Nothing is painted below the last line.
    EXPECT_EQ(inkIn(lastBottom / 10 + 1, image.height()), -1);
}
