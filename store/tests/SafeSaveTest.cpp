/*
 * Checks that CArchive replaces a file only as a whole. Serialize writes a header from a tag and
 * version and then lets an owner callback add fields. If the owner throws, a field is too large,
 * the folder or path cannot take the file, or the disk fills, the call raises an error. In the
 * cases checked, the previous file stays byte for byte and no leftover file appears beside it.
 * Deserialize must fail at open, before calling its owner, when the file cannot be read.
 * ReadOnlyFolder and FullDisk set up the permission and space failures, and a test is skipped when
 * the system does not produce them.
 */
#include "store/CArchive.h"

#include "ArchiveFiles.h"
#include "store/SafeFileWriter.h"
#include "store/testing/FullDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef __linux__
#include <sys/fsuid.h>
#include <unistd.h>
#endif

using namespace ArchiveFiles;

namespace {

// Contents of the file present before each save; every failure case compares the target with these
// bytes afterwards.
const char* const kOldBytes = "0C00 4F4C44202020202020202020 0100 2A00 0300 616263";

// Makes a folder read-only for this thread; as root, also acts as an unprivileged user so
// that the permission really applies.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder) {
        // Read and execute bits only, for owner, group and others, so entries can be listed and
        // opened but not created.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
#ifdef __linux__
        // Root bypasses folder permissions, so the filesystem uid is switched for as long as the
        // object lives. setfsuid affects only the file access checks of the calling thread.
        if (geteuid() == 0) {
            setfsuid(65534);
            m_droppedRoot = true;
        }
#endif
    }
    ~ReadOnlyFolder() {
#ifdef __linux__
        // Root is restored before the permissions are reset, since the unprivileged uid may not be
        // allowed to change a folder it does not own.
        if (m_droppedRoot)
            setfsuid(0);
#endif
        // Owner read, write and execute, so the temporary folder and its files can be removed
        // afterwards.
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether creating a file there really fails, which the test needs to mean anything.
    bool holds() const {
        QFile probe(QDir(m_folder).filePath(QStringLiteral("probe")));
        // A probe that opens shows the folder still accepts new files; it is removed again so it
        // does not show up in the listings.
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString m_folder;
    bool m_droppedRoot = false;
};

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // Every test starts with the old file already in place.
        writeFile(target(), hex(kOldBytes));
    }
    QString target() const { return m_dir.filePath(QStringLiteral("old.s")); }
    QStringList entries() const {
        // Hidden entries are listed too, so a temporary file left by a failed save would show up.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir m_dir;
};

TEST_F(SafeSaveTest, AFailedWriteLeavesTheOldFileExactlyAsItWas) {
    const struct {
        const char* name;
        CArchive::Notification owner;
    } cases[] = {
        {"owner throws after some fields",
         [](CArchive& a) {
             a.setArcInt(1);
             a.setArcString(QStringLiteral("partial"));
             throw CError(99, QStringLiteral("owner failed"), QStringLiteral("test"));
         }},
        {"owner throws before any field",
         [](CArchive&) {
             throw CError(99, QStringLiteral("owner failed"), QStringLiteral("test"));
         }},
        {"a field overflows",
         [](CArchive& a) {
             a.setArcInt(1);
             // The 40000-character string makes the archive itself fail while the owner returns
             // normally.
             a.setArcString(QString(40000, u'x'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = errorOf([&] { CArchive().Serialize(target(), "NEW", 1, c.owner); });
        ASSERT_TRUE(error.has_value());
        // Both the content and the folder listing must be unchanged: the target was not partly
        // replaced and no temporary file remains.
        EXPECT_EQ(readFile(target()), hex(kOldBytes));
        EXPECT_EQ(entries(), QStringList{QStringLiteral("old.s")});
    }
}

TEST_F(SafeSaveTest, AFailedFirstSaveCreatesNoFile) {
    const QString fresh = m_dir.filePath(QStringLiteral("fresh.p"));
    const auto error = errorOf([&] {
        CArchive().Serialize(fresh, "NEW", 1, [](CArchive& a) {
            a.setArcLong(5);
            throw CError(99, QStringLiteral("owner failed"), QStringLiteral("test"));
        });
    });
    ASSERT_TRUE(error.has_value());
    // When no file existed before, a failed save must not create one.
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("old.s")});
}

TEST_F(SafeSaveTest, AnUnwritableFolderCannotBeOpenedAndKeepsTheOldFile) {
    ReadOnlyFolder readOnly(m_dir.path());
    // Without a folder that really refuses writes the test would prove nothing, so it is skipped.
    if (!readOnly.holds())
        GTEST_SKIP() << "this system lets the test write into a read-only folder";
    const auto error = errorOf(
        [&] { CArchive().Serialize(target(), "NEW", 1, [](CArchive& a) { a.setArcInt(1); }); });
    ASSERT_TRUE(error.has_value());
    // A failed open reports kErrOpen with CArchive as its source and a non-empty description, and
    // the old file is kept.
    EXPECT_EQ(error->number(), CArchive::kErrOpen);
    EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
    EXPECT_FALSE(error->description().isEmpty());
    EXPECT_EQ(readFile(target()), hex(kOldBytes));
}

TEST_F(SafeSaveTest, PathsThatCannotHoldAFileFailToOpen) {
    writeFile(m_dir.filePath(QStringLiteral("plain")), "x");
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    // A missing parent folder, a plain file used as a folder, an existing folder as the target and
    // an empty name must each fail to open. An empty owner is passed because the open fails first.
    const QString names[] = {m_dir.filePath(QStringLiteral("missing/f.s")),
                             m_dir.filePath(QStringLiteral("plain/f.s")),
                             m_dir.filePath(QStringLiteral("folder")), QString()};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto error = errorOf([&] { CArchive().Serialize(name, "NEW", 1, {}); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), CArchive::kErrOpen);
    }
}

TEST_F(SafeSaveTest, AFileThatCannotBeReadFailsToOpenWithoutCallingTheOwner) {
    // Write-only permission, together with the unprivileged uid when running as root, makes the
    // file unreadable.
    QFile::setPermissions(target(), QFile::WriteOwner);
    ReadOnlyFolder unprivileged(m_dir.path());
    if (QFile(target()).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this system lets the test read a file without read permission";
    bool called = false;
    CArchive arc;
    const auto error = errorOf(
        [&] { arc.Deserialize(target(), "OLD", 1, [&](CArchive&) { called = true; }); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), CArchive::kErrOpen);
    EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
    EXPECT_FALSE(error->description().isEmpty());
    EXPECT_FALSE(called);
    // The archive keeps the requested file name even when opening fails.
    EXPECT_EQ(arc.Filename(), target());
}

TEST_F(SafeSaveTest, ASuccessfulSaveReplacesTheWholeFileEvenWhenShorter) {
    CArchive arc;
    // Saving only a header over the longer old file must leave just the header, so no tail of the
    // old file may remain.
    arc.Serialize(target(), "NEW", 1, {});
    EXPECT_EQ(readFile(target()), hex("0C00 4E4557202020202020202020 0100"));
    EXPECT_EQ(arc.Filename(), target());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("old.s")});
}

// A save on a full disk: the small file fails only when its one write happens at the end,
// the large one in the last of its writes; both keep the old file and the system's reason.
TEST(FullDiskSaveTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    // Three full buffers plus 3000 bytes takes four writes. With room for exactly three buffers,
    // the first three fit and the fourth fails.
    const qint64 large = 3 * SafeFileWriter::kBufferSize + 3000;
    const struct {
        const char* name;
        qint64 bytes;
        qint64 room;
    } cases[] = {
        {"small file, no room at all", 300, 0},
        {"large file, no room at all", large, 0},
        {"large file, room for all but its last write", large, 3 * SafeFileWriter::kBufferSize},
    };
    // Each full-disk kind available on this platform is tried with every case.
    for (const FullDisk::Kind kind : FullDisk::AvailableKinds()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(FullDisk::Name(kind)) + ", " + c.name);
            FullDisk disk(kind);
            ASSERT_TRUE(disk.isValid());
            const QString target = disk.filePath(QStringLiteral("aurilo.u"));
            writeFile(target, hex(kOldBytes));
            const QDir folder = QFileInfo(target).dir();
            const auto files = [&folder] {
                return folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
            };
            disk.fill(c.room);
            // The listing is taken after the disk is filled, so any difference afterwards comes
            // from the save alone.
            const QStringList before = files();
            const auto error = errorOf([&] {
                CArchive().Serialize(target, "NEW", 1, [&](CArchive& a) {
                    // Each setArcInt adds 2 bytes, so the loop fills the file to c.bytes, rounded
                    // up to even. For the small case that is (300 - kHeaderSize) / 2 values after
                    // the header.
                    for (qint64 left = c.bytes - CArchive::kHeaderSize; left > 0; left -= 2)
                        a.setArcInt(0x4142);
                });
            });
            disk.release();
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number(), CArchive::kErrWrite);
            // The description must equal the reason the disk reports, so the error carries the
            // system's own message for the failed write.
            EXPECT_EQ(error->description(), disk.reason());
            EXPECT_EQ(readFile(target), hex(kOldBytes));
            EXPECT_EQ(files(), before) << "a temporary file was left behind";
        }
    }
}

} // namespace
