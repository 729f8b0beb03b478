/*
 * Tests how CAurSys and CPrgOpts hold their defaults, derive the settings folder, write exact byte
 * layouts, read back what they saved, accept odd but readable fields, and fail on cut, corrupt or
 * overflowing files. Each test works on one file in a fresh QTemporaryDir, named by path().
 * Helpers from ArchiveFiles build bytes from hex text (hex), move bytes to and from disk
 * (readFile, writeFile) and catch a thrown CError as an optional (errorOf). A failed read is
 * expected to leave the object exactly as it was before the read.
 */
#include "store/CArchive.h"
#include "store/CAurSys.h"
#include "store/CPrgOpts.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace ArchiveFiles;

namespace {

// Every hand-built system or options file starts with one of these headers; reading options from a
// file with the system header fails with kErrBadFile, as the corruption cases check.
const char* const kSysHeader = "0C00 415552535953 202020202020 0100";
const char* const kOptsHeader = "0C00 41555250524F474F5054 2020 0100";

// Sets every field except SecMIDI and SecLang, so those two stay false in the golden body; the
// name, password and output device hold non-ASCII characters, and each of these takes one byte in
// kSampleSysBody.
CAurSys sampleSys() {
    CAurSys sys;
    sys.setPFile(QStringLiteral("/d/auriloev.p"));
    sys.setSecure(true);
    sys.setAdmName(QStringLiteral("ab"));
    sys.setAdmPwd(QStringLiteral(u"é"));
    sys.setSecDB(true);
    sys.setSecExe(true);
    sys.setindev(QStringLiteral("In"));
    sys.setoutdev(QStringLiteral(u"Out €"));
    return sys;
}

// PFile, Secure, AdmName, AdmPwd, SecDB, SecMIDI, SecExe, SecLang, indev, outdev.
const char* const kSampleSysBody = "0D00 2F642F617572696C6F65762E70"
                                   "FFFF 0200 6101 6201 0100 E901 FFFF 0000 FFFF 0000"
                                   "0200 496E 0500 4F757420 80";

// m_dir is new for each test, so path() names one file that every case inside a test overwrites in
// turn.
class SettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("settings")); }
    QTemporaryDir m_dir;
};

TEST_F(SettingsTest, NewObjectsHoldTheDefaults) {
    const CAurSys sys;
    EXPECT_TRUE(sys.PFile().isEmpty());
    EXPECT_TRUE(sys.PFilePath().isEmpty());
    // One check over the OR of all five flags, so any single flag that defaults to true fails it.
    EXPECT_FALSE(sys.Secure() || sys.SecDB() || sys.SecMIDI() || sys.SecExe() || sys.SecLang());
    EXPECT_TRUE(sys.AdmName().isEmpty() && sys.AdmPwd().isEmpty());
    EXPECT_TRUE(sys.indev().isEmpty() && sys.outdev().isEmpty());
    const CPrgOpts opts;
    EXPECT_EQ(opts.Lang(), -1);
    EXPECT_TRUE(opts.LastUser().isEmpty());
}

// PFilePath keeps the text up to and including the last separator, and both '/' and '\\' count:
// "/auriloev.p" gives "/", while a bare name or an empty PFile gives an empty folder.
TEST_F(SettingsTest, PFilePathIsTheFolderWithItsLastSeparator) {
    const struct {
        const char* pFile;
        const char* folder;
    } cases[] = {
        {"/home/ana/aurilo/auriloev.p", "/home/ana/aurilo/"},
        {"C:\\Program Files\\aurilo\\auriloev.p", "C:\\Program Files\\aurilo\\"},
        {"/auriloev.p", "/"},
        {"auriloev.p", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pFile);
        CAurSys sys;
        sys.setPFile(QString::fromUtf8(c.pFile));
        EXPECT_EQ(sys.PFilePath(), QString::fromUtf8(c.folder));
    }
}

// Every case saves to the same path; the comparison is on spaced hex so a mismatch shows the
// differing byte. A new CAurSys body is 20 zero bytes: two per listed field, a zero length for
// each string and a zero for each flag.
TEST_F(SettingsTest, FilesHaveTheirGoldenLayout) {
    CPrgOpts spanish;
    spanish.setLang(1000);
    spanish.setLastUser(QStringLiteral("aurilo"));
    const struct {
        const char* name;
        std::function<void(const QString&)> save;
        QByteArray bytes;
    } cases[] = {
        {"system file", [](const QString& p) { sampleSys().Save(p); },
         hex(kSysHeader) + hex(kSampleSysBody)},
        {"new system file", [](const QString& p) { CAurSys().Save(p); },
         hex(kSysHeader) + QByteArray(20, '\0')},
        {"options file", [&](const QString& p) { spanish.Save(p); },
         hex(kOptsHeader) + hex("E803 0600 617572696C6F")},
        {"new options file", [](const QString& p) { CPrgOpts().Save(p); },
         hex(kOptsHeader) + hex("FFFF 0000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.save(path());
        EXPECT_EQ(readFile(path()).toHex(' '), c.bytes.toHex(' '));
    }
}

// Round trip through Save and Read, with SecMIDI and SecLang also set, so all five flags are true.
TEST_F(SettingsTest, SavedSettingsReadBackEqual) {
    CAurSys sys = sampleSys();
    sys.setAdmName(QStringLiteral(u"Mañé 日"));
    sys.setSecMIDI(true);
    sys.setSecLang(true);
    sys.Save(path());
    CAurSys read;
    read.Read(path());
    // A character outside the stored code page comes back as '?', while ñ and é survive; the
    // original name is then copied over so operator== can compare every other field.
    EXPECT_EQ(read.AdmName(), QStringLiteral(u"Mañé ?"));
    read.setAdmName(sys.AdmName());
    EXPECT_TRUE(read == sys);

    CPrgOpts opts;
    opts.setLang(0);
    opts.setLastUser(QStringLiteral(u"José"));
    opts.Save(path());
    CPrgOpts readOpts;
    readOpts.Read(path());
    EXPECT_TRUE(readOpts == opts);
}

// Hand-written bodies that must read without any error; each case then checks only the fields it
// is about.
TEST_F(SettingsTest, OddButReadableSystemFields) {
    const struct {
        const char* name;
        const char* body;
        std::function<void(const CAurSys&)> check;
    } cases[] = {
        {"empty administrator name", "0000 0000 0000 0000 0000 0000 0000 0000 0000 0000",
         [](const CAurSys& s) { EXPECT_EQ(s.AdmName(), QString()); }},
        {"any non-zero Boolean is true", "0000 0100 0000 0000 FF7F FEFF 0080 0000 0000 0000",
         [](const CAurSys& s) {
             // SecDB, SecMIDI and SecExe hold different non-zero words and Secure holds a small
             // one; all read as true, and SecLang, stored as zero, reads as false.
             EXPECT_TRUE(s.Secure() && s.SecDB() && s.SecMIDI() && s.SecExe());
             EXPECT_FALSE(s.SecLang());
         }},
        {"codes outside the page read as ?",
         "0000 0000 0300 4100 6101 0002 0000 0000 0000 0000 "
         "0000 0000 0000",
         [](const CAurSys& s) { EXPECT_EQ(s.AdmName(), QStringLiteral("?a?")); }},
        {"negative name length reads as empty",
         "0000 0000 FFFF 0100 6101 0000 0000 0000 0000 "
         "0000 0000",
         [](const CAurSys& s) {
             // A negative AdmName length reads as an empty name without consuming text, so the
             // bytes that follow are read as AdmPwd.
             EXPECT_EQ(s.AdmName(), QString());
             EXPECT_EQ(s.AdmPwd(), QStringLiteral("a"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(), hex(kSysHeader) + hex(c.body));
        CAurSys sys;
        // ASSERT so a case's check never runs on a failed read.
        ASSERT_FALSE(errorOf([&] { sys.Read(path()); }).has_value());
        c.check(sys);
    }
}

// A bad file never half-fills the settings: start-up then runs with the defaults. A cut inside
// the last string's bytes is the one cut the format cannot see: that string reads shortened.
TEST_F(SettingsTest, EveryTruncationFailsAndKeepsThePreviousValues) {
    // For every prefix of a saved file: a cut inside the last string gives that string shortened
    // with no error, and any shorter cut must throw a CArchive error and leave the object
    // unchanged.
    const QString outdev = sampleSys().outdev();
    sampleSys().Save(path());
    const QByteArray sysFile = readFile(path());
    // Each outdev character takes one byte, so "Out €" (5 characters) occupies the file's last 5
    // bytes.
    const qsizetype outdevStart = sysFile.size() - outdev.size();
    CPrgOpts opts;
    opts.setLang(1000);
    opts.setLastUser(QStringLiteral("aurilo"));
    opts.Save(path());
    const QByteArray optsFile = readFile(path());
    // Same rule for the options file: "aurilo" is its last 6 bytes.
    const qsizetype lastUserStart = optsFile.size() - opts.LastUser().size();

    CAurSys before;
    // A non-default PFile makes "kept the previous values" distinguishable from "reset to
    // defaults".
    before.setPFile(QStringLiteral("kept"));
    for (qsizetype length = 0; length < sysFile.size(); ++length) {
        SCOPED_TRACE(length);
        writeFile(path(), sysFile.left(length));
        // A fresh copy of before for each length, so one failed read cannot affect the next.
        CAurSys sys = before;
        const auto error = errorOf([&] { sys.Read(path()); });
        if (length >= outdevStart) {
            EXPECT_FALSE(error.has_value());
            EXPECT_EQ(sys.outdev(), outdev.left(length - outdevStart));
            // Fields read before outdev, such as Secure, keep their file values.
            EXPECT_TRUE(sys.Secure());
            continue;
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
        EXPECT_TRUE(sys == before);
    }
    // A new CPrgOpts should still hold Lang -1 and an empty LastUser after any failed read.
    for (qsizetype length = 0; length < optsFile.size(); ++length) {
        SCOPED_TRACE(length);
        writeFile(path(), optsFile.left(length));
        CPrgOpts read;
        const auto error = errorOf([&] { read.Read(path()); });
        if (length >= lastUserStart) {
            EXPECT_FALSE(error.has_value());
            EXPECT_EQ(read.LastUser(), opts.LastUser().left(length - lastUserStart));
            continue;
        }
        EXPECT_TRUE(error.has_value());
        EXPECT_EQ(read.Lang(), -1);
        EXPECT_TRUE(read.LastUser().isEmpty());
    }
}

// Each case expects its own error number, and both objects must still equal new ones afterwards.
// Negative counts report kErrBadFile; a length beyond the remaining bytes reports kErrEndOfFile.
TEST_F(SettingsTest, CorruptFilesAreReportedWithoutHugeReads) {
    const struct {
        const char* name;
        bool optionsFile;
        QByteArray file;
        qint32 error;
    } cases[] = {
        {"negative PFile count", false, hex(kSysHeader) + hex("F0FF 4141"), CArchive::kErrBadFile},
        {"huge AdmName length", false, hex(kSysHeader) + hex("0000 0000 FF7F 6101 6201"),
         CArchive::kErrEndOfFile},
        {"huge indev count", false,
         hex(kSysHeader) + hex("0000 0000 0000 0000 0000 0000 0000 0000 FF7F 41"),
         CArchive::kErrEndOfFile},
        {"options read from a system file", true, hex(kSysHeader) + hex("0000 0000"),
         CArchive::kErrBadFile},
        {"options file of a newer version", true,
         hex("0C00 41555250524F474F5054 2020 0200 0000 0000"), CArchive::kErrBadVersion},
        {"negative LastUser count", true, hex(kOptsHeader) + hex("0000 FFFF"),
         CArchive::kErrBadFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(), c.file);
        CAurSys sys;
        CPrgOpts opts;
        // Only one of the two objects is read; the other stays new, and both are checked below.
        const auto error = c.optionsFile ? errorOf([&] { opts.Read(path()); })
                                         : errorOf([&] { sys.Read(path()); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.error);
        EXPECT_TRUE(sys == CAurSys());
        EXPECT_TRUE(opts == CPrgOpts());
    }
}

// Every byte of a good file is overwritten with each of two values. A read may still succeed (a
// changed character or flag), but whenever it fails, sys must equal a new CAurSys.
TEST_F(SettingsTest, EverySingleByteCorruptionReadsOrFailsCleanly) {
    sampleSys().Save(path());
    const QByteArray good = readFile(path());
    for (qsizetype at = 0; at < good.size(); ++at) {
        for (char bad : {char(0xFF), char(0x7F)}) {
            QByteArray file = good;
            file[at] = bad;
            writeFile(path(), file);
            CAurSys sys;
            const auto error = errorOf([&] { sys.Read(path()); });
            if (error.has_value()) {
                EXPECT_TRUE(sys == CAurSys()) << "byte " << at;
            }
        }
    }
}

// 32768 characters is one more than a signed 16-bit length can hold; Save must throw kErrOverflow
// before creating the file.
TEST_F(SettingsTest, AnAdministratorNameTooLongToStoreOverflows) {
    CAurSys sys;
    sys.setAdmName(QString(32768, u'n'));
    const auto error = errorOf([&] { sys.Save(path()); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), CArchive::kErrOverflow);
    EXPECT_FALSE(QFile::exists(path()));
}

} // namespace
