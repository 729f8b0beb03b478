// The practice history at scale: appending 10,000 scores one transaction each, as the program
// does, then reading one exercise type and drawing its progress charts.
// Run: QT_QPA_PLATFORM=offscreen build/bench/history_bench [SCORES]
#include "history/CHistoryStore.h"
#include "history/CProgressModel.h"
#include "history/frmProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The scores cycle through these four exercise types, and the reads below use the second, 3.
constexpr int kTypes[] = {1, 3, 7, 11};
constexpr int kRuns = 7;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper middle value. With kRuns 7 it is the fourth smallest.
    return values[values.size() / 2];
}

double ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A count below 1, or an argument that is not a number (atoi gives 0), becomes 1.
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.history.sqlite"));

    // Four exercises a day, two years of practice at this rate.
    QElapsedTimer timer;
    {
        // The store lives in its own scope, so it is closed before the runs reopen the file. The
        // timer is read only after the scope ends, so closing counts in the append time.
        CHistoryStore store(file);
        const QDateTime start(QDate(2025, 1, 6), QTime(17, 0));
        const QList<ItemReport> items = {{QStringLiteral("Major 3rd"), ItemOutcome::Missed, 0},
                                         {QStringLiteral("Minor 6th"), ItemOutcome::RightFirstTime, 1}};
        timer.start();
        for (int i = 0; i < count; ++i) {
            HistoryScore score;
            score.testType = kTypes[i % 4];
            score.level = QStringLiteral("Clef: Treble\r\nIntervals used: 2nd, 3rd, 5th\r\n");
            score.questions = 20;
            // Hits run from 10 to 20, and errors make up the rest of the 20 questions.
            score.hits = 10 + i % 11;
            score.errors = 20 - score.hits;
            score.duration = 300 + i % 240;
            // Four scores a day, 15 minutes apart: i 5 falls on the second day at 17:15.
            score.started = start.addSecs(qint64(i / 4) * 86400 + (i % 4) * 900);
            // (i * 7) % 61 ranges over 0 to 60, so marks run from 40 to 100.
            score.mark = 40 + (i * 7) % 61;
            if (!store.Append(score, items)) {
                std::fprintf(stderr, "append failed: %s\n", qPrintable(store.ErrorText()));
                return 1;
            }
        }
    }
    const double appendMs = ms(timer);
    std::printf("append %d scores, one transaction each: %.0f ms (%.2f ms each)\n", count, appendMs,
                appendMs / count);

    QList<double> read, model, chart, paint;
    frmProgress window;
    window.resize(1000, 720);
    window.show();
    qsizetype points = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Each run opens the file anew, but the timer starts after Open, so opening is not counted
        // in the read time.
        CHistoryStore store(file);
        store.Open();
        timer.start();
        HistorySnapshot snapshot;
        snapshot.available = true;
        snapshot.testTypes = store.TestTypes();
        snapshot.scores = store.Scores(kTypes[1]);
        snapshot.weakest = store.WeakestItems(kTypes[1], CHistoryService::kWeakestItems);
        read << ms(timer);
        timer.start();
        // A separate model, thrown away after, times computing the marks on their own, apart from
        // the window's charts.
        CProgressModel probe;
        probe.setScores(snapshot.scores);
        model << ms(timer);
        timer.start();
        window.ShowSnapshot(snapshot);
        chart << ms(timer);
        timer.start();
        // Grabbing renders the window into a pixmap, which makes it paint, so this measures the
        // paint.
        window.grab();
        paint << ms(timer);
        // The count printed below is taken from the last run.
        points = window.Model().Marks().size();
    }
    std::printf("one type (%lld scores), median of %d runs:\n", qlonglong(points), kRuns);
    std::printf("  read from the file: %.1f ms\n", median(read));
    std::printf("  marks, average and weeks: %.2f ms\n", median(model));
    std::printf("  charts and table built: %.1f ms\n", median(chart));
    std::printf("  window painted: %.1f ms\n", median(paint));
    std::printf("  chart total (model, charts, paint): %.1f ms\n",
                median(model) + median(chart) + median(paint));
    return 0;
}
