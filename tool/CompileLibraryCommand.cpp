#include "base/CError.h"
#include "exercises/progressions/LibraryCompiler.h"
#include "tool/JsonOut.h"
#include "tool/ToolRunner.h"

namespace {

// Exit code when the library could not be made: the source is wrong or a file failed.
constexpr int kCompileFailed = 1;

ToolResult failed(const QStringList& lines)
{
    QString err;
    for (const QString& line : lines)
        err += QStringLiteral("aurilo-tool: ") + line + u'\n';
    return ToolResult{kCompileFailed, QString(), err};
}

QString summaryJson(const CSeqLib& lib, const QString& out)
{
    const auto flag = [](const char* key, bool value) {
        return QStringLiteral(",\"%1\":%2").arg(QLatin1String(key), JsonBool(value));
    };
    return QStringLiteral("{\"file\":%1,\"Name\":%2,\"Count\":%3")
               .arg(JsonString(out), JsonString(lib.Name()))
               .arg(lib.Count()) +
           flag("Use7ths", lib.Use7ths()) + flag("UseSecDom", lib.UseSecDom()) +
           flag("UseSecDim", lib.UseSecDim()) + flag("Use6ths", lib.Use6ths()) +
           flag("UseInversions", lib.UseInversions()) + u'}';
}

} // namespace

// compile-library SOURCE OUT.slb -> writes the library and prints its name, pack count and
// flags; every error of the source is one line "SOURCE:LINE: message", exit code 1.
ToolResult RunCompileLibraryCommand(const QStringList& args)
{
    if (args.size() != 2)
        return ToolUsageError(QStringLiteral("usage: compile-library SOURCE OUT.slb"));
    const QString& source = args[0];
    const QString& out = args[1];
    const LibraryCompiler::Result result = LibraryCompiler::CompileFile(source);
    if (!result.errors.isEmpty()) {
        QStringList lines;
        for (const LibraryCompiler::Error& e : result.errors)
            lines << (e.line > 0
                          ? QStringLiteral("%1:%2: %3").arg(source).arg(e.line).arg(e.message)
                          : QStringLiteral("%1: %2").arg(source, e.message));
        return failed(lines);
    }
    try {
        result.library->SaveFile(out);
    } catch (const CError& error) {
        return failed({QStringLiteral("%1: error 0x%2: %3")
                           .arg(out)
                           .arg(quint32(error.number()), 8, 16, QLatin1Char('0'))
                           .arg(error.description())});
    }
    return ToolOk(summaryJson(*result.library, out));
}
