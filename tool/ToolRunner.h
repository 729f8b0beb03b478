#pragma once

#include <QString>
#include <QStringList>

// What one run of aurilo-tool prints and returns.
struct ToolResult {
    int exitCode = 0;
    QString out;
    QString err;
};

// Runs one subcommand; args exclude the program name.
ToolResult RunTool(const QStringList& args);

// A usage error: one line on stderr, nothing on stdout, exit code 2.
ToolResult ToolUsageError(const QString& message);
ToolResult ToolOk(const QString& json);

// Subcommands, one file each.
ToolResult RunTextCommand(const QStringList& args);
ToolResult RunIntervalCommand(const QStringList& args);
ToolResult RunIdentifyCommand(const QStringList& args);
ToolResult RunDumpCommand(const QStringList& args);
ToolResult RunScoreCommand(const QStringList& args);
ToolResult RunChordCommand(const QStringList& args);
ToolResult RunScaleCommand(const QStringList& args);
ToolResult RunGenerateCommand(const QStringList& args);
ToolResult RunCompileLibraryCommand(const QStringList& args);
