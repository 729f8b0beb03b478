#include "tool/ToolRunner.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ToolResult r = RunTool(QCoreApplication::arguments().mid(1));
    QTextStream(stdout) << r.out;
    QTextStream(stderr) << r.err;
    return r.exitCode;
}
