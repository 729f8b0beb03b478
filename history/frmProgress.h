#pragma once

#include "history/CHistoryService.h"
#include "history/CProgressModel.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QTableWidget;

class QChartView;

// The progress window: for one exercise type or all, the marks over time with their moving
// average, the practice time per week and the weakest items, from the user's history.
// Printable, and exportable as a PNG picture of the charts and a CSV file of the scores.
class frmProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "frmProgress";
    // The bar chart shows this many weeks at most, the latest.
    static constexpr int kWeeksShown = 26;

    using PrinterSetup = std::function<bool(QPrinter& printer, QWidget* owner)>;
    // The file to write, or empty when the user gives up; filter is the text of the file kind.
    using FileChooser = std::function<QString(const QString& filter, const QString& suffix)>;

    explicit frmProgress(QWidget* parent = nullptr);

    // Where the window reads; none (or an unusable file) shows the history unavailable.
    void setHistory(CHistoryService* history);
    // Reads the chosen type's history again; the answer arrives through the event loop.
    void Refresh();
    void ChangeLang();
    // Shows what the history holds (the answer to Refresh).
    void ShowSnapshot(const HistorySnapshot& snapshot);

    const HistorySnapshot& Snapshot() const { return m_snapshot; }
    const CProgressModel& Model() const { return m_model; }
    // 0 for all types.
    qint32 ChosenType() const;
    void ChooseType(qint32 type);

    void PrintProgress();
    // The one paint path for printers and PDF files; false when painting could not begin.
    bool Render(QPagedPaintDevice& device);
    bool ExportPng(const QString& file);
    bool ExportCsv(const QString& file) const;
    void setPrinterSetup(PrinterSetup setup) { m_printerSetup = std::move(setup); }
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

signals:
    // A snapshot is on the screen.
    void Shown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void fillTypes();
    void drawMarks();
    void drawWeeks();
    void fillWeakest();
    void showStatus();
    void exportPng();
    void exportCsv();
    void tellExportFailed(const QString& file);

    CHistoryService* m_history = nullptr;
    HistorySnapshot m_snapshot;
    CProgressModel m_model;
    qint32 m_requestedType = 0;
    PrinterSetup m_printerSetup;
    FileChooser m_chooseFile;

    QLabel* m_lblType;
    QComboBox* m_cboType;
    QPushButton* m_cmdPrint;
    QPushButton* m_cmdExportPNG;
    QPushButton* m_cmdExportCSV;
    QLabel* m_lblStatus;
    QWidget* m_charts;
    QChartView* m_chtMarks;
    QChartView* m_chtWeeks;
    QLabel* m_lblWeakest;
    QTableWidget* m_tblWeakest;
};
