// Time from the start of main to the main window shown and first painted, with the real start-up over a fresh
// program folder whose options are already configured (no wizard), and the memory the process
// holds then and once the soundfont is in. The built-in synthesizer loads its soundfont in the
// background as in the program; it renders offline here, since a build machine has no audio
// output. Run by hand: build/bench/startup_bench
#include "app/Startup.h"
#include "app/frmMain.h"
#include "midi/IMidiPlatform.h"
#include "midi/backends/CFluidSynthPlatform.h"
#include "midi/backends/CMidiPlatformMux.h"
#include "midi/backends/CRtMidiPlatform.h"
#include "store/AppPaths.h"
#include "store/CAurSys.h"
#include "store/CPrgOpts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// A field of /proc/self/status in MiB: VmRSS now, VmHWM the peak.
double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// When a main window first painted, in ms of clock.
struct FirstPaint : QObject {
    explicit FirstPaint(const QElapsedTimer& c) : clock(c) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (atMs < 0 && event->type() == QEvent::Paint && qobject_cast<frmMain*>(watched))
            atMs = clock.elapsed();
        return false;
    }
    const QElapsedTimer& clock;
    qint64 atMs = -1;
};

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);

    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    AppPaths::setWritableFolder(folder.path());
    CPrgOpts options;
    options.setLang(0);
    options.Save(AppPaths::DefaultOptionsFile());

    auto synth = std::make_shared<CFluidSynthPlatform>(CFluidSynthPlatform::Audio::Offline);
    IMidiPlatform::install(
        std::make_shared<CMidiPlatformMux>(synth, std::make_shared<CRtMidiPlatform>()));
    FirstPaint firstPaint(clock);
    app.installEventFilter(&firstPaint);
    CStartup startup;
    if (!startup.Main()) {
        std::printf("start-up ended early\n");
        return 1;
    }
    const qint64 shownMs = clock.elapsed();
    const bool visible = startup.MainWindow() && startup.MainWindow()->isVisible();
    const double shownRss = statusMiB("VmRSS:");
    QTimer::singleShot(0, [&] {
        std::printf("main window %s, first painted at %lld ms, devices open at %lld ms; first "
                    "event loop turn at %lld ms\n",
                    visible ? "shown" : "NOT shown", static_cast<long long>(firstPaint.atMs),
                    static_cast<long long>(shownMs), static_cast<long long>(clock.elapsed()));
        std::printf("resident memory with the main window shown: %.1f MiB\n", shownRss);
        const bool loaded =
            synth->synth().loaded().wait_for(std::chrono::seconds(30)) == std::future_status::ready &&
            synth->synth().loaded().get();
        std::printf("soundfont %s at %lld ms; resident %.1f MiB, peak %.1f MiB\n",
                    loaded ? "in" : "NOT in", static_cast<long long>(clock.elapsed()),
                    statusMiB("VmRSS:"), statusMiB("VmHWM:"));
        QApplication::exit(0);
    });
    return QApplication::exec();
}
