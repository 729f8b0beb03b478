/*
 * Feeds the tool hostile input and checks that it fails cleanly. Control bytes and percent signs
 * taken from files and arguments must come out escaped or unchanged, in messages of one line.
 * Non-regular files and non-UTF-8 sources are refused; an options file cut short and a record at
 * the largest option count still dump. On a full disk, compile-library keeps the old library. The
 * fixture gives each test a temporary directory with small read and write helpers, and the help
 * tests check that the usage text names every subcommand and every generate option.
 */
#include "store/CArchive.h"
#include "store/CExeOpts.h"
#include "store/CPrgOpts.h"
#include "store/CUserProf.h"
#include "store/SafeFileWriter.h"
#include "store/testing/FullDisk.h"
#include "tool/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Failures show texts readably.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A minimal progression source with one valid progression; it is appended after a name line
// wherever a source must compile.
const char* const kPack = "progression: minor\n"
                          "I: C4 Eb5 G5 C6\n"
                          "V M (1): B3 D5 G5 G5\n"
                          "I: C4 C5 Eb5 G5\n";

// Any control character (C0, DEL, C1) in the output.
bool hasControl(const QString& text)
{
    // The pattern is static, so it is compiled only once across all calls.
    static const QRegularExpression control(QStringLiteral("[\\x{0}-\\x{1f}\\x{7f}-\\x{9f}]"));
    QString lines = text;
    // Newlines are removed first because every message ends with one. A newline inside a message
    // is caught by the newline counts in the tests instead.
    lines.remove(u'\n');
    return lines.contains(control);
}

class HostileInputToolTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // In this static helper, ASSERT_TRUE only returns from the helper, so the calling test goes on
    // after a failed open.
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened reads as empty instead of failing the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST(ToolHelp, HelpListsEverySubcommandAndOptionOnStdout)
{
    // The help text must list each of these as a line starting "\n  " followed by the name and a
    // space.
    const QStringList subcommands{"text",  "interval", "identify", "chord",          "scale",
                                  "score", "generate", "dump",     "compile-library", "function",
                                  "history"};
    // Each generate option must appear followed by a space.
    const QStringList generateOptions{"--count",      "--seed",        "--min",       "--max",
                                      "--intervals",  "--accidentals", "--direction", "--chords",
                                      "--inversions", "--scales",      "--side",      "--limit-key",
                                      "--keys",       "--key",         "--notes",     "--tempo",
                                      "--families",   "--identification"};
    // All three spellings of help must exit with 0 and leave stderr empty.
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"-h"}, QStringList{"help"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.err.isEmpty());
        for (const QString& name : subcommands)
            EXPECT_TRUE(r.out.contains(QStringLiteral("\n  ") + name + u' ')) << name.toStdString();
        for (const QString& option : generateOptions)
            EXPECT_TRUE(r.out.contains(option + u' ')) << option.toStdString();
    }
    for (const QString& name : subcommands) {
        SCOPED_TRACE(name.toStdString());
        const ToolResult r = RunTool({name, QStringLiteral("--help")});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.err.isEmpty());
        // The help for one subcommand starts with that subcommand's own usage line.
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("usage:\n  ") + name + u' '));
        for (const QString& other : subcommands)
            EXPECT_EQ(r.out.contains(QStringLiteral("\n  ") + other + u' '), other == name);
    }
}

TEST(ToolHelp, NoArgumentsPrintTheUsageOnStderrAndFail)
{
    const ToolResult r = RunTool({});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    // With no arguments, the tool prints exactly the --help text, but on stderr, and exits with 2
    // like any other usage error.
    EXPECT_EQ(r.err, RunTool({"--help"}).out);
}

// Every message that shows a file's or an argument's bytes shows them escaped, on one line.
TEST_F(HostileInputToolTest, BytesFromFilesAndArgumentsReachNoMessageRaw)
{
    // Raw bytes written whole as title.bin. The check at the end expects their control bytes to
    // appear escaped.
    const QByteArray title = QByteArray::fromHex("0c001b5d303b70776e6564070a580100");
    write(path("title.bin"), title);
    // An argument that mixes C0 control characters, a newline and a C1 character. Each run below
    // places it somewhere different on the command line.
    const QString evil = QString::fromUtf8("x\x1b]0;pwned\x07\nY\xc2\x9b");
    // Each run fails on a bad file or a bad argument, so its message repeats the offending text.
    const QList<QStringList> runs{
        {"dump", path("title.bin")},
        {"dump", path("none") + evil},
        {evil},
        {"text", evil},
        {"interval", evil, "1", "1"},
        {"identify", "C5", evil},
        {"chord", evil, "C5"},
        {"scale", "1", evil},
        {"score", evil, "1", "1", "1", "1", "1"},
        {"generate", "interval", evil},
        {"generate", "melody", "--keys", evil},
        {"compile-library", path("none") + evil, path("x.slb")},
    };
    for (const QStringList& args : runs) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ToolResult r = RunTool(args);
        EXPECT_NE(r.exitCode, 0);
        // Exactly one newline means the newline embedded in the text was escaped, not printed.
        EXPECT_EQ(r.err.count(u'\n'), 1);
        EXPECT_FALSE(hasControl(r.err)) << r.err.toStdString();
    }
    const ToolResult titled = RunTool({"dump", path("title.bin")});
    // Escapes are written as \x followed by two uppercase hex digits, and a newline is escaped the
    // same way.
    EXPECT_TRUE(titled.err.contains(QLatin1String("\\x1B]0;pwned\\x07\\x0AX")))
        << titled.err.toStdString();
}

TEST_F(HostileInputToolTest, TextsFromAFileAreEscapedInTheJson)
{
    CPrgOpts opts;
    opts.setLastUser(QString::fromUtf8("a\x1b[2Jb\xc2\x9d"));
    opts.Save(path("auriloev.p"));
    const ToolResult r = RunTool({"dump", path("auriloev.p")});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_FALSE(hasControl(r.out));
    EXPECT_TRUE(r.out.contains(QLatin1String("\"LastUser\":\"a\\u001b[2Jb\\u009d\"")))
        << r.out.toStdString();
}

// Texts from files and arguments are never taken for the places of a message or a summary.
TEST_F(HostileInputToolTest, PercentSignsInNamesAndPathsStayAsTheyAre)
{
    // The directory name and the file texts carry %1 and %2, so any QString::arg applied to them
    // later would visibly change them.
    QDir(m_dir.path()).mkdir(QStringLiteral("a%2b%1"));
    const QString source = path("a%2b%1/lib.txt");
    const QString library = path("a%2b%1/lib.slb");
    write(source, QByteArray("name: Chromatic%1 %2 %3\n") + kPack);
    const ToolResult made = RunTool({"compile-library", source, library});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(made.out.toUtf8()).object();
    // The library name must keep its percent signs exactly.
    EXPECT_EQ(summary[QLatin1String("Name")].toString(), QStringLiteral("Chromatic%1 %2 %3"));
    EXPECT_EQ(summary[QLatin1String("file")].toString(), library);
    EXPECT_EQ(summary[QLatin1String("Count")].toInt(), 1);

    write(path("a%2b%1/bad.txt"), "name: Bad\nprogression: minor\niv: F4 Ab4 C5\n");
    // The expected text uses one arg call. QString::arg does not rescan the text it inserts, so
    // the %2 and %1 inside the path stay as they are.
    EXPECT_EQ(RunTool({"compile-library", path("a%2b%1/bad.txt"), library}).err,
              QStringLiteral("aurilo-tool: %1:3: unknown analysis \"iv\"\n")
                  .arg(path("a%2b%1/bad.txt")));
    // This expected text is built by concatenation, so no placeholder in the path is touched.
    EXPECT_EQ(RunTool({"dump", path("a%2b%1/none.u")}).err,
              path("a%2b%1/none.u").prepend(QStringLiteral("aurilo-tool: ")) +
                  QStringLiteral(": error 0x80040205: File not found. (looking for ") +
                  path("a%2b%1/none.u") + QStringLiteral(")\n"));
}

TEST_F(HostileInputToolTest, FilesThatAreNotRegularAreRefusedAtOnce)
{
    // A named pipe sits next to /dev/zero. Opening the pipe for reading blocks while there is no
    // writer, and reading /dev/zero never ends.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    for (const QString& input : {QStringLiteral("/dev/zero"), path("fifo")}) {
        SCOPED_TRACE(input.toStdString());
        for (const QStringList& args :
             {QStringList{"dump", input}, QStringList{"compile-library", input, path("o.slb")}}) {
            const ToolResult r = RunTool(args);
            EXPECT_NE(r.exitCode, 0);
            EXPECT_TRUE(r.out.isEmpty());
            // The refusal names the path. Because both runs return with this message, neither of
            // them hangs on the input.
            EXPECT_EQ(r.err, QStringLiteral("aurilo-tool: %1: not a regular file\n").arg(input));
        }
    }
    // Neither compile run may create the output file.
    EXPECT_FALSE(QFileInfo::exists(path("o.slb")));
}

TEST_F(HostileInputToolTest, SourcesThatCannotBeCompiledSayWhy)
{
    write(path("cp1252.txt"), QByteArray("name: Caf\xe9\n") + kPack);
    write(path("late.txt"), QByteArray("name: Late\n") + kPack + "# caf\xe9\n");
    const struct {
        QString source;
        QString err;
    } cases[] = {
        {path("cp1252.txt"), path("cp1252.txt") + QStringLiteral(":1: the file is not UTF-8")},
        {path("late.txt"), path("late.txt") + QStringLiteral(":6: the file is not UTF-8")},
        {QString(), QStringLiteral(": no file name")},
    };
    QStringList warnings;
    // Installing nullptr restores Qt's default handler and returns the current one, which is put
    // back after the loop.
    const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    // Only a captureless lambda converts to QtMessageHandler, so the handler reaches the warning
    // list through this static pointer.
    static QStringList* seen = nullptr;
    seen = &warnings;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        seen->append(message);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        const ToolResult r = RunTool({"compile-library", c.source, path("o.slb")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, QStringLiteral("aurilo-tool: ") + c.err + u'\n');
    }
    qInstallMessageHandler(previous);
    // Failures must be reported only through the tool's own messages, with no Qt warning on the
    // side.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("o.slb")));
}

TEST_F(HostileInputToolTest, AFileCutInsideItsLastStringKeepsTheValueWithAWarning)
{
    CPrgOpts opts;
    opts.setLang(1000);
    opts.setLastUser(QStringLiteral("Alexandra"));
    opts.Save(path("whole.p"));
    const QByteArray whole = read(path("whole.p"));
    // Cutting 4 bytes leaves "Alexa", which is 5 of the 9 bytes of "Alexandra", as the warning
    // states.
    write(path("cut.p"), whole.chopped(4));
    const ToolResult r = RunTool({"dump", path("cut.p")});
    EXPECT_EQ(r.exitCode, 0);
    // The cut value is still dumped, and the exit code stays 0.
    EXPECT_EQ(r.out, QStringLiteral("{\"identifier\":\"AURPROGOPT\",\"version\":1,\"Lang\":1000,"
                                    "\"LastUser\":\"Alexa\"}\n"));
    EXPECT_EQ(r.err, QStringLiteral("aurilo-tool: warning: %1: the file ends inside its last "
                                    "string (count at byte 18 gives 9 bytes, 5 are there)\n")
                         .arg(path("cut.p")));
    // The uncut file dumps with no warning.
    EXPECT_TRUE(RunTool({"dump", path("whole.p")}).err.isEmpty());
}

TEST_F(HostileInputToolTest, ARecordOfTheLargestOptionCountDumpsWhole)
{
    CUserProf prof;
    auto record = std::make_shared<CExeOpts>();
    record->setKey(QStringLiteral("7"));
    // Fills the record with exactly kMaxCount longs, the largest count a record may hold.
    for (int i = 0; i < CExeOpts::kMaxCount; ++i)
        record->AddLong(i);
    prof.AllExeOpts().Add(record->Key(), record);
    prof.Save(path("big.u"));
    const ToolResult r = RunTool({"dump", path("big.u")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray items = QJsonDocument::fromJson(r.out.toUtf8())
                                 .object()[QLatin1String("AllExeOpts")][0][QLatin1String("items")]
                                 .toArray();
    ASSERT_EQ(items.size(), CExeOpts::kMaxCount);
    // The items keep their order, so the last one holds kMaxCount - 1.
    EXPECT_EQ(items.last()[QLatin1String("lVal")].toInt(), CExeOpts::kMaxCount - 1);
}

// Compiling over an existing library on a full disk: the old library stays, the reason shows.
TEST(ToolFullDisk, CompileLibraryKeepsTheOldLibraryAndFails)
{
    QByteArray large = "name: Large\n";
    // The pack is repeated until the source passes 40 KiB. Its library then comes out larger than
    // SafeFileWriter::kBufferSize, which the minimumSize check confirms.
    while (large.size() < 40 * 1024)
        large += kPack;
    const struct {
        const char* name;
        QByteArray source;
        qint64 minimumSize;
    } cases[] = {
        {"small library", QByteArray("name: Small\n") + kPack, 0},
        {"large library", large, SafeFileWriter::kBufferSize + 1},
    };
    // Each full-disk kind is tried with a small library and with one larger than the writer's
    // buffer.
    for (const FullDisk::Kind kind : FullDisk::AvailableKinds()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(FullDisk::Name(kind)) + ", " + c.name);
            QTemporaryDir sources;
            const QString source = sources.filePath(QStringLiteral("lib.txt"));
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.source);
            file.close();
            const QString fresh = sources.filePath(QStringLiteral("fresh.slb"));
            // A first compile to an ordinary directory proves that the source itself compiles.
            ASSERT_EQ(RunTool({"compile-library", source, fresh}).exitCode, 0);
            ASSERT_GE(QFileInfo(fresh).size(), c.minimumSize);

            FullDisk disk(kind);
            ASSERT_TRUE(disk.isValid());
            const QString out = disk.filePath(QStringLiteral("lib.slb"));
            const QByteArray old("an old library");
            QFile oldFile(out);
            ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
            oldFile.write(old);
            oldFile.close();
            // fill(0) uses up the remaining space before the tool writes over the old library.
            disk.fill(0);
            const ToolResult r = RunTool({"compile-library", source, out});
            // The space is released right after the run, so the checks below and the later cases
            // are not affected.
            disk.release();
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_EQ(
                r.err,
                QStringLiteral("aurilo-tool: %1: error 0x80040204: %2\n").arg(out, disk.reason()));
            ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
            // The old library must be unchanged, byte for byte.
            EXPECT_EQ(oldFile.readAll(), old);
        }
    }
}

} // namespace
