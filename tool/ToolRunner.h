#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// What one run of aurilo-tool prints and returns.
struct ToolResult {
    int exitCode = 0;
    QString out;
    QString err;
};

// Runs one subcommand; args exclude the program name. Standard output is collected in out.
ToolResult RunTool(const QStringList& args);
// The same, writing standard output to `out` as it is made (out of the result stays empty),
// so a long dump or a million generated questions never sit in memory whole.
ToolResult RunTool(const QStringList& args, QTextStream& out);

// A usage error: one line on stderr, nothing on stdout, exit code 2. Bytes from files and
// arguments in the message are escaped.
ToolResult ToolUsageError(const QString& message);
// A failure of the work itself (a bad file, a full disk): each line escaped, exit code 1.
ToolResult ToolFailure(const QStringList& lines);
ToolResult ToolOk(const QString& json);

// The synopsis and options of every subcommand, or of one ("" for all); empty when unknown.
QString ToolUsage(const QString& subcommand = QString());

// Subcommands, one file each.
ToolResult RunTextCommand(const QStringList& args);
ToolResult RunIntervalCommand(const QStringList& args);
ToolResult RunIdentifyCommand(const QStringList& args);
ToolResult RunDumpCommand(const QStringList& args, QTextStream& out);
ToolResult RunScoreCommand(const QStringList& args);
ToolResult RunChordCommand(const QStringList& args);
ToolResult RunScaleCommand(const QStringList& args);
ToolResult RunFunctionCommand(const QStringList& args);
ToolResult RunGenerateCommand(const QStringList& args, QTextStream& out);
ToolResult RunCompileLibraryCommand(const QStringList& args);
ToolResult RunHistoryCommand(const QStringList& args);
