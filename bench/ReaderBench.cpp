// How `aurilo-tool` copes with large and hostile files: wall time and peak resident memory of
// one run over each file, made here with the archive writer. Run by hand:
//   build/bench/reader_bench
#include "score/CFormulas.h"
#include "store/CArchive.h"
#include "store/CExeOpts.h"
#include "store/CMIDIOpts.h"
#include "store/CWOpts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One tool run: wall-clock seconds, the child's peak resident size in KiB as rusage reports it,
// and the raw wait status, -1 until it has been waited for.
struct Run {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// One run of the tool with its output thrown away; the peak is the child's own.
Run runTool(const QStringList& args)
{
    // argv[0] is the tool's path. argv points into these byte arrays, so they must stay alive
    // until execv.
    QList<QByteArray> bytes{QByteArray(AURILO_TOOL)};
    for (const QString& arg : args)
        bytes << QFile::encodeName(arg);
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only standard output is thrown away. Standard error stays on the terminal.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Run run;
    rusage usage{};
    ::wait4(pid, &run.status, 0, &usage);
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakKiB = usage.ru_maxrss;
    return run;
}

void writeArchive(const QString& path, const char* identifier, qint16 version,
                  const std::function<void(CArchive&)>& fields)
{
    CArchive().Serialize(path, QLatin1String(identifier), version, fields);
}

// A profile of `records` exercise records with distinct keys and no options.
void profileFields(CArchive& a, int records, int windows, int formulas, int options)
{
    // Fields go in this order: four 16-bit zeros, the record count and the records, the formula
    // count with six 16-bit values per formula, the MIDI options, then the window count and one
    // place per window.
    for (int i = 0; i < 4; ++i)
        a.setArcInt(0);
    a.setArcLong(records);
    for (int i = 0; i < records; ++i) {
        CExeOpts record;
        // Keys 1, 2, 3 and so on keep the records distinct.
        record.setKey(QString::number(i + 1));
        for (int j = 0; j < options; ++j)
            record.AddLong(j);
        record.Serialize(a);
    }
    a.setArcLong(formulas);
    for (int i = 0; i < formulas; ++i)
        for (const qint16 v :
             {qint16(i % 30000 + 1), qint16(4), qint16(-1), qint16(10), qint16(0), qint16(2)})
            a.setArcInt(v);
    CMIDIOpts().Serialize(a);
    // The window count is written as qint16, which is why 32,767 is the largest case.
    a.setArcInt(qint16(windows));
    for (int i = 0; i < windows; ++i)
        CWOpts(QStringLiteral("W%1").arg(i)).Serialize(a);
}

struct Case {
    const char* what;
    std::function<void(const QString&)> make;
    QStringList args;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const auto file = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };
    const QList<Case> cases{
        {"profile, 80,000 records",
         [](const QString& p) {
             // The file path is the case's last argument. main builds the file there and then
             // reads its size.
             writeArchive(p, "AURUSERPROF", 1,
                          [](CArchive& a) { profileFields(a, 80000, 0, 0, 0); });
         },
         {"dump", file("records.u")}},
        {"profile, 32,767 window places",
         [](const QString& p) {
             writeArchive(p, "AURUSERPROF", 1,
                          [](CArchive& a) { profileFields(a, 0, 32767, 0, 0); });
         },
         {"dump", file("windows.u")}},
        {"profile, 400,000 formulas",
         [](const QString& p) {
             writeArchive(p, "AURUSERPROF", 1,
                          [](CArchive& a) { profileFields(a, 0, 0, 400000, 0); });
         },
         {"dump", file("formulas.u")}},
        {"profile, one record of 32,767 options",
         [](const QString& p) {
             writeArchive(p, "AURUSERPROF", 1,
                          [](CArchive& a) { profileFields(a, 1, 0, 0, 32767); });
         },
         {"dump", file("options.u")}},
        {"sequence, one step of 2,000,000 events (12 MB)",
         [](const QString& p) {
             writeArchive(p, "SEQ1.0", 1, [](CArchive& a) {
                 // One step holding 2,000,000 events, then the value 100, then three 16-bit values
                 // per event.
                 a.setArcLong(1);
                 a.setArcLong(2000000);
                 a.setArcInt(100);
                 for (int i = 0; i < 2000000; ++i) {
                     a.setArcInt(3);
                     a.setArcInt(-1);
                     a.setArcInt(qint16(i % 128));
                 }
             });
         },
         {"dump", file("events.seq")}},
        {"sequence, 1,000,000 steps of one event (12 MB)",
         [](const QString& p) {
             writeArchive(p, "SEQ1.0", 1, [](CArchive& a) {
                 // 1,000,000 steps, each with an event count of 1, the value 100 and one
                 // three-value event.
                 a.setArcLong(1000000);
                 for (int i = 0; i < 1000000; ++i) {
                     a.setArcLong(1);
                     a.setArcInt(100);
                     a.setArcInt(3);
                     a.setArcInt(-1);
                     a.setArcInt(qint16(i % 128));
                 }
             });
         },
         {"dump", file("steps.seq")}},
        {"library, 1,000,000 empty packs (10 MB)",
         [](const QString& p) {
             writeArchive(p, "SEQLIB1.0", 1, [](CArchive& a) {
                 // Eight empty strings and five zero longs come before the count of 1,000,000
                 // packs, each written as a long, an int and a long, all zero.
                 for (int i = 0; i < 8; ++i)
                     a.setArcString(QString());
                 for (int i = 0; i < 5; ++i)
                     a.setArcLong(0);
                 a.setArcLong(1000000);
                 for (int i = 0; i < 1000000; ++i) {
                     a.setArcLong(0);
                     a.setArcInt(0);
                     a.setArcLong(0);
                 }
             });
         },
         {"dump", file("empty.slb")}},
        {"generate interval --count 1000000",
         {},
         {"generate", "interval", "--count", "1000000", "--seed", "1"}},
    };
    QTextStream out(stdout);
    // The results are printed as a Markdown table, one row per case.
    out << "| what | file size | time | peak resident |\n|---|---|---|---|\n";
    for (const Case& c : cases) {
        qint64 size = 0;
        if (c.make) {
            // Only cases with a make function have a file, and its path is the last argument.
            c.make(c.args.last());
            size = QFileInfo(c.args.last()).size();
        }
        const Run run = runTool(c.args);
        // The size is shown in whole KiB, rounded down, and a size of 0 prints a dash.
        out << "| " << c.what << " | " << (size ? QString::number(size / 1024) + " KiB" : "-")
            << " | " << QString::number(run.seconds, 'f', 2) << " s | " << run.peakKiB / 1024
            << " MiB" << (WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 ? "" : " (FAILED)")
            << " |\n";
        // Each row is flushed at once so it appears as soon as its run ends.
        out.flush();
    }
    return 0;
}
