/*
 * Tests the dump subcommand. Each kind of program file is written through its own class into a
 * temporary directory, then dumped and compared with the exact JSON or with selected fields. It
 * also checks that missing, cut, foreign and wrong-version files give one archive error line and
 * exit code 2, and that dump takes exactly one file argument.
 */
#include "midi/sequence/CSequence.h"
#include "store/CArchive.h"
#include "store/CAurSys.h"
#include "store/CDevPrgNames.h"
#include "store/CPrgOpts.h"
#include "store/CUserProf.h"
#include "tool/ToolRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Same role as in the other tool tests: a JSON parse failure is reported, and an empty object is
// returned so later checks fail on their defaults.
QJsonObject parsed(const ToolResult& r)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    return doc.object();
}

// Re-serialises one value as compact JSON through QJsonObject, which keeps its keys sorted. The
// expected strings built with it therefore list keys alphabetically, not in the order dump writes
// them.
QString compact(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// The ASSERT inside this void helper only returns from the helper; the calling test keeps running
// even if the file could not be opened.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets its own QTemporaryDir, which is removed with the fixture, so files saved by one
// test never reach another.
class DumpToolTest : public ::testing::Test {
protected:
    // Builds the full path of a file inside this test's temporary directory.
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    // Runs "dump PATH" on a file in the temporary directory and returns the collected output.
    ToolResult dump(const char* name) const
    {
        return RunTool({QStringLiteral("dump"), path(name)});
    }

    QTemporaryDir m_dir;
};

// The options file is dumped in its field order, and the double quotes in the last user name come
// out escaped as \" in the JSON.
TEST_F(DumpToolTest, TheOptionsFileIsOneJsonObjectInFieldOrder)
{
    CPrgOpts opts;
    opts.setLang(1000);
    opts.setLastUser(QStringLiteral("Ana \"A\""));
    opts.Save(path("auriloev.p"));
    const ToolResult r = dump("auriloev.p");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    EXPECT_EQ(r.out, QStringLiteral("{\"identifier\":\"AURPROGOPT\",\"version\":1,\"Lang\":1000,"
                                    "\"LastUser\":\"Ana \\\"A\\\"\"}\n"));
}

// The administrator password is nine characters long. It appears only as AdmPwdLength 9, and the
// check on its text makes sure no part of it reaches stdout.
TEST_F(DumpToolTest, TheSystemFileShowsThePasswordOnlyAsItsLength)
{
    CAurSys sys;
    sys.setPFile(QStringLiteral("/opt/aurilo/auriloev.p"));
    sys.setSecure(true);
    sys.setAdmName(QStringLiteral("teacher"));
    sys.setAdmPwd(QStringLiteral("s3cr3t-pw"));
    sys.setSecExe(true);
    sys.setoutdev(QStringLiteral("Synth"));
    sys.Save(path("auriloev.s"));
    const ToolResult r = dump("auriloev.s");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_FALSE(r.out.contains(QStringLiteral("s3cr3t")));
    EXPECT_EQ(r.out, QStringLiteral("{\"identifier\":\"AURSYS\",\"version\":1,"
                                    "\"PFile\":\"/opt/aurilo/auriloev.p\",\"Secure\":true,"
                                    "\"AdmName\":\"teacher\",\"AdmPwdLength\":9,\"SecDB\":false,"
                                    "\"SecMIDI\":false,\"SecExe\":true,\"SecLang\":false,"
                                    "\"indev\":\"\",\"outdev\":\"Synth\"}\n"));
}

// The exact prefix fixes the field order of a profile up to "Formulas". Each exercise-option item
// shows its kind: a long is kind 1 with lVal, a string is kind 0 with sVal. The non-ASCII
// character must survive in UTF-8.
TEST_F(DumpToolTest, AProfileShowsItsRecordsFormulasMidiAndWindows)
{
    CUserProf prof;
    prof.setLang(0);
    prof.setErrSound(2);
    auto record = std::make_shared<CExeOpts>();
    record->setKey(QStringLiteral("12"));
    record->AddLong(3);
    record->AddString(QStringLiteral(u"abc ñ"));
    prof.AllExeOpts().Add(record->Key(), record);
    prof.Scores().AddFormula(4, 5, 6, 7, true, 8);
    prof.MIDI().setProgram(41);
    CWOpts main{QStringLiteral("WMain")};
    main.setLeftPos(120);
    main.setSizeX(9000);
    main.setVisible(true);
    main.setWState(2);
    prof.AddWinOpts(main);
    prof.Save(path("ana.u"));

    const ToolResult r = dump("ana.u");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral(
        "{\"identifier\":\"AURUSERPROF\",\"version\":1,\"Lang\":0,\"EditOpts\":true,"
        "\"ErrSound\":2,\"MIDIAnswer\":true,\"AllExeOpts\":[{\"Key\":\"12\",\"items\":"
        "[{\"kind\":1,\"lVal\":3},{\"kind\":0,\"sVal\":\"abc ñ\"}]}],\"Formulas\":[")));
    const QJsonObject o = parsed(r);
    // There are 28 formula entries. The one added above, with values 4, 5, 6, 7, true and 8, is
    // the last; the first is for TestType 1.
    const QJsonArray formulas = o["Formulas"].toArray();
    ASSERT_EQ(formulas.size(), 28);
    EXPECT_EQ(compact(formulas[27]), QStringLiteral("{\"Deduction\":8,\"Errors\":5,\"MinNotes\":7,"
                                                    "\"Repeat\":6,\"TestType\":4,"
                                                    "\"UseDeduction\":true}"));
    EXPECT_EQ(formulas[0].toObject()["TestType"].toInt(), 1);
    // The MIDI block keeps its defaults, Channel 0 and Volume 127, apart from the program set
    // above. The window list is the last field before the closing brace and newline.
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "\"MIDI\":{\"Channel\":0,\"Program\":41,\"Volume\":127,\"MIDIThu\":false},"
        "\"windows\":[{\"Name\":\"WMain\",\"LeftPos\":120,\"TopPos\":0,\"Visible\":true,"
        "\"SizeY\":0,\"SizeX\":9000,\"WState\":2}]}\n")));
}

// Every device lists all 128 program names. A name that was never set, whether on the renamed
// device or on the default one, comes out as CPrgNames::StandardName of its index.
TEST_F(DumpToolTest, InstrumentNamesListEveryDeviceWithItsHundredAndTwentyEightNames)
{
    CPrgNames names;
    names.setPrgName(0, QStringLiteral("Piano of the school"));
    CDevPrgNames all;
    all.setDevPrgNames(QStringLiteral("Synth A"), names);
    all.setDevPrgNames(QStringLiteral("Synth B"), CPrgNames());
    all.SaveNames(path("aurilo.dpn"));

    const ToolResult r = dump("aurilo.dpn");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonArray devices = parsed(r)["devices"].toArray();
    ASSERT_EQ(devices.size(), 2);
    const QJsonArray first = devices[0].toObject()["names"].toArray();
    ASSERT_EQ(first.size(), 128);
    EXPECT_EQ(devices[0].toObject()["DevName"].toString(), QStringLiteral("Synth A"));
    EXPECT_EQ(first[0].toString(), QStringLiteral("Piano of the school"));
    EXPECT_EQ(first[127].toString(), CPrgNames::StandardName(127));
    EXPECT_EQ(devices[1].toObject()["names"].toArray()[0].toString(), CPrgNames::StandardName(0));
}

// The note is letter 0, accidental 1, octave 5, so it dumps as C#5, midi 61. The note-off event
// reports Volume 0. The program event is EventType 3 with Show false and carries only Program.
TEST_F(DumpToolTest, ASequenceShowsEachStepWithItsEvents)
{
    CSequence seq;
    CSeqStep& first = seq.AddStep(500);
    first.AddNoteOn(0, 1, 5, 90, 1, true);
    CSeqEvent program;
    program.setProgram(5);
    program.setShow(false);
    first.AddEvent(program);
    seq.AddStep(0).AddNoteOff(0, 1, 5, 1, true);
    seq.SaveFile(path("two.seq"));

    const ToolResult r = dump("two.seq");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral(
                         "{\"identifier\":\"SEQ1.0\",\"version\":1,\"steps\":[{\"Duration\":500,"
                         "\"events\":[{\"EventType\":1,\"Show\":true,\"note\":{\"letter\":0,"
                         "\"accidental\":1,\"octave\":5,\"midi\":61,\"spelled\":\"C#5\"},"
                         "\"Channel\":1,\"Volume\":90},{\"EventType\":3,\"Show\":false,"
                         "\"Program\":5}]},{\"Duration\":0,\"events\":[{\"EventType\":2,"
                         "\"Show\":true,\"note\":{\"letter\":0,\"accidental\":1,\"octave\":5,"
                         "\"midi\":61,\"spelled\":\"C#5\"},\"Channel\":1,\"Volume\":0}]}]}\n"));
}

// The broken files are made from valid saves or from short hand-written byte strings. cut.u is a
// whole profile less its last three bytes. v2.p is a valid options file with two bytes replaced at
// offset 14. empty has no bytes. missing.u is never created.
TEST_F(DumpToolTest, UnknownOrBrokenFilesGiveTheArchiveErrorOnStderrAndExitCode2)
{
    CPrgOpts().Save(path("good.p"));
    QFile good(path("good.p"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    CUserProf().Save(path("whole.u"));
    QFile whole(path("whole.u"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    writeBytes(path("cut.u"), whole.readAll().chopped(3));
    writeBytes(path("other.x"), QByteArray::fromHex("0C00 585958202020202020202020 0100"));
    writeBytes(path("v2.p"), QByteArray(bytes).replace(14, 2, QByteArray::fromHex("0200")));
    writeBytes(path("lib.slb"), QByteArray::fromHex("0C00 5345514C4942312E30202020 0100"));
    writeBytes(path("empty"), QByteArray());
    writeBytes(path("cut.seq"),
               QByteArray::fromHex("0C00 534551312E30202020202020 0100 01000000 01000000 F4"));

    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"missing.u", "error 0x80040205: File not found."},
        {"cut.u", "error 0x80040202: End of file."},
        {"other.x", "error 0x80040206: Invalid or corrupted file."},
        {"v2.p", "error 0x80040207: Incorrect file version."},
        {"empty", "error 0x80040202: End of file."},
        {"cut.seq", "error 0x80040202: End of file."},
        {"lib.slb", "error 0x80040202: End of file."},
    };
    // Each file must fail the same way: exit code 2, nothing on stdout, and one stderr line that
    // starts with "aurilo-tool: PATH:" and contains the archive's message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolResult r = dump(c.file);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("aurilo-tool: ") + path(c.file) + u':'))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1);
    }
}

TEST_F(DumpToolTest, DumpTakesExactlyOneFile)
{
    // Zero files and two files both give the same fixed usage line and exit code 2.
    for (const QStringList& args : {QStringList{"dump"}, QStringList{"dump", "a", "b"}}) {
        const ToolResult r = RunTool(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err, QStringLiteral("aurilo-tool: usage: dump FILE\n"));
    }
}

} // namespace
