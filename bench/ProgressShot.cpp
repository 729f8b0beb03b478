// A picture of the progress window over a few weeks of generated history, for the
// documentation: run under an X server (docs/screenshots.sh) it grabs the window from
// the screen. Usage: progress_shot en|es OUT.png
#include "history/CHistoryService.h"
#include "history/CHistoryStore.h"
#include "history/frmProgress.h"
#include "text/InterfaceLanguage.h"
#include "theory/CChord.h"
#include "theory/CInterval.h"
#include "text/TextTable.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {

struct Practice {
    qint32 type;
    bool chords;
    int items[4];
};

// Interval construction, melodic interval ear training and chord identification, each over
// four interval or chord types, named in the run's language as the exercises name them.
const Practice kPractice[] = {
    {1, false, {4, 6, 9, 12}},
    {3, false, {3, 5, 8, 11}},
    {12, true, {1, 2, 3, 4}},
};

QString itemName(const Practice& p, int item)
{
    return p.chords ? CChord::TypeName(p.items[item]) : CInterval().Name(p.items[item]);
}

// Six weeks to 11 December 2026, most days, marks rising with some noise.
void generate(const QString& file)
{
    CHistoryStore store(file);
    quint32 noise = 12345;
    const auto next = [&noise](int range) {
        noise = noise * 1103515245u + 12345u;
        return int((noise >> 16) % quint32(range));
    };
    const QDate first(2026, 10, 31);
    for (QDate day = first; day <= QDate(2026, 12, 11); day = day.addDays(1)) {
        if (next(7) < 2)
            continue;
        const int progress = int(first.daysTo(day));
        for (int session = 0; session < 1 + next(3); ++session) {
            const Practice& p = kPractice[next(3)];
            HistoryScore score;
            score.testType = p.type;
            score.level = QStringLiteral("Clef: Treble\r\n");
            score.questions = 10 + next(15);
            score.hits = std::min(score.questions, score.questions / 2 + progress / 6 + next(5));
            score.errors = score.questions - score.hits;
            score.repeats = p.type == 3 ? next(4) : -1;
            score.duration = 180 + next(600);
            score.started = QDateTime(day, QTime(17 + session, next(60)));
            score.mark = std::clamp(35 + progress + next(25) - 8, 0, 100);
            QList<ItemReport> items;
            for (int q = 0; q < score.questions; ++q) {
                const int item = next(4);
                const int roll = next(10);
                // The later items of each list are the harder ones.
                const ItemOutcome outcome = roll < 7 - item       ? ItemOutcome::RightFirstTime
                                            : roll < 9 - item / 2 ? ItemOutcome::Missed
                                                                  : ItemOutcome::Told;
                items.append({itemName(p, item), outcome, next(5) == 0 ? 1 : 0});
            }
            store.Append(score, items);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const int lang = QByteArray(argv[1]) == "es" ? Lang::Spanish : Lang::English;
    SetLangSource([lang] { return lang; });
    ApplyInterfaceLanguage(lang);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.history.sqlite"));
    generate(file);

    CHistoryService history(file);
    frmProgress window;
    window.setHistory(&history);
    window.resize(980, 760);
    window.move(0, 0);
    window.show();
    QObject::connect(&window, &frmProgress::Shown, &app, [&] {
        if (window.Snapshot().scores.isEmpty())
            return;
        // A moment for the window manager-less server to map and paint the window.
        QTimer::singleShot(500, &app, [&] {
            const QPixmap shot = window.screen()->grabWindow(window.winId());
            app.exit(shot.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1);
        });
    });
    window.Refresh();
    return app.exec();
}
