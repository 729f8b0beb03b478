#include "base/CError.h"
#include "exercises/progressions/LibraryCompiler.h"
#include "tool/JsonOut.h"
#include "tool/ToolFiles.h"
#include "tool/ToolRunner.h"

#include <QStringDecoder>

namespace {

// Far above any real library source; keeps the compiler's memory bounded.
constexpr qint64 kMaxSourceBytes = 16 * 1024 * 1024;

QString summaryJson(const CSeqLib& lib, const QString& out)
{
    const auto flag = [](const char* key, bool value) {
        return QStringLiteral(",\"%1\":%2").arg(QLatin1String(key), JsonBool(value));
    };
    // One multi-argument call: a "%2" inside the library's name is never taken for a place.
    return QStringLiteral("{\"file\":%1,\"Name\":%2,\"Count\":%3")
               .arg(JsonString(out), JsonString(lib.Name()), QString::number(lib.Count())) +
           flag("Use7ths", lib.Use7ths()) + flag("UseSecDom", lib.UseSecDom()) +
           flag("UseSecDim", lib.UseSecDim()) + flag("Use6ths", lib.Use6ths()) +
           flag("UseInversions", lib.UseInversions()) + u'}';
}

// The line of the first byte that is not UTF-8, or 0 when every byte is.
int firstNonUtf8Line(const QByteArray& bytes)
{
    qsizetype start = 0;
    int line = 1;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Stateless, so a sequence cut at the end of the line counts as an error too.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(bytes).sliced(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
        ++line;
    }
    return 0;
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
    const ToolFiles::Contents contents = ToolFiles::ReadRegularFile(source, kMaxSourceBytes);
    if (!contents.error.isEmpty())
        return ToolFailure({QStringLiteral("%1: %2").arg(source, contents.error)});
    if (const int line = firstNonUtf8Line(contents.bytes))
        return ToolFailure(
            {QStringLiteral("%1:%2: the file is not UTF-8").arg(source, QString::number(line))});
    const LibraryCompiler::Result result =
        LibraryCompiler::CompileSource(QString::fromUtf8(contents.bytes));
    if (!result.errors.isEmpty()) {
        QStringList lines;
        for (const LibraryCompiler::Error& e : result.errors)
            lines << (e.line > 0
                          ? QStringLiteral("%1:%2: %3")
                                .arg(source, QString::number(e.line), e.message)
                          : QStringLiteral("%1: %2").arg(source, e.message));
        return ToolFailure(lines);
    }
    try {
        result.library->SaveFile(out);
    } catch (const CError& error) {
        return ToolFailure({QStringLiteral("%1: error 0x%2: %3")
                                .arg(out,
                                     QStringLiteral("%1").arg(quint32(error.number()), 8, 16,
                                                              QLatin1Char('0')),
                                     error.description())});
    }
    return ToolOk(summaryJson(*result.library, out));
}
