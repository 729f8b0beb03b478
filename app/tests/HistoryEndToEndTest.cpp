/*
 * End-to-end checks that finished exercise scores reach the history store and come back in the
 * Progress window after a restart, and that a history file the program cannot read is reported
 * once and never rewritten. The fixture builds on ExerciseEndToEnd. runToScoreRow plays an
 * exercise through to a score row. settle drains the history service and then the event queue.
 * openProgress opens the window from the menu or the toolbar, and restart tears down startup and
 * runs it again. Reads of history data come after a settle.
 */
#include "app/tests/ExerciseEndToEnd.h"
#include "app/tests/IntervalExercises.h"
#include "history/CHistoryService.h"
#include "history/frmProgress.h"

#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QScatterSeries>
#include <QTableWidget>

namespace {

using namespace EndToEnd;
using namespace IntervalExercises;

class HistoryEndToEnd : public ExerciseEndToEnd {
protected:
    // The history file of the default user, the same path the running program reads and writes.
    QString historyFile() const
    {
        return AppPaths::HistoryFile(QLatin1String(CUser::kDefaultName));
    }
    // Everything the history was asked has been done, and its answers have arrived.
    void settle()
    {
        // The history service can be absent, so the wait is skipped then and only the event queue
        // is drained.
        if (startup->History())
            startup->History()->Wait();
        // Runs after Wait, so replies the service posted to this thread while finishing are
        // delivered here rather than in a later test step.
        QCoreApplication::processEvents();
    }
    frmProgress* openProgress(const char* how)
    {
        // Any value other than "menu" triggers toolbar button 5, so "toolbar" needs no match of
        // its own.
        if (QLatin1String(how) == QLatin1String("menu"))
            main().Menus()->Entry(QStringLiteral("mnuViewItem_2"))->trigger();
        else
            main().ToolbarButton(5)->trigger();
        // Settling before returning lets the window's first snapshot load, so callers can read
        // Snapshot() at once.
        settle();
        return startup->ProgressWindow();
    }
    void restart()
    {
        startup.reset();
        // deleteLater'd windows from the old run are destroyed before run() builds a new one, so
        // no widget of the first run survives into the second.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(run());
    }
};

TEST_F(HistoryEndToEnd, TwoFinishedExercisesShowInTheProgressWindowAfterARestart)
{
    // The same two runs the interval end-to-end test scores; their marks are 69 and 38, and their
    // levels are "0.4" and "0.5".
    const ScoreRun runs[] = {
        {&kConstruction, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69, "Intervals - Construction",
         "Clef: Bass\r\n"
         "Intervals used: minor 2nd., major 2nd., minor 3rd.\r\n"
         "Accidentals: Any accidental\r\n"
         "Descending intervals\r\n"},
        {&kIdentification, "WWRTRR", 4, 3, 2, -1, 30, "10:00 AM", "0.5", 38, "Intervals - Identification",
         "Clef: Alto\r\n"
         "Intervals used: minor 2nd., major 2nd., minor 3rd., major 3rd., perfect 4th., "
         "perfect 5th., minor 6th., major 6th., minor 7th., major 7th.\r\n"
         "Accidentals: Sharps and flats\r\n"},
    };
    for (const ScoreRun& r : runs)
        runToScoreRow(r);
    // The scores are written to the history before restart, so the second run can only find them
    // by reading the file.
    settle();

    restart();
    // Scores live only in the history after a restart; the score window does not reload them.
    EXPECT_EQ(score().Entries(), 0) << "the score window starts empty";
    EXPECT_EQ(startup->ProgressWindow(), nullptr);
    // Both routes are tried on the same running program, and each must leave the Progress window
    // as the active MDI subwindow.
    for (const char* how : {"menu", "toolbar"}) {
        SCOPED_TRACE(how);
        frmProgress* progress = openProgress(how);
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(progress->isVisible());
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(progress->parentWidget()),
                  main().mdiArea()->activeSubWindow());
        const HistorySnapshot& shown = progress->Snapshot();
        ASSERT_EQ(shown.scores.size(), 2);
        // Test types are listed in the order their first scores were stored: construction, then
        // identification.
        EXPECT_EQ(shown.testTypes, (QList<qint32>{kConstruction.type, kIdentification.type}));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(shown.scores[i].testType, runs[i].exercise->type);
            EXPECT_EQ(shown.scores[i].mark, runs[i].mark);
            EXPECT_EQ(shown.scores[i].questions, runs[i].questions);
            EXPECT_EQ(shown.scores[i].level, QLatin1String(runs[i].level));
        }
        auto* marks = qobject_cast<QScatterSeries*>(
            progress->findChild<QChartView*>(QStringLiteral("chtMarks"))->chart()->series().value(0));
        ASSERT_NE(marks, nullptr);
        // Point 1 is the second run, whose mark is 38.
        EXPECT_EQ(marks->at(1).y(), 38);
        // Each run had a question missed and one told.
        EXPECT_GE(progress->findChild<QTableWidget*>(QStringLiteral("tblWeakest"))->rowCount(), 2);
    }
    // Opening the Progress window only reads the history; it adds nothing to the score window.
    EXPECT_EQ(score().Entries(), 0);

    // Shown while an exercise ends, the window takes the new score in.
    runToScoreRow(runs[0]);
    // Settling twice means any work queued while the first round's replies are handled has also
    // finished before the count is read.
    settle();
    settle();
    // Three scores: the two from before the restart plus this run.
    EXPECT_EQ(startup->ProgressWindow()->Snapshot().scores.size(), 3);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(HistoryEndToEnd, AnUnusableHistoryIsToldOnceAndLeftAsItWas)
{
    startup.reset();
    // 200 copies of a text line, long enough to be read as a file and not taken for an empty
    // history.
    const QByteArray garbage = QByteArray("this is not a history ").repeated(200);
    {
        // The scope closes the file before run(), so the program sees the complete contents.
        QFile f(historyFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    ASSERT_TRUE(run());
    settle();
    // One message naming the file, logged at start-up.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], QStringLiteral("history unavailable: ") + historyFile());
    runToScoreRow({&kConstruction, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69,
                   "Intervals - Construction",
                   "Clef: Bass\r\n"
                   "Intervals used: minor 2nd., major 2nd., minor 3rd.\r\n"
                   "Accidentals: Any accidental\r\n"
                   "Descending intervals\r\n"});
    frmProgress* progress = openProgress("menu");
    ASSERT_NE(progress, nullptr);
    // The window still opens, but its snapshot marks the history as unavailable instead of showing
    // scores.
    EXPECT_FALSE(progress->Snapshot().available);
    // Scoring a run and opening the window must not repeat the start-up message.
    EXPECT_EQ(log.size(), 1) << "said once";
    startup.reset();
    // Even after a score was recorded and the program shut down, the file holds exactly the bytes
    // written above.
    EXPECT_EQ(bytes(historyFile()), garbage);
}

} // namespace
