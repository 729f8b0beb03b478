/*
 * Builds and runs the progress window. Refresh asks the history service for a snapshot of one
 * exercise type, and the answer comes back through ShowSnapshot, which stores it, feeds its scores
 * to the progress model and redraws the type list, both charts, the weakest-items table and the
 * status line from that stored state. m_requestedType holds the shared choice: the combo box,
 * ChooseType and the check on each answer all go through it. Printing and both exports work from
 * what is on screen, with the print dialog and file chooser held as replaceable functions.
 */
#include "history/frmProgress.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "base/LogCategories.h"
#include "exercises/ExerciseCatalogue.h"
#include "history/HistoryFormat.h"
#include "text/CScreenPointer.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/WidgetNaming.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {

// kColumnTexts gives the header text ids in the order fillWeakest writes the cells.
constexpr int kColumns = 5;
constexpr int kColumnTexts[kColumns] = {TextId::ItemColumn, TextId::AskedColumn,
                                        TextId::MissedColumn, TextId::ToldColumn,
                                        TextId::RepeatedColumn};
constexpr int kPrintMarginPx = 40;
constexpr qint64 kHalfDayMs = 12 * 60 * 60 * 1000;
// More weeks than this and their labels stand on end to fit under the bars.
constexpr int kUprightLabelsFrom = 5;

// The default printer setup is the system print dialog, true only when the user accepts it.
bool choosePrinter(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

// The default file chooser is a save dialog that appends suffix when the user types none; it
// returns empty when cancelled or when nothing is selected.
QString chooseFile(QWidget* owner, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(owner, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

// Charts say what they show to a screen reader, and take the focus in their turn.
QChartView* newChartView(QWidget* parent, const char* name)
{
    auto* view = Named(new QChartView(new QChart, parent), name);
    view->setRenderHint(QPainter::Antialiasing);
    // StrongFocus puts the chart in the tab order that buildControls sets with setTabOrder.
    view->setFocusPolicy(Qt::StrongFocus);
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    return view;
}

void clearChart(QChart* chart)
{
    // removeAllSeries deletes the series; a removed axis is handed back to the caller, hence the
    // delete, and each redraw adds fresh axes.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

QString whole(double value)
{
    // Rounds to the nearest whole number for the spoken summaries, 72.6 giving 73.
    return QString::number(qRound(value));
}

} // namespace

// Defaults are the real dialogs, which setPrinterSetup and setFileChooser can replace.
// ShowSnapshot({}) runs after the controls exist and shows the empty state until a history answer
// arrives.
frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent), m_printerSetup(choosePrinter),
      m_chooseFile([this](const QString& filter, const QString& suffix) {
          return chooseFile(this, filter, suffix);
      })
{
    setObjectName(QLatin1String(kWindowName));
    buildControls();
    ChangeLang();
    ShowSnapshot({});
}

void frmProgress::buildControls()
{
    m_lblType = Named(new QLabel(this), "lblType");
    m_cboType = Named(new QComboBox(this), "cboType");
    // The buddy lets the label's mnemonic move focus to the combo box.
    m_lblType->setBuddy(m_cboType);
    m_cmdPrint = Named(new QPushButton(this), "cmdPrint");
    m_cmdExportPNG = Named(new QPushButton(this), "cmdExportPNG");
    m_cmdExportCSV = Named(new QPushButton(this), "cmdExportCSV");
    m_lblStatus = Named(new QLabel(this), "lblStatus");
    m_lblStatus->setWordWrap(true);
    m_charts = Named(new QWidget(this), "fraCharts");
    m_chtMarks = newChartView(m_charts, "chtMarks");
    m_chtWeeks = newChartView(m_charts, "chtWeeks");
    m_chtWeeks->chart()->legend()->hide();
    m_lblWeakest = Named(new QLabel(this), "lblWeakest");
    m_tblWeakest = Named(new QTableWidget(0, kColumns, this), "tblWeakest");
    m_lblWeakest->setBuddy(m_tblWeakest);
    m_tblWeakest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblWeakest->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblWeakest->verticalHeader()->hide();
    m_tblWeakest->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tblWeakest->setTabKeyNavigation(false);

    auto* top = new QHBoxLayout;
    top->addWidget(m_lblType);
    top->addWidget(m_cboType, 1);
    top->addStretch(1);
    for (QPushButton* button : {m_cmdPrint, m_cmdExportPNG, m_cmdExportCSV})
        top->addWidget(button);

    auto* charts = new QHBoxLayout(m_charts);
    charts->setContentsMargins(0, 0, 0, 0);
    charts->addWidget(m_chtMarks, 3);
    charts->addWidget(m_chtWeeks, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lblStatus);
    layout->addWidget(m_charts, 3);
    layout->addWidget(m_lblWeakest);
    layout->addWidget(m_tblWeakest, 1);
    setMinimumSize(640, 480);

    // activated fires only on a user's choice, not on fillTypes' programmatic changes; the choice
    // is stored before Refresh reads it.
    connect(m_cboType, &QComboBox::activated, this, [this] {
        m_requestedType = ChosenType();
        Refresh();
    });
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmProgress::PrintProgress);
    connect(m_cmdExportPNG, &QPushButton::clicked, this, &frmProgress::exportPng);
    connect(m_cmdExportCSV, &QPushButton::clicked, this, &frmProgress::exportCsv);
    setTabOrder(m_cboType, m_cmdPrint);
    setTabOrder(m_cmdPrint, m_cmdExportPNG);
    setTabOrder(m_cmdExportPNG, m_cmdExportCSV);
    setTabOrder(m_cmdExportCSV, m_chtMarks);
    setTabOrder(m_chtMarks, m_chtWeeks);
    setTabOrder(m_chtWeeks, m_tblWeakest);
}

void frmProgress::ChangeLang()
{
    setWindowTitle(LoadText(TextId::Progress));
    m_lblType->setText(LoadText(TextId::ProgressTypeLabel));
    m_cboType->setAccessibleName(LoadText(TextId::ProgressTypeLabel).chopped(1));
    const QList<std::pair<QPushButton*, int>> buttons = {{m_cmdPrint, TextId::PrintProgress},
                                                         {m_cmdExportPNG, TextId::ExportPng},
                                                         {m_cmdExportCSV, TextId::ExportCsv}};
    for (const auto& [button, text] : buttons) {
        button->setText(LoadText(text));
        button->setAccessibleName(LoadText(text).remove(QStringLiteral("...")));
    }
    m_chtMarks->setAccessibleName(LoadText(TextId::MarksOverTime));
    m_chtWeeks->setAccessibleName(LoadText(TextId::PracticeTimePerWeek));
    m_lblWeakest->setText(LoadText(TextId::WeakestItems));
    m_tblWeakest->setAccessibleName(LoadText(TextId::WeakestItems));
    QStringList headers;
    for (int text : kColumnTexts)
        headers << LoadText(text);
    m_tblWeakest->setHorizontalHeaderLabels(headers);
    // Redrawing the stored snapshot puts the new language into chart titles, series names and the
    // status line.
    ShowSnapshot(m_snapshot);
}

void frmProgress::setHistory(CHistoryService* history)
{
    m_history = history;
}

void frmProgress::Refresh()
{
    // Without a service the window falls back to the empty snapshot at once.
    if (!m_history) {
        ShowSnapshot({});
        return;
    }
    // The type is captured now so the reply can be matched against the choice current when it
    // arrives.
    const qint32 type = m_requestedType;
    // QPointer turns null if the window is destroyed before the reply comes, and the callback then
    // does nothing.
    QPointer<frmProgress> self = this;
    m_history->Read(type, [self, type](const HistorySnapshot& snapshot) {
        // An answer to an older choice is not shown over a newer one.
        if (self && type == self->m_requestedType)
            self->ShowSnapshot(snapshot);
    });
}

qint32 frmProgress::ChosenType() const
{
    // No current item, as in an empty combo box, counts as all types.
    return m_cboType->currentIndex() < 0 ? 0 : m_cboType->currentData().toInt();
}

void frmProgress::ChooseType(qint32 type)
{
    m_requestedType = type;
    // fillTypes runs first, so a type with no history yet still appears and is selected while the
    // read is pending.
    fillTypes();
    Refresh();
}

void frmProgress::ShowSnapshot(const HistorySnapshot& snapshot)
{
    // Stored first: every fill and draw below reads m_snapshot or m_model, not the argument.
    m_snapshot = snapshot;
    m_model.setScores(snapshot.scores);
    fillTypes();
    drawMarks();
    drawWeeks();
    fillWeakest();
    showStatus();
    // Print and both exports are disabled when there are no scores.
    const bool any = !snapshot.scores.isEmpty();
    for (QWidget* control :
         {static_cast<QWidget*>(m_cmdPrint), static_cast<QWidget*>(m_cmdExportPNG),
          static_cast<QWidget*>(m_cmdExportCSV)})
        control->setEnabled(any);
    emit Shown();
}

void frmProgress::fillTypes()
{
    // The requested type is added even when the snapshot lacks it, so the choice survives an empty
    // answer; 0 is the all entry, added separately.
    QList<qint32> types = m_snapshot.testTypes;
    if (m_requestedType != 0 && !types.contains(m_requestedType))
        types.append(m_requestedType);
    std::sort(types.begin(), types.end());
    // Blocks the combo box's signals while clearing and refilling it changes its index.
    const QSignalBlocker block(m_cboType);
    m_cboType->clear();
    m_cboType->addItem(LoadText(TextId::AllTypes), 0);
    for (qint32 type : types)
        m_cboType->addItem(TestTypeName(type), type);
    // findData gives -1 for an absent type, which max turns into the all entry.
    m_cboType->setCurrentIndex(std::max(0, m_cboType->findData(m_requestedType)));
}

void frmProgress::drawMarks()
{
    QChart* chart = m_chtMarks->chart();
    clearChart(chart);
    chart->setTitle(LoadText(TextId::MarksOverTime));
    auto* marks = new QScatterSeries;
    marks->setName(LoadText(TextId::MarksSeries));
    marks->setMarkerSize(7);
    marks->setBorderColor(Qt::transparent);
    marks->replace(m_model.Marks());
    auto* average = new QLineSeries;
    average->setName(LoadText(TextId::MovingAverage));
    average->setPen(QPen(QColor(200, 80, 30), 2));
    average->replace(m_model.MovingAverage());
    chart->addSeries(marks);
    chart->addSeries(average);

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("dd/MM/yy"));
    time->setTickCount(5);
    auto* value = new QValueAxis;
    value->setTitleText(LoadText(TextId::MarkAxis));
    value->setRange(m_model.MinMark(), m_model.MaxMark());
    value->setLabelFormat(QStringLiteral("%d"));
    // With no marks the time axis keeps its default range.
    if (!m_model.Marks().isEmpty()) {
        // Half a day or more on either side, so no point is cut by the chart's edge.
        const qint64 first = qint64(m_model.Marks().front().x());
        const qint64 last = qint64(m_model.Marks().back().x());
        // The padding is 2% of the span but at least half a day: 100 days of scores gives 2 days
        // on each side, while a single score gets 12 hours on each side.
        const qint64 pad = std::max<qint64>(kHalfDayMs, (last - first) / 50);
        time->setRange(QDateTime::fromMSecsSinceEpoch(first - pad),
                       QDateTime::fromMSecsSinceEpoch(last + pad));
    }
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(value, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(marks), static_cast<QAbstractSeries*>(average)}) {
        series->attachAxis(time);
        series->attachAxis(value);
    }
    const QList<QPointF>& points = m_model.Marks();
    // The spoken summary gives the count, the latest mark and the latest average; MovingAverage
    // has one point per mark, so it has a last point whenever Marks does.
    m_chtMarks->setAccessibleDescription(points.isEmpty()
                                             ? QString()
                                             : LoadText(TextId::MarksSummary)
                                                   .arg(points.size())
                                                   .arg(whole(points.back().y()))
                                                   .arg(whole(m_model.MovingAverage().back().y())));
}

void frmProgress::drawWeeks()
{
    QChart* chart = m_chtWeeks->chart();
    clearChart(chart);
    chart->setTitle(LoadText(TextId::PracticeTimePerWeek));
    const QList<WeekPractice>& weeks = m_model.Weeks();
    // Only the latest kWeeksShown weeks are drawn: with 30 weeks drawing starts at index 4, and
    // fewer than kWeeksShown start at 0.
    const qsizetype first = std::max<qsizetype>(0, weeks.size() - kWeeksShown);
    auto* minutes = new QBarSet(LoadText(TextId::MinutesSeries));
    QStringList labels;
    double most = 0;
    double total = 0;
    for (qsizetype i = first; i < weeks.size(); ++i) {
        *minutes << weeks[i].minutes;
        labels << weeks[i].monday.toString(QStringLiteral("dd/MM"));
        most = std::max(most, weeks[i].minutes);
        total += weeks[i].minutes;
    }
    auto* series = new QBarSeries;
    series->append(minutes);
    chart->addSeries(series);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(labels);
    axisX->setTitleText(LoadText(TextId::WeekAxis));
    // From kUprightLabelsFrom labels on, they turn to -90 degrees.
    axisX->setLabelsAngle(labels.size() >= kUprightLabelsFrom ? -90 : 0);
    auto* axisY = new QValueAxis;
    // The axis is at least 10 minutes tall, so a nearly idle span still has a readable scale;
    // applyNiceNumbers then rounds the range to tidy ticks.
    axisY->setRange(0, std::max(10.0, most));
    axisY->applyNiceNumbers();
    axisY->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    m_chtWeeks->setAccessibleDescription(
        labels.isEmpty() ? QString()
                         : LoadText(TextId::WeeksSummary).arg(labels.size()).arg(whole(total)));
}

void frmProgress::fillWeakest()
{
    // setRowCount sizes the table first; rows past the new count are dropped and each remaining
    // cell is replaced by setItem.
    m_tblWeakest->setRowCount(int(m_snapshot.weakest.size()));
    for (int row = 0; row < m_snapshot.weakest.size(); ++row) {
        const ItemTally& tally = m_snapshot.weakest[row];
        const QString cells[kColumns] = {tally.item, QString::number(tally.asked),
                                         QString::number(tally.missed), QString::number(tally.told),
                                         QString::number(tally.repeated)};
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_tblWeakest->setItem(row, column, cell);
        }
    }
    // Column 0 stretches, as set in buildControls, so only the count columns are fitted to their
    // text.
    for (int column = 1; column < kColumns; ++column)
        m_tblWeakest->resizeColumnToContents(column);
}

void frmProgress::showStatus()
{
    QString status;
    // Unavailable outranks empty; with some history the status is empty and the label hidden.
    if (!m_snapshot.available)
        status = LoadText(TextId::HistoryNotAvailableNow);
    else if (m_snapshot.testTypes.isEmpty())
        status = LoadText(TextId::NoHistoryYet);
    m_lblStatus->setText(status);
    m_lblStatus->setVisible(!status.isEmpty());
}

void frmProgress::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help for this window's topic, looked up by object name, and is not passed on.
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpTopicFor(objectName()));
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmProgress::Render(QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Leaves a margin of kPrintMarginPx device pixels on every side of the page viewport.
    const QRect page = painter.viewport().adjusted(kPrintMarginPx, kPrintMarginPx, -kPrintMarginPx,
                                                   -kPrintMarginPx);
    QFont title = font();
    title.setPointSize(14);
    title.setBold(true);
    painter.setFont(title);
    const QString heading =
        LoadText(TextId::PracticeProgress) + QStringLiteral(": ") + m_cboType->currentText();
    const QRect headingRect(page.left(), page.top(), page.width(), page.height() / 12);
    painter.drawText(headingRect, Qt::AlignLeft | Qt::AlignVCenter, heading);
    // The charts and the table keep their on-screen proportions, scaled to the page's width.
    const int width = std::max(1, m_charts->width());
    const int height = m_charts->height() + m_lblWeakest->height() + m_tblWeakest->height();
    // The smaller of the two fits wins, so nothing runs off the page: a 1000 by 800 block going
    // onto a 2000 by 1200 area below the heading scales by 1.5, not 2.
    const double scale =
        std::min(double(page.width()) / width,
                 double(page.height() - headingRect.height()) / std::max(1, height));
    painter.translate(page.left(), headingRect.bottom());
    painter.scale(scale, scale);
    // render paints the widget and its children at their current on-screen size and state.
    m_charts->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    // Translations after scale are in widget pixels, so each widget's own height moves the next
    // one just below it.
    painter.translate(0, m_charts->height());
    m_lblWeakest->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.translate(0, m_lblWeakest->height());
    m_tblWeakest->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return painter.end();
}

void frmProgress::PrintProgress()
{
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape);
    // A missing setup or a rejected dialog ends printing with nothing sent.
    if (!m_printerSetup || !m_printerSetup(printer, this))
        return;
    const CScreenPointer pointer;
    if (!Render(printer))
        qCWarning(lcApp) << "frmProgress PrintProgress: the printer could not begin";
}

bool frmProgress::ExportPng(const QString& file)
{
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // grab or save leaves any existing file as it was.
    return out.open(QIODevice::WriteOnly) && m_charts->grab().save(&out, "PNG") && out.commit();
}

bool frmProgress::ExportCsv(const QString& file) const
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Text mode writes line ends in the platform's form; a negative write count or a failed commit
    // gives false.
    return out.write(HistoryCsv(m_snapshot.scores).toUtf8()) >= 0 && out.commit();
}

void frmProgress::exportPng()
{
    const QString file =
        m_chooseFile ? m_chooseFile(LoadText(TextId::PngFilter), QStringLiteral("png")) : QString();
    // An empty name means the user gave up, which is not reported as a failure.
    if (!file.isEmpty() && !ExportPng(file))
        tellExportFailed(file);
}

void frmProgress::exportCsv()
{
    const QString file =
        m_chooseFile ? m_chooseFile(LoadText(TextId::CsvFilter), QStringLiteral("csv")) : QString();
    if (!file.isEmpty() && !ExportCsv(file))
        tellExportFailed(file);
}

void frmProgress::tellExportFailed(const QString& file)
{
    ShowMessage(LoadText(TextId::ExportFailed).arg(file), QString(), this);
}
