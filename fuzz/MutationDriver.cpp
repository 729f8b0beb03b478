// A fuzzing driver that needs no special compiler: mutates the seed corpus of each kind and
// runs every input through the same entry point the libFuzzer targets use. The test suite
// runs it briefly; see the README for long runs.
#include "fuzz/FuzzSeeds.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The input being run, written out if the process dies on it.
QByteArray g_current;
// A fixed char array, set for each kind before any run, so the signal handler can pass it straight
// to open without building a string.
char g_crashFile[256] = "fuzz-crash.bin";

// On a fatal signal, writes the input being run to g_crashFile. It then restores the default
// action and raises the signal again, so the process still dies by that signal. A failed open or
// write is ignored.
extern "C" void saveCurrentInput(int signal)
{
    const int fd = ::open(g_crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ssize_t ignored = ::write(fd, g_current.constData(), size_t(g_current.size()));
        (void)ignored;
        ::close(fd);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool run(FuzzTarget::Kind kind, const QByteArray& input)
{
    // Stored before the run, so the handler writes the very input that killed the process.
    g_current = input;
    return FuzzTarget::RunOne(kind, input);
}

int usage()
{
    QTextStream(stderr)
        << "usage: aurilo-fuzz KIND|all [--runs N] [--seed S] [--regressions DIR]\n"
           "kinds: system options profile names sequence library analysis source any\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The first argument chooses the kinds; the rest are option-and-value pairs.
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return usage();
    QList<FuzzTarget::Kind> kinds;
    if (args.first() == QLatin1String("all"))
        kinds = FuzzTarget::AllKinds();
    else if (const auto kind = FuzzTarget::KindNamed(args.first()))
        kinds << *kind;
    else
        return usage();
    qint64 runs = 1000;
    quint64 seed = 1;
    QString regressions;
    // Options are read in pairs after the kind; an unknown option prints the usage text and
    // returns 2.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toULongLong();
        else if (args[i] == QLatin1String("--regressions"))
            regressions = args[i + 1];
        else
            return usage();
    }
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, saveCurrentInput);

    QTextStream out(stdout);
    for (const FuzzTarget::Kind kind : kinds) {
        const char* name = FuzzTarget::Name(kind);
        // One crash file per kind, for example fuzz-crash-profile.bin, so a run over all kinds
        // keeps the input of the kind that failed.
        std::snprintf(g_crashFile, sizeof g_crashFile, "fuzz-crash-%s.bin", name);
        QElapsedTimer timer;
        timer.start();
        qint64 replayed = 0;
        // Regression files are replayed first, from DIR/<kind name> in name order. Without
        // --regressions, or without that subfolder, nothing is replayed.
        const QDir folder(QDir(regressions).filePath(QLatin1String(name)));
        if (!regressions.isEmpty() && folder.exists()) {
            for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
                QFile f(folder.filePath(file));
                if (f.open(QIODevice::ReadOnly)) {
                    run(kind, f.readAll());
                    ++replayed;
                }
            }
        }
        const QList<QByteArray> seeds = FuzzSeeds::Seeds(kind);
        for (const QByteArray& input : seeds)
            run(kind, input);
        // Each kind gets a new Mutator built from the same seed number, so reruns produce the same
        // mutated inputs.
        Mutator mutator(seed, seeds);
        qint64 accepted = 0;
        // A broken promise aborts inside run, so reaching the summary line means no finding. The
        // accepted count is the number of inputs the tool read or compiled.
        for (qint64 i = 0; i < runs; ++i)
            accepted += run(kind, mutator.Next()) ? 1 : 0;
        out << name << ": " << replayed << " regression files, " << seeds.size() << " seeds, "
            << runs << " mutated inputs (" << accepted << " accepted), no finding, "
            << timer.elapsed() << " ms\n";
        out.flush();
    }
    return 0;
}
