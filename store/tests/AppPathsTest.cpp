/*
 * Tests where AppPaths places settings, profile, history and data files. For each test the fixture
 * points the program and writable folders at two fresh temporary folders, then clears both
 * afterwards so no test sees another's folders. The resolution tests use real executable paths
 * instead of the fixture.
 */
#include "store/AppPaths.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace ArchiveFiles;

namespace {

class AppPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppPaths::setProgramFolder(m_program.path());
        AppPaths::setWritableFolder(m_writable.path());
    }
    void TearDown() override {
        AppPaths::setProgramFolder({});
        AppPaths::setWritableFolder({});
    }
    // Builds the path a file is expected to have in the writable folder.
    QString writable(const char* name) const { return QDir(m_writable.path()).filePath(name); }

    QTemporaryDir m_program;
    QTemporaryDir m_writable;
};

TEST_F(AppPathsTest, SettingsFilesLiveInTheWritableFolder) {
    EXPECT_EQ(AppPaths::WritableFolder(), QDir::cleanPath(m_writable.path()));
    EXPECT_EQ(AppPaths::ProgramFolder(), QDir::cleanPath(m_program.path()));
    EXPECT_EQ(AppPaths::SysFile(), writable("auriloev.s"));
    EXPECT_EQ(AppPaths::DefaultOptionsFile(), writable("auriloev.p"));
    EXPECT_EQ(AppPaths::DevPrgNamesFile(), writable("aurilo.dpn"));
    EXPECT_EQ(AppPaths::ProfileFile(QStringLiteral("aurilo")), writable("aurilo.u"));
    EXPECT_EQ(AppPaths::HistoryFile(QStringLiteral("aurilo")), writable("aurilo.history.sqlite"));
    // A separator in the user name is flattened to '_', so '../Ana' becomes '.._Ana'. When an
    // options file is given, the history file sits in that file's folder.
    EXPECT_EQ(AppPaths::HistoryFile(QStringLiteral("../Ana"), QStringLiteral("/f/auriloev.p")),
              QStringLiteral("/f/.._Ana.history.sqlite"));
}

TEST_F(AppPathsTest, ProfilesLiveInTheOptionsFileFolder) {
    // Read from the cases: an absolute options file sets the folder, in either separator style. A
    // bare file name falls back to the writable folder. '/' and '\' in the user become '_', and
    // '..' alone becomes '__'.
    const struct {
        const char* user;
        const char* optionsFile;
        QString profile;
    } cases[] = {
        {"aurilo", "/f/auriloev.p", "/f/aurilo.u"},
        {"Ana", "/f/g/other.p", "/f/g/Ana.u"},
        {"ana", "C:\\aurilo\\auriloev.p", "C:\\aurilo\\ana.u"},
        {"aurilo", "auriloev.p", writable("aurilo.u")},
        {"../escape", "/f/auriloev.p", "/f/.._escape.u"},
        {"a\\b", "/f/auriloev.p", "/f/a_b.u"},
        {"..", "/f/auriloev.p", "/f/__.u"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(
            AppPaths::ProfileFile(QString::fromUtf8(c.user), QString::fromUtf8(c.optionsFile)),
            c.profile);
    }
}

TEST_F(AppPathsTest, FolderOfKeepsTheLastSeparator) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/a/b/c.p", "/a/b/"},
        {"C:\\a\\c.p", "C:\\a\\"},
        {"/a\\b/c.p", "/a\\b/"},
        {"c.p", ""},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(AppPaths::FolderOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
    }
}

TEST_F(AppPathsTest, DataFilesAreFoundInTheProgramFolderOnly) {
    QDir(m_program.path()).mkpath(QStringLiteral("help/eng"));
    writeFile(QDir(m_program.path()).filePath(QStringLiteral("help/eng/index.html")), "x");
    // The same kind of file placed in the writable folder must not be found, so data lookups
    // search the program folder alone.
    writeFile(writable("major.slb"), "x");
    EXPECT_EQ(AppPaths::FindDataFile(QStringLiteral("help/eng/index.html")),
              QDir(m_program.path()).filePath(QStringLiteral("help/eng/index.html")));
    EXPECT_EQ(AppPaths::FindDataFile(QStringLiteral("major.slb")), QString());
}

TEST(AppPathsResolutionTest, AnInstalledCopyWritesInTheUserFolderAPortableOneBesideItself) {
    const QTemporaryDir root;
    const QDir dir(root.path());
    const QString user = QDir::cleanPath(dir.filePath(QStringLiteral("user-data")));
    // Only the executable folder 'prefix/bin', whose parent holds the program's share folder,
    // writes in the user folder. A folder holding help, a bare folder, and a bin without a share
    // folder all write beside the executable.
    dir.mkpath(QStringLiteral("prefix/bin"));
    dir.mkpath(QStringLiteral("prefix/share/aurilo/help"));
    dir.mkpath(QStringLiteral("portable/help"));
    dir.mkpath(QStringLiteral("bare"));
    dir.mkpath(QStringLiteral("lonely/bin"));
    const struct {
        const char* executableFolder;
        bool inUserFolder;
    } cases[] = {
        {"prefix/bin", true},
        {"portable", false},
        {"bare", false},
        {"lonely/bin", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executableFolder);
        const QString exe = QDir::cleanPath(dir.filePath(QString::fromUtf8(c.executableFolder)));
        EXPECT_EQ(AppPaths::WritableFolderFor(exe, user), c.inUserFolder ? user : exe);
    }
}

TEST(AppPathsResolutionTest, AWritableExecutableFolderIsUsedForBoth) {
    int argc = 1;
    char name[] = "store_tests";
    char* argv[] = {name, nullptr};
    // A QCoreApplication must exist for applicationDirPath to answer.
    QCoreApplication app(argc, argv);
    const QString exe = QDir::cleanPath(QCoreApplication::applicationDirPath());
    // This is an assertion so the test stops when the build folder is not writable, since the
    // expectations below need it to be.
    ASSERT_TRUE(QFileInfo(exe).isWritable());
    EXPECT_EQ(AppPaths::WritableFolder(), exe);
    EXPECT_EQ(AppPaths::SysFile(), exe + QStringLiteral("/auriloev.s"));
    ASSERT_FALSE(AppPaths::DataFolders().isEmpty());
    // ASSERT_FALSE above stops the test on an empty list before first() would be called on it.
    EXPECT_EQ(AppPaths::DataFolders().first(), exe);
    EXPECT_EQ(AppPaths::ProgramFolder(), exe);
}

} // namespace
