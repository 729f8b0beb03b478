/*
 * Tests the per-device program name sets and the file that stores them. A CPrgNames set starts
 * with a standard name for each of programs 0 to 127 and ignores renames outside that range.
 * CDevPrgNames keeps one set per device name, writes every set with SaveNames and rebuilds them
 * with ReadNames. Helpers assemble file bytes by hand (header, 32-bit set count, then sets of a
 * device name followed by numbered name records), so reading can be checked against layouts the
 * writer itself would not produce. Each fixture test works on one file in its own temporary
 * folder.
 */
#include "store/CArchive.h"
#include "store/CDevPrgNames.h"
#include "store/CPrgNames.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

using namespace ArchiveFiles;

namespace {

// Fixed 16-byte header that starts every hand-built file. The bad-version case below changes only
// its last two bytes.
const char* const kDpnHeader = "0C00 44504E312E30 202020202020 0100";

// One set as the file holds it, with the records in the order given.
QByteArray setBytes(const QByteArray& devName, const QList<QPair<int, QByteArray>>& records) {
    // After the device name, each record is a 16-bit program number from le16 followed by the name
    // string.
    QByteArray bytes = str(devName);
    for (const auto& [number, name] : records)
        bytes += le16(number) + str(name);
    return bytes;
}

// 128 records named prefix + k, last program first.
QList<QPair<int, QByteArray>> reversedRecords(const QByteArray& prefix = "N") {
    QList<QPair<int, QByteArray>> records;
    // Counting down writes program 127 first and program 0 last. A reader that assigned names by
    // position instead of by the stored number would therefore get them reversed.
    for (int k = 127; k >= 0; --k)
        records.append({k, prefix + QByteArray::number(k)});
    return records;
}

class PrgNamesTest : public ::testing::Test {
protected:
    // Every test in the fixture reads and writes this one file, and the temporary folder is
    // removed with the fixture.
    QString path() const { return m_dir.filePath(QStringLiteral("aurilo.dpn")); }
    QTemporaryDir m_dir;
};

TEST_F(PrgNamesTest, ANewSetHoldsTheStandardNames) {
    const struct {
        int program;
        const char* name;
    } cases[] = {
        {0, "Piano 1"},
        {3, "Honky -tonk"},
        {48, "Strings1"},
        {49, "Slow Strings2"},
        {70, "Basson"},
        {83, "Chiffer Lead"},
        {87, "Bass & Lead"},
        {89, "Warn Pad"},
        {96, "Ice Raina"},
        {104, "Sitari"},
        {117, "Melo. Tom 1"},
        {127, "Gun Shot"},
        {128, ""},
        {-1, ""},
    };
    // A default-constructed set has an empty device name. Programs 128 and -1 give an empty string
    // rather than an error.
    const CPrgNames names;
    EXPECT_TRUE(names.DevName().isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(names.PrgName(c.program), QString::fromLatin1(c.name));
    }
    // All 128 standard names must differ and none may be empty, so each name identifies one
    // program.
    QSet<QString> distinct;
    for (int k = 0; k < CPrgNames::kProgramCount; ++k)
        distinct.insert(names.PrgName(k));
    EXPECT_EQ(distinct.size(), 128);
    EXPECT_FALSE(distinct.contains(QString()));
}

TEST_F(PrgNamesTest, RenamingOutsideTheProgramsIsIgnored) {
    CPrgNames names;
    // 128 and -1 lie outside 0..127, so those renames are dropped and 128 still reads as empty.
    // The neighbours 4 and 6 must keep their standard names.
    names.setPrgName(5, QStringLiteral("Mine"));
    names.setPrgName(128, QStringLiteral("Never"));
    names.setPrgName(-1, QStringLiteral("Never"));
    EXPECT_EQ(names.PrgName(5), QStringLiteral("Mine"));
    EXPECT_EQ(names.PrgName(128), QString());
    for (int k : {0, 4, 6, 127})
        EXPECT_EQ(names.PrgName(k), CPrgNames::StandardName(k));
}

TEST_F(PrgNamesTest, TheFileHasItsGoldenLayout) {
    CPrgNames set;
    set.setPrgName(5, QStringLiteral(u"Zé"));
    CDevPrgNames all;
    all.setDevPrgNames(QStringLiteral("A"), set);
    all.SaveNames(path());
    const QByteArray file = readFile(path());
    // The total size and the slices pin the header, the set count after it, the start of the set
    // with its first record, the bytes around the renamed program 5 and the final record. Changing
    // any field's order or width moves one of them.
    EXPECT_EQ(file.size(), 1754);
    EXPECT_EQ(file.left(16), hex(kDpnHeader));
    EXPECT_EQ(file.mid(16, 4), hex("01000000"));
    EXPECT_EQ(file.mid(20, 3), hex("0100 41"));
    EXPECT_EQ(file.mid(23, 11), hex("0000 0700 5069616E6F2031"));
    EXPECT_TRUE(file.contains(hex("0400 0D00 456C65632E205069616E6F2031 0500 0200 5AE9 0600")));
    EXPECT_TRUE(file.endsWith(hex("7F00 0800 47756E2053686F74")));
}

TEST_F(PrgNamesTest, StoringASetTwiceKeepsOneSetPerDevice) {
    CPrgNames first;
    first.setPrgName(0, QStringLiteral("First"));
    CPrgNames second;
    second.setPrgName(0, QStringLiteral("Second"));
    // The set's own device name is replaced by the key it is stored under, as Item(1) reads back
    // "A".
    second.setDevName(QStringLiteral("ignored"));
    CDevPrgNames all;
    all.setDevPrgNames(QStringLiteral("A"), first);
    all.setDevPrgNames(QStringLiteral("B"), first);
    // Storing under an existing device name replaces that set in place, so A keeps position 1 and
    // the count stays 2. Lookups are case-sensitive, so "a" finds nothing.
    all.setDevPrgNames(QStringLiteral("A"), second);
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all.Item(1).DevName(), QStringLiteral("A"));
    EXPECT_EQ(all.DevPrgNames(QStringLiteral("A"))->PrgName(0), QStringLiteral("Second"));
    EXPECT_FALSE(all.DevPrgNames(QStringLiteral("a")).has_value());

    // The round trip through the file must keep both sets and their different program 0 names.
    all.SaveNames(path());
    CDevPrgNames read;
    read.ReadNames(path());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.DevPrgNames(QStringLiteral("A"))->PrgName(0), QStringLiteral("Second"));
    EXPECT_EQ(read.DevPrgNames(QStringLiteral("B"))->PrgName(0), QStringLiteral("First"));
}

TEST_F(PrgNamesTest, ReadingAppliesEachRecordToItsOwnProgram) {
    QList<QPair<int, QByteArray>> odd = reversedRecords();
    odd[127] = {200, "Skipped"};  // was program 0
    odd[0] = {-3, "Skipped too"}; // was program 127
    odd[1] = {5, "Five again"};   // program 126 missing, 5 named twice
    // Three sets are written, with Dev1 twice. The second Dev1 holds the M names with its two
    // halves swapped, so one read checks both that a repeated device replaces the earlier set and
    // that record order does not matter.
    writeFile(path(),
              hex(kDpnHeader) + le32(3) + setBytes("Dev1", reversedRecords()) +
                  setBytes("Dev2", odd) +
                  setBytes("Dev1", reversedRecords("M").mid(64) + reversedRecords("M").mid(0, 64)));
    CDevPrgNames all;
    all.ReadNames(path());
    ASSERT_EQ(all.Count(), 2);
    const CPrgNames dev1 = *all.DevPrgNames(QStringLiteral("Dev1"));
    const CPrgNames dev2 = *all.DevPrgNames(QStringLiteral("Dev2"));
    EXPECT_EQ(all.Item(1).DevName(), QStringLiteral("Dev1"));
    // Dev1 shows the later M set replaced the first one while staying at position 1.
    EXPECT_EQ(dev1.PrgName(0), QStringLiteral("M0"));
    EXPECT_EQ(dev1.PrgName(127), QStringLiteral("M127"));
    // Records numbered 200 and -3 are skipped, so programs 0 and 127, and the unnamed 126, keep
    // their standard names. Program 5 is named twice; "N5" comes later in the file (index 122
    // holds k = 127 - 122 = 5), and it is the name that is kept.
    EXPECT_EQ(dev2.PrgName(0), QStringLiteral("Piano 1"));
    EXPECT_EQ(dev2.PrgName(127), QStringLiteral("Gun Shot"));
    EXPECT_EQ(dev2.PrgName(126), QStringLiteral("Applause"));
    EXPECT_EQ(dev2.PrgName(5), QStringLiteral("N5"));
    EXPECT_EQ(dev2.PrgName(64), QStringLiteral("N64"));
    EXPECT_FALSE(all.DevPrgNames(QStringLiteral("Dev3")).has_value());
}

// A missing file and a negative set count read nothing and raise no error. Truncated data keeps
// only the sets read in full before the end-of-file error. A bad name count or version fails
// before any set is kept.
TEST_F(PrgNamesTest, AMissingFileIsSilentAndBadFilesKeepTheCompleteSets) {
    const QByteArray oneSet = setBytes("Dev1", reversedRecords());
    const struct {
        const char* name;
        bool exists;
        QByteArray file;
        qint32 error;
        int setsKept;
    } cases[] = {
        {"no file", false, {}, 0, 0},
        {"negative set count", true, hex(kDpnHeader) + le32(-5) + oneSet, 0, 0},
        {"second set cut short", true,
         hex(kDpnHeader) + le32(2) + oneSet + oneSet.left(oneSet.size() / 2),
         CArchive::kErrEndOfFile, 1},
        {"huge set count in a small file", true, hex(kDpnHeader) + le32(0x7FFFFFFF) + oneSet,
         CArchive::kErrEndOfFile, 1},
        {"negative name count", true, hex(kDpnHeader) + le32(1) + str("D") + le16(0) + le16(-9),
         CArchive::kErrBadFile, 0},
        {"wrong version", true, hex("0C00 44504E312E30 202020202020 0200") + le32(0),
         CArchive::kErrBadVersion, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file, so a missing-file case is never affected by the file the
        // previous case wrote.
        QFile::remove(path());
        if (c.exists)
            writeFile(path(), c.file);
        CDevPrgNames all;
        const auto error = errorOf([&] { all.ReadNames(path()); });
        // A case without an error is compared as number 0, so both outcomes go through one check.
        EXPECT_EQ(error.has_value() ? error->number() : 0, c.error);
        EXPECT_EQ(all.Count(), c.setsKept);
    }
}

} // namespace
