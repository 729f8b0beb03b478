/*
 * Runs the program over settings files on a disk that is made full before shutdown. It checks that
 * each failed save is reported with the file and reason and that the old files keep their bytes.
 * It also checks that paths holding control characters are shown escaped in messages. run() wires
 * hooks that skip the wizard and boxes and collect every failed save.
 */
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/tests/StartupFixture.h"
#include "base/CError.h"
#include "store/testing/FullDisk.h"

#include <QRegularExpression>

namespace {

// Holds one reported save failure: the file, the error's description and the message built for the
// user.
struct FailedSave {
    QString file;
    QString reason;
    QString message;
};

class FullDiskShutdown : public StartupFixture {
protected:
    // Start-up with no wizard and no boxes; every failed save is kept with its message.
    bool run(QList<FailedSave>& failed)
    {
        CStartup::Hooks h;
        h.WizardKeysHeld = [] { return false; };
        h.RunWizard = [](CRunState&) { return false; };
        h.ShowSystemMessage = [](const QString&) {};
        h.ShowWelcome = [](QWidget*) {};
        // Collects every failed save in report order, with the message the program would show.
        h.ReportSaveError = [&failed](const CError& error, const QString& file) {
            failed.append({file, error.description(), SaveErrorMessage(error, file)});
        };
        startup = std::make_unique<CStartup>(h);
        return startup->Main();
    }

    std::unique_ptr<CStartup> startup;
};

// The settings of a user who has worked with the program: both files exist before the run.
TEST_F(FullDiskShutdown, EveryOldSettingsFileStaysAndTheUserIsToldWhichAndWhy)
{
    // Repeated for each full-disk kind the platform offers, each in its own trace.
    for (const FullDisk::Kind kind : FullDisk::AvailableKinds()) {
        SCOPED_TRACE(FullDisk::Name(kind));
        FullDisk disk(kind);
        ASSERT_TRUE(disk.isValid());
        const QString folder = QFileInfo(disk.filePath(QStringLiteral("x"))).path();
        // Both folders point at the disk so every save goes there.
        AppPaths::setProgramFolder(folder);
        AppPaths::setWritableFolder(folder);
        const QString options = AppPaths::DefaultOptionsFile();
        const QString profile = disk.filePath(QStringLiteral("aurilo.u"));
        writeOptions(options, Lang::English, QStringLiteral("aurilo"));
        CUserProf old;
        old.setLang(Lang::English);
        // A changed error sound makes the stored profile differ from a fresh default one.
        old.setErrSound(3);
        old.Save(profile);
        const QByteArray oldOptions = bytes(options);
        const QByteArray oldProfile = bytes(profile);

        QList<FailedSave> failed;
        ASSERT_TRUE(run(failed));
        disk.fill(0);
        // Closing the main window triggers the shutdown saves against the full disk.
        startup->MainWindow()->close();
        disk.release();

        // Options are saved before the profile, so exactly those two failures come in that order.
        ASSERT_EQ(failed.size(), 2);
        EXPECT_EQ(failed[0].file, options);
        EXPECT_EQ(failed[1].file, profile);
        for (const FailedSave& save : failed) {
            EXPECT_EQ(save.reason, disk.reason());
            EXPECT_EQ(save.message, QStringLiteral("The settings could not be saved in %1: %2")
                                        .arg(save.file, disk.reason()));
        }
        // A failed save must leave each old file byte for byte as it was.
        EXPECT_EQ(bytes(options), oldOptions);
        EXPECT_EQ(bytes(profile), oldProfile);
        // Startup and run state are reset so the next disk kind starts clean.
        startup.reset();
        resetRunState();
    }
}

// A system file is a file like any other: the options path it names is shown escaped.
TEST_F(FullDiskShutdown, AnUnreadableOptionsFileIsNamedEscaped)
{
    CAurSys sys;
    // The options path names a file that does not exist and carries control characters after a
    // normal folder.
    sys.setPFile(path("x") + QString::fromUtf8("\x1b]0;pwned\x07\nY.p"));
    writeSysFile(sys);
    QStringList messages;
    CStartup::Hooks h;
    h.WizardKeysHeld = [] { return false; };
    h.RunWizard = [](CRunState&) { return true; };
    h.ShowSystemMessage = [&messages](const QString& message) { messages << message; };
    startup = std::make_unique<CStartup>(h);
    startup->Main();
    // Each control character appears as a \xNN escape in the one system message.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Unable to read configuration file: ") +
                                    path("x") + QStringLiteral("\\x1B]0;pwned\\x07\\x0AY.p")});
}

TEST(SaveErrorMessage, NamesTheFileAndTheReasonOnOneLineWithoutControlCharacters)
{
    const CError error(qint32(0x80040204u), QStringLiteral("No space left on device"),
                       QStringLiteral("CArchive"));
    // The name holds control characters and a non-ASCII letter. Both are escaped byte by byte, as
    // \xC3\xA9 shows.
    const QString file = QString::fromUtf8("/home/u/\x1b]0;pwned\x07\nEvil\xc3\xa9.u");
    const QString message = SaveErrorMessage(error, file);
    EXPECT_EQ(message, QStringLiteral("The settings could not be saved in "
                                      "/home/u/\\x1B]0;pwned\\x07\\x0AEvil\\xC3\\xA9.u: "
                                      "No space left on device"));
    // No byte from 0x00 to 0x1F, and no 0x7F, may remain in the message.
    EXPECT_FALSE(message.contains(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]"))));
}

} // namespace
