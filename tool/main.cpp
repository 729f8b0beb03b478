#include "tool/ToolRunner.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Output that never reached its file (a full disk, a closed pipe) fails the run.
constexpr int kOutputFailed = 1;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int exitCode = 0;
    QString err;
    {
        QTextStream out(stdout);
        const ToolResult r = RunTool(QCoreApplication::arguments().mid(1), out);
        exitCode = r.exitCode;
        err = r.err;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err += QStringLiteral("aurilo-tool: cannot write the output: %1\n")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
        exitCode = kOutputFailed;
    }
    QTextStream(stderr) << err;
    return exitCode;
}
