#include "tool/ToolRunner.h"

#include <functional>
#include <map>

ToolResult ToolUsageError(const QString& message)
{
    return ToolResult{2, QString(), QStringLiteral("aurilo-tool: ") + message + u'\n'};
}

ToolResult ToolOk(const QString& json)
{
    return ToolResult{0, json + u'\n', QString()};
}

ToolResult RunTool(const QStringList& args)
{
    static const std::map<QString, std::function<ToolResult(const QStringList&)>> commands{
        {QStringLiteral("text"), RunTextCommand},
        {QStringLiteral("interval"), RunIntervalCommand},
        {QStringLiteral("identify"), RunIdentifyCommand},
        {QStringLiteral("dump"), RunDumpCommand},
        {QStringLiteral("score"), RunScoreCommand},
        {QStringLiteral("chord"), RunChordCommand},
        {QStringLiteral("scale"), RunScaleCommand},
        {QStringLiteral("generate"), RunGenerateCommand},
        {QStringLiteral("compile-library"), RunCompileLibraryCommand},
    };
    if (args.isEmpty())
        return ToolUsageError(QStringLiteral("missing subcommand"));
    const auto it = commands.find(args.first());
    if (it == commands.end())
        return ToolUsageError(QStringLiteral("unknown subcommand: ") + args.first());
    return it->second(args.mid(1));
}
