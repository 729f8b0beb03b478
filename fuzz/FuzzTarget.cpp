/*
 * Runs one fuzz input through the command-line tool and checks what the tool promises about its
 * output. RunOne writes the input into a scratch folder shared by the whole run, prefixed with a
 * header built from kKinds for archive kinds. It then calls dump on that file, or, for source
 * text, compile-library followed by dump of the compiled library. Each ToolResult goes through
 * checkMessages, then checkJson on success or checkFailure on failure. A broken promise prints the
 * result and aborts, so the fuzzer records a crash.
 */
#include "fuzz/FuzzTarget.h"

#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CSeqLib.h"
#include "midi/sequence/CSequence.h"
#include "store/CAurSys.h"
#include "store/CDevPrgNames.h"
#include "store/CPrgOpts.h"
#include "store/CUserProf.h"
#include "tool/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace FuzzTarget {

namespace {

// Ties each kind to its command-line name and to the identifier and version that go into its
// archive header. Source and Any have a null identifier, which makes Header return an empty array.
struct KindInfo {
    Kind kind;
    const char* name;
    const char* identifier;
    qint16 version;
};

const KindInfo kKinds[] = {
    {Kind::System, "system", CAurSys::kIdentifier, CAurSys::kVersion},
    {Kind::Options, "options", CPrgOpts::kIdentifier, CPrgOpts::kVersion},
    {Kind::Profile, "profile", CUserProf::kIdentifier, CUserProf::kVersion},
    {Kind::InstrumentNames, "names", CDevPrgNames::kIdentifier, CDevPrgNames::kVersion},
    {Kind::Sequence, "sequence", CSequence::kIdentifier, CSequence::kVersion},
    {Kind::Library, "library", CSeqLib::kIdentifier, CSeqLib::kVersion},
    {Kind::Analysis, "analysis", CAnalysis::kIdentifier, CAnalysis::kVersion},
    {Kind::Source, "source", nullptr, 0},
    {Kind::Any, "any", nullptr, 0},
};

// Linear search of kKinds; a kind missing from the table aborts instead of returning a reference
// to nothing.
const KindInfo& info(Kind kind)
{
    for (const KindInfo& k : kKinds)
        if (k.kind == kind)
            return k;
    std::abort();
}

// Prints at most 2000 characters of each stream so a huge output stays readable, then aborts. The
// abort is what the fuzzer and the driver's signal handler take as a finding.
[[noreturn]] void broken(const char* promise, const ToolResult& r)
{
    std::fprintf(stderr, "fuzz: broken promise: %s\nexit %d\nstdout: %s\nstderr: %s\n", promise,
                 r.exitCode, r.out.left(2000).toLocal8Bit().constData(),
                 r.err.left(2000).toLocal8Bit().constData());
    std::abort();
}

// Counts C0 controls below 0x20 (tab and newline included) and the range 0x7F..0x9F as control
// characters. Callers therefore split lines or strip the line end before calling it.
bool hasControl(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return true;
    return false;
}

// Every stderr line starts with the tool's name, holds no control character and ends the line.
void checkMessages(const ToolResult& r)
{
    // The split below uses SkipEmptyParts, which hides a missing final newline, so that newline is
    // checked here first. Blank lines pass because the split drops them.
    if (!r.err.isEmpty() && !r.err.endsWith(u'\n'))
        broken("a message ends its line", r);
    for (const QString& line : r.err.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("aurilo-tool: ")) || hasControl(line))
            broken("a message is one escaped line", r);
    }
}

QJsonObject checkJson(const ToolResult& r)
{
    // Requires exactly one newline, at the very end. For example "{}\n" passes, while "{}" or
    // "{}\n\n" breaks the promise. Only the text before that newline is scanned for control
    // characters.
    if (!r.out.endsWith(u'\n') || r.out.count(u'\n') != 1 || hasControl(r.out.chopped(1)))
        broken("the output is one line without control characters", r);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        broken("the output is one JSON object", r);
    return doc.object();
}

void checkFailure(const ToolResult& r)
{
    if (!r.out.isEmpty())
        broken("a failure prints nothing on stdout", r);
    // Requires at least one full line on stderr; checkMessages has already required each line to
    // carry the tool prefix.
    if (r.err.count(u'\n') < 1)
        broken("a failure says why", r);
}

// Files are written where writing is cheapest; one folder for the whole run.
const QTemporaryDir& workFolder()
{
    // Static, so it is made once on first use and removed on normal exit. /dev/shm, a
    // memory-backed folder on Linux, is used when it exists. Each input reuses the same file names
    // inside it and overwrites the previous one.
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/aurilo-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/aurilo-fuzz-XXXXXX"));
    return dir;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write aborts, because running the tool on a partial file would test a different
    // input from the one saved after a crash.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// identifier: the kind the file must be shown as; null when any kind will do.
bool runDump(const QString& file, const char* identifier)
{
    // Messages are checked before the exit code, so both failing and accepted runs must keep the
    // stderr format.
    const ToolResult r = RunTool({QStringLiteral("dump"), file});
    checkMessages(r);
    if (r.exitCode != 0) {
        checkFailure(r);
        return false;
    }
    // An accepted file may print one warning line, but not more.
    if (r.err.count(u'\n') > 1)
        broken("a read file warns at most once", r);
    const QString shown = checkJson(r).value(QLatin1String("identifier")).toString();
    // With an identifier, the dump must report exactly that identifier; for Any (null) it must
    // report some non-empty identifier.
    if (identifier != nullptr ? shown != QLatin1String(identifier) : shown.isEmpty())
        broken("the dump names the file's kind", r);
    return true;
}

bool runCompile(const QByteArray& input)
{
    const QString source = workFolder().filePath(QStringLiteral("input.txt"));
    const QString library = workFolder().filePath(QStringLiteral("output.slb"));
    // Removes the previous run's library first; otherwise the leftover file would make a failed
    // compile look as if it had written output.
    QFile::remove(library);
    writeFile(source, input);
    const ToolResult r = RunTool({QStringLiteral("compile-library"), source, library});
    checkMessages(r);
    if (r.exitCode != 0) {
        checkFailure(r);
        if (QFile::exists(library))
            broken("a failed compile writes nothing", r);
        return false;
    }
    const QJsonObject summary = checkJson(r);
    const ToolResult dumped = RunTool({QStringLiteral("dump"), library});
    // The library just written must dump with exit 0 and no message at all. Its Count must also
    // equal the Count in the compile summary.
    if (dumped.exitCode != 0 || !dumped.err.isEmpty())
        broken("a compiled library reads back", dumped);
    if (checkJson(dumped).value(QLatin1String("Count")) != summary.value(QLatin1String("Count")))
        broken("the library read back has the packs compiled", dumped);
    return true;
}

} // namespace

QList<Kind> AllKinds()
{
    QList<Kind> kinds;
    for (const KindInfo& k : kKinds)
        kinds << k.kind;
    return kinds;
}

const char* Name(Kind kind)
{
    return info(kind).name;
}

std::optional<Kind> KindNamed(const QString& name)
{
    for (const KindInfo& k : kKinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

QByteArray Header(Kind kind)
{
    const KindInfo& k = info(kind);
    // Source and Any have no header, so their inputs are written as they are.
    if (k.identifier == nullptr)
        return QByteArray();
    // 16 bytes: the two bytes 0x0C 0x00, then the identifier padded with spaces or cut to 12
    // bytes, then the version low byte first. For example, version 0x0102 ends the header with
    // 0x02, 0x01.
    QByteArray header("\x0C\x00", 2);
    header += QByteArray(k.identifier).leftJustified(12, ' ', true);
    header += char(k.version & 0xFF);
    header += char((k.version >> 8) & 0xFF);
    return header;
}

bool RunOne(Kind kind, const QByteArray& input)
{
    // An invalid scratch folder aborts, since every later write into it would fail.
    if (!workFolder().isValid())
        std::abort();
    if (kind == Kind::Source)
        return runCompile(input);
    const QString file = workFolder().filePath(QStringLiteral("input.bin"));
    writeFile(file, Header(kind) + input);
    // Any is dumped without an expected identifier, because its header comes from the input
    // itself.
    return runDump(file, kind == Kind::Any ? nullptr : info(kind).identifier);
}

} // namespace FuzzTarget
