/*
 * Dispatches the tool's subcommands by their first argument and turns each result into an exit
 * code, standard output and error text. Most subcommands build their whole output and are adapted
 * to write it to the stream. dump and generate write to the stream themselves. A help flag
 * anywhere after a known subcommand prints that subcommand's usage instead of running it.
 */
#include "tool/ToolRunner.h"

#include "store/PrintableText.h"

#include <QTextStream>

#include <functional>
#include <map>

namespace {

// Exit code when the work itself failed, as opposed to a usage error.
constexpr int kFailed = 1;
// Usage errors exit with 2, failed work with 1, and success with 0.
constexpr int kUsageError = 2;

using Command = std::function<ToolResult(const QStringList&, QTextStream&)>;

// A subcommand that makes its whole output at once.
Command whole(ToolResult (*run)(const QStringList&))
{
    // result.out is cleared once written, so it never repeats what the stream already holds.
    return [run](const QStringList& args, QTextStream& out) {
        ToolResult result = run(args);
        out << result.out;
        result.out.clear();
        return result;
    };
}

const std::map<QString, Command>& commands()
{
    // Built once on first use. Lookup is by exact, case-sensitive name.
    static const std::map<QString, Command> table{
        {QStringLiteral("text"), whole(RunTextCommand)},
        {QStringLiteral("interval"), whole(RunIntervalCommand)},
        {QStringLiteral("identify"), whole(RunIdentifyCommand)},
        {QStringLiteral("dump"), RunDumpCommand},
        {QStringLiteral("score"), whole(RunScoreCommand)},
        {QStringLiteral("chord"), whole(RunChordCommand)},
        {QStringLiteral("scale"), whole(RunScaleCommand)},
        {QStringLiteral("function"), whole(RunFunctionCommand)},
        {QStringLiteral("generate"), RunGenerateCommand},
        {QStringLiteral("compile-library"), whole(RunCompileLibraryCommand)},
        {QStringLiteral("history"), whole(RunHistoryCommand)},
    };
    return table;
}

bool isHelp(const QString& arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

ToolResult help(const QString& subcommand, QTextStream& out)
{
    out << ToolUsage(subcommand);
    return ToolResult{};
}

} // namespace

ToolResult ToolUsageError(const QString& message)
{
    // The message is escaped by PrintableText and prefixed with the tool name on its own line.
    return ToolResult{kUsageError, QString(),
                      QStringLiteral("aurilo-tool: ") + PrintableText::Escape(message) + u'\n'};
}

ToolResult ToolFailure(const QStringList& lines)
{
    QString err;
    for (const QString& line : lines)
        err += QStringLiteral("aurilo-tool: ") + PrintableText::Escape(line) + u'\n';
    return ToolResult{kFailed, QString(), err};
}

ToolResult ToolOk(const QString& json)
{
    return ToolResult{0, json + u'\n', QString()};
}

ToolResult RunTool(const QStringList& args)
{
    QString collected;
    QTextStream out(&collected);
    // The stream overload does the work, and whatever it wrote then replaces result.out.
    ToolResult result = RunTool(args, out);
    out.flush();
    result.out = collected;
    return result;
}

ToolResult RunTool(const QStringList& args, QTextStream& out)
{
    // With nothing to do, the usage goes where errors go, and the run counts as failed.
    if (args.isEmpty())
        return ToolResult{kUsageError, QString(), ToolUsage()};
    // "help X" or "--help X" shows X's usage when ToolUsage knows X, and the general usage
    // otherwise; e.g. "help nosuch" prints the general text.
    if (isHelp(args.first()) || args.first() == QLatin1String("help"))
        return args.size() > 1 && !ToolUsage(args[1]).isEmpty() ? help(args[1], out)
                                                                 : help(QString(), out);
    const auto it = commands().find(args.first());
    if (it == commands().end())
        return ToolUsageError(QStringLiteral("unknown subcommand: %1 (see aurilo-tool --help)")
                                  .arg(args.first()));
    // Help flags are checked only after the subcommand is found, so "bogus --help" is an
    // unknown-subcommand error.
    for (const QString& arg : args.mid(1)) {
        if (isHelp(arg))
            return help(args.first(), out);
    }
    return it->second(args.mid(1), out);
}
