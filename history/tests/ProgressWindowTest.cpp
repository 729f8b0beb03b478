/*
 * Drives the progress window with hand-made snapshots and with a live history service, checking
 * its charts, weakest-items table, type chooser, status label, both languages, and its print and
 * export buttons. The language source set in SetUp reads the fixture's lang field on each call, so
 * a test switches language by changing lang and calling ChangeLang. Controls are found by object
 * name. File choice and printer setup are replaced by callbacks, so no dialog is shown.
 */
#include "history/CHistoryService.h"
#include "history/frmProgress.h"
#include "history/tests/HistoryFiles.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    // The lambda reads lang each time it is called, so later changes reach the window. TearDown
    // clears the source so nothing later calls into a destroyed fixture.
    void SetUp() override { SetLangSource([this] { return lang; }); }
    void TearDown() override { SetLangSource(nullptr); }

    template <class W> W* child(const char* name)
    {
        // A missing child fails the test with its name but still returns null.
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAbstractSeries* series(const char* chart, int i)
    {
        // value(i) gives null past the end, so a missing series shows up as a failed qobject_cast
        // check.
        return child<QChartView>(chart)->chart()->series().value(i);
    }
    // Three weeks of history: interval construction and melodic ear training.
    static HistorySnapshot threeWeeks()
    {
        HistorySnapshot s;
        s.available = true;
        s.testTypes = {1, 3};
        // Days 5, 6 and 8 are type 1, and days 19 to 21 are type 3. Hits are day − 1 and marks are
        // 40 + 2·day, so day 5 gives 4 hits and mark 50, and day 21 gives mark 82.
        for (int day : {5, 6, 8, 19, 20, 21})
            s.scores << SampleScore(day < 19 ? 1 : 3, 10, day - 1, 40 + 2 * day, day);
        s.weakest = {{QStringLiteral("Major 3rd"), 6, 3, 1, 2}, {QStringLiteral("Octave"), 9, 1, 0, 0}};
        return s;
    }

    // Made before the window.
    QApplication& app = TestApplication();
    int lang = Lang::English;
    QTemporaryDir dir;
    frmProgress window;
};

TEST_F(ProgressWindowTest, ShowsMarksWeeksAndWeakestItemsOfTheHistory)
{
    window.ShowSnapshot(threeWeeks());
    auto* marks = qobject_cast<QScatterSeries*>(series("chtMarks", 0));
    auto* average = qobject_cast<QLineSeries*>(series("chtMarks", 1));
    ASSERT_TRUE(marks && average);
    EXPECT_EQ(marks->count(), 6);
    // The sixth mark belongs to day 21: 40 + 2·21 = 82.
    EXPECT_EQ(marks->at(5).y(), 82);
    EXPECT_EQ(average->count(), 6);
    auto* weeks = qobject_cast<QBarSeries*>(series("chtWeeks", 0));
    ASSERT_TRUE(weeks);
    // Weeks of 5, 12 and 19 January: 30, 0 and 30 minutes.
    const QBarSet* minutes = weeks->barSets().value(0);
    ASSERT_EQ(minutes->count(), 3);
    // Three scores of ten questions at 60 s each make 30 minutes in the first week.
    EXPECT_EQ(minutes->at(0), 30);
    EXPECT_EQ(minutes->at(1), 0);

    auto* table = child<QTableWidget>("tblWeakest");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Major 3rd"));
    // Column 2 holds the second count of Major 3rd's tally, which is 3.
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("3"));
    auto* types = child<QComboBox>("cboType");
    // The two recorded types plus the All types entry.
    EXPECT_EQ(types->count(), 3);
    EXPECT_EQ(types->itemText(0), QStringLiteral("All types"));
    // With data to show, the status label stays hidden.
    EXPECT_FALSE(child<QLabel>("lblStatus")->isVisibleTo(&window));

    HistorySnapshot empty;
    empty.available = true;
    // An available but empty history shows the no-history text and disables CSV export. A default
    // snapshot is treated as unavailable.
    window.ShowSnapshot(empty);
    EXPECT_EQ(child<QLabel>("lblStatus")->text(), LoadText(TextId::NoHistoryYet));
    EXPECT_FALSE(child<QPushButton>("cmdExportCSV")->isEnabled());
    window.ShowSnapshot({});
    EXPECT_EQ(child<QLabel>("lblStatus")->text(), LoadText(TextId::HistoryNotAvailableNow));
}

TEST_F(ProgressWindowTest, EveryControlIsNamedAndReachableInBothLanguages)
{
    window.ShowSnapshot(threeWeeks());
    const struct {
        int lang;
        const char* title;
        const char* marksTitle;
    } cases[] = {{Lang::English, "Progress", "Marks over time"},
                 {Lang::Spanish, "Progreso", "Notas a lo largo del tiempo"}};
    for (const auto& c : cases) {
        // Changing lang alone changes nothing on screen until ChangeLang reloads the texts.
        lang = c.lang;
        window.ChangeLang();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(child<QChartView>("chtMarks")->chart()->title(), QString::fromUtf8(c.marksTitle));
        for (const char* name : {"cboType", "cmdPrint", "cmdExportPNG", "cmdExportCSV", "chtMarks",
                                 "chtWeeks", "tblWeakest"}) {
            auto* control = child<QWidget>(name);
            EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
            // In each language, every listed control must carry an accessible name and be
            // reachable with Tab.
            EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << name;
        }
        EXPECT_FALSE(child<QChartView>("chtMarks")->accessibleDescription().isEmpty());
    }
}

TEST_F(ProgressWindowTest, ReadsTheChosenTypeFromTheHistory)
{
    CHistoryService service(dir.filePath(QStringLiteral("h.sqlite")));
    // Every score gets a missed Minor 2nd, so its asked count follows the number of scores of the
    // chosen type.
    for (const HistoryScore& score : threeWeeks().scores)
        service.Append(score, {{QStringLiteral("Minor 2nd"), ItemOutcome::Missed, 0}});
    window.setHistory(&service);
    // Refresh only queues a read. Wait and then processEvents deliver the answer to the window.
    window.Refresh();
    service.Wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Snapshot().scores.size(), 6);
    EXPECT_EQ(child<QComboBox>("cboType")->count(), 3);

    // ChooseType starts a new read limited to type 3, which has three of the six scores.
    window.ChooseType(3);
    service.Wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.ChosenType(), 3);
    EXPECT_EQ(window.Model().Marks().size(), 3);
    // Three type-3 scores each asked Minor 2nd once.
    EXPECT_EQ(window.Snapshot().weakest.value(0).asked, 3);
}

TEST_F(ProgressWindowTest, PrintsAndExportsPngAndCsv)
{
    window.resize(900, 700);
    window.ShowSnapshot(threeWeeks());
    const QString png = dir.filePath(QStringLiteral("p.png"));
    const QString csv = dir.filePath(QStringLiteral("p.csv"));
    int asked = 0;
    // The chooser receives a filter and a suffix, and the filter must mention the suffix in upper
    // case. Its return value is used as the path, so no dialog appears.
    window.setFileChooser([&](const QString& filter, const QString& suffix) {
        ++asked;
        EXPECT_TRUE(filter.contains(suffix.toUpper())) << filter.toStdString();
        return suffix == QLatin1String("png") ? png : csv;
    });
    child<QPushButton>("cmdExportPNG")->click();
    child<QPushButton>("cmdExportCSV")->click();
    EXPECT_EQ(asked, 2);
    const QImage image(png);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 300);
    const QStringList lines = QString::fromUtf8(readFile(csv)).split(u'\n', Qt::SkipEmptyParts);
    // One header line and six score rows.
    ASSERT_EQ(lines.size(), 7);
    // Day 5: 4 hits of 10, 6 errors, repeats -1 for type 1, 600 s and mark 50.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,Level 5,10,4,6,-1,600,2026-01-05T09:30:15,50")))
        << lines[1].toStdString();

    const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
    // Returning true lets printing go ahead, and the printer writes a PDF file instead of using a
    // device.
    window.setPrinterSetup([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    child<QPushButton>("cmdPrint")->click();
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
    EXPECT_GT(readFile(pdf).size(), 2000);
}

} // namespace
