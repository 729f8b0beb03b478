/*
 * Prints the score report on a paged device. PrintScores builds a CScoreReport from the scores,
 * the device's paper geometry and a width function that measures on that device, takes all its
 * pages, then printPages paints them one by one through PaintReportPage. Layout is in twips and is
 * scaled to device units only when painting. Printer failures are thrown as CError and caught in
 * PrintScores, which reports them, cancels the job and returns false.
 */
#include "score/ScorePrinting.h"

#include "base/CError.h"
#include "score/CScores.h"
#include "score/ScoreFormat.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr int kPrintErrorText = TextId::ErrorWhilePrintingScore;
// The number the printer service gave its failures.
constexpr qint32 kPrinterError = 482;

// Device units per twip are the logical DPI over 1440, so at 600 DPI a twip is about 0.42 units
// and x = 576 lands at 240.
double unitsPerTwipX(const QPaintDevice& device)
{
    return device.logicalDpiX() / kTwipsPerInch;
}

double unitsPerTwipY(const QPaintDevice& device)
{
    return device.logicalDpiY() / kTwipsPerInch;
}

// Restores the normal pointer however printing ends.
class WaitPointer {
public:
    WaitPointer() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QGuiApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

void printPages(QPainter& painter, QPagedPaintDevice& device, const QList<ReportPage>& pages)
{
    if (!painter.begin(&device))
        throw CError(kPrinterError, QStringLiteral("The printer did not start the document"),
                     QStringLiteral("CScores"));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // begin starts the first page, so newPage is called only before the second and later
        // pages.
        if (i > 0 && !device.newPage())
            throw CError(kPrinterError, QStringLiteral("The printer did not start a new page"),
                         QStringLiteral("CScores"));
        PaintReportPage(painter, pages[i]);
    }
    if (!painter.end())
        throw CError(kPrinterError, QStringLiteral("The printer did not finish the document"),
                     QStringLiteral("CScores"));
}

} // namespace

QFont ReportFont(bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

ReportTextWidth ReportTextWidthOn(QPaintDevice& device)
{
    // The lambda keeps a reference to device, so it must not be used after the device is gone.
    return [&device](const QString& text, bool bold) {
        const QFontMetricsF metrics(ReportFont(bold, false), &device);
        // The width in device units divided by units per twip gives twips.
        return metrics.horizontalAdvance(text) / unitsPerTwipX(device);
    };
}

ReportGeometry ReportGeometryOf(const QPagedPaintDevice& device)
{
    const QPageLayout layout = device.pageLayout();
    // Any paper other than Letter is laid out with the non-Letter geometry.
    return ReportGeometry::For(layout.pageSize().id() == QPageSize::Letter,
                               layout.orientation() == QPageLayout::Landscape);
}

void PaintReportPage(QPainter& painter, const ReportPage& page)
{
    const double sx = unitsPerTwipX(*painter.device());
    const double sy = unitsPerTwipY(*painter.device());
    for (const ReportItem& item : page) {
        const QFont font = ReportFont(item.bold, item.italic);
        painter.setFont(font);
        // Positions name the top of the line; QPainter writes on the baseline.
        const double ascent = QFontMetricsF(font, painter.device()).ascent();
        painter.drawText(QPointF(item.x * sx, item.y * sy + ascent), item.text);
    }
}

bool PrintScores(const CScores& scores, bool bDetails, bool bLevel, bool bFormula,
                 QPagedPaintDevice& device, const QString& fullName)
{
    WaitPointer wait;
    QPainter painter;
    try {
        const ReportHeader header{AppTitle(), fullName,
                                  ScoreFormat::ReportDate(QDate::currentDate(), CurrentLang())};
        CScoreReport report(scores, ReportOptions{bDetails, bLevel, bFormula},
                            ReportGeometryOf(device), header, ReportTextWidthOn(device));
        // The whole report is laid out before painting starts.
        printPages(painter, device, report.Pages());
        return true;
    } catch (const CError& err) {
        ShowErr(err, kPrintErrorText, QStringLiteral("CScores"), QStringLiteral("PrintScores"));
        // Only a painter that began the document is ended; a QPrinter's job is also aborted, while
        // other paged devices are just ended.
        if (painter.isActive()) {
            if (auto* printer = dynamic_cast<QPrinter*>(&device))
                printer->abort();
            painter.end();
        }
        return false;
    }
}
