// Time from the start of main to the main window shown, with the real start-up over a fresh
// program folder whose options are already configured (no wizard). The built-in synthesizer
// loads its soundfont in the background as in the program; it renders offline here, since a
// build machine has no audio output. Run by hand: build/bench/startup_bench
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
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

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

    IMidiPlatform::install(std::make_shared<CMidiPlatformMux>(
        std::make_shared<CFluidSynthPlatform>(CFluidSynthPlatform::Audio::Offline),
        std::make_shared<CRtMidiPlatform>()));
    CStartup startup;
    if (!startup.Main()) {
        std::printf("start-up ended early\n");
        return 1;
    }
    const qint64 shownMs = clock.elapsed();
    const bool visible = startup.MainWindow() && startup.MainWindow()->isVisible();
    QTimer::singleShot(0, [&] {
        std::printf("main window %s after %lld ms; first event loop turn at %lld ms\n",
                    visible ? "shown" : "NOT shown", static_cast<long long>(shownMs),
                    static_cast<long long>(clock.elapsed()));
        QApplication::exit(0);
    });
    return QApplication::exec();
}
