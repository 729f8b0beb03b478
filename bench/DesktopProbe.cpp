// One start of the program on an X server, watched from outside as a user would see it:
// launch to the main window mapped, launch to its first painted pixels, then resident memory
// 5 s after the window and the processor time and wake-ups of all its threads over the 10 s
// that follow. The program runs from a fresh folder with its options already set (no wizard).
// Prints one line of numbers: mapped_ms painted_ms rss_mib shared_mib cpu_ms wakeups threads
// (shared_mib: the part of the resident memory that is shared memory, such as a JACK server's).
// Used by bench/desktop_bench.sh: build/bench/desktop_probe build/app/aurilo
#include "store/AppPaths.h"
#include "store/CPrgOpts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <sys/wait.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor nanoseconds and context switches (each one a sleep, so a wake-up) of every
// thread of the process now.
struct Usage {
    double cpuMs = 0;
    long long switches = 0;
    int threads = 0;
};

Usage usageOf(pid_t pid)
{
    Usage usage;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile sched(tasks.filePath(tid + QStringLiteral("/schedstat")));
        if (sched.open(QIODevice::ReadOnly))
            usage.cpuMs += sched.readAll().split(' ').value(0).toDouble() / 1e6;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ++usage.threads;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.contains("ctxt_switches:"))
                usage.switches += line.split(':').value(1).trimmed().toLongLong();
    }
    return usage;
}

double statusMiB(pid_t pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

bool hasAtom(Display* display, Window window, const char* property, const char* value)
{
    const Atom wanted = XInternAtom(display, value, False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 32, False,
                           XA_ATOM, &type, &format, &count, &after, &data) != Success ||
        !data)
        return false;
    bool found = false;
    for (unsigned long i = 0; i < count; ++i)
        found = found || reinterpret_cast<Atom*>(data)[i] == wanted;
    XFree(data);
    return found;
}

// A window never painted shows one colour; a painted menu bar does not. Read from the screen,
// which also works for a window reaching past its edge.
bool painted(Display* display, const XWindowAttributes& window)
{
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int left = std::max(0, window.x);
    const int width = std::min(screenWidth, window.x + window.width) - left;
    for (int y : {8, 12, 30}) {
        XImage* row = XGetImage(display, DefaultRootWindow(display), left, window.y + y,
                                unsigned(width), 1, AllPlanes, ZPixmap);
        if (!row)
            continue;
        const unsigned long first = XGetPixel(row, 0, 0);
        bool varied = false;
        for (int x = 1; x < width && !varied; ++x)
            varied = XGetPixel(row, x, 0) != first;
        XDestroyImage(row);
        if (varied)
            return true;
    }
    return false;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_probe <program>\n");
        return 2;
    }
    QTemporaryDir folder;
    const QFileInfo program(QString::fromLocal8Bit(argv[1]));
    const QString copy = QDir(folder.path()).filePath(program.fileName());
    QFile::copy(program.absoluteFilePath(), copy);
    QFile::link(program.dir().filePath(QStringLiteral("help")),
                QDir(folder.path()).filePath(QStringLiteral("help")));
    AppPaths::setWritableFolder(folder.path());
    CPrgOpts options;
    options.setLang(0);
    options.Save(AppPaths::DefaultOptionsFile());

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const QByteArray path = QFile::encodeName(copy);
    const Clock::time_point launch = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }

    Window main = 0;
    XWindowAttributes place{};
    double mappedMs = -1;
    while (!main && msSince(launch) < 20000) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        mappedMs = msSince(launch);
        const Window window = event.xmap.window;
        if (!hasAtom(display, window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"))
            continue;
        XGetWindowAttributes(display, window, &place);
        main = window;
    }
    double paintedMs = -1;
    while (main && msSince(launch) < 20000) {
        if (painted(display, place)) {
            paintedMs = msSince(launch);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }

    const auto at = [&](double ms) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(
            std::max(0.0, ms - msSince(launch))));
    };
    at(mappedMs + 5000);
    const double rss = statusMiB(pid, "VmRSS:");
    const double shared = statusMiB(pid, "RssShmem:");
    // Where the memory lies, to stderr, when AURILO_PROBE_SMAPS is set: the resident KiB of each
    // mapping of at least that many KiB (1024 if it is not a number).
    if (qEnvironmentVariableIsSet("AURILO_PROBE_SMAPS")) {
        bool number = false;
        const long long least = qEnvironmentVariableIntValue("AURILO_PROBE_SMAPS", &number);
        QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
        if (smaps.open(QIODevice::ReadOnly)) {
            QMap<QByteArray, long long> kib;
            QByteArray name;
            for (const QByteArray& line : smaps.readAll().split('\n')) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                if (fields.size() >= 5 && fields[0].contains('-'))
                    name = fields.size() >= 6 ? fields[5] : QByteArray("[anonymous]");
                else if (line.startsWith("Rss:"))
                    kib[name] += fields.value(1).toLongLong();
            }
            for (auto it = kib.begin(); it != kib.end(); ++it)
                if (it.value() >= (number ? least : 1024))
                    std::fprintf(stderr, "%8lld KiB %s\n", it.value(), it.key().constData());
        }
    }
    const Usage before = usageOf(pid);
    at(mappedMs + 15000);
    const Usage after = usageOf(pid);

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.0f %.0f %.1f %.1f %.0f %lld %d\n", main ? mappedMs : -1.0, paintedMs, rss,
                shared, after.cpuMs - before.cpuMs, after.switches - before.switches,
                after.threads);
    return main && paintedMs >= 0 ? 0 : 1;
}
