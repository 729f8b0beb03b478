/*
 * Gives each start-up test the fixture it runs in. A temporary folder serves as both the program
 * and the writable folder, and the run-wide state is reset to a default user. The fixture's manual
 * clock and a test MIDI platform with one output and one input are installed as the process-wide
 * services. TearDown uninstalls each of them, so no test leaves a global service pointing at a
 * destroyed object. The helpers write the options and system files that start-up reads.
 */
#pragma once

#include "base/testing/CManualTimeSource.h"
#include "midi/IMidiPlatform.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "store/AppPaths.h"
#include "store/CRunState.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A fresh run: an empty program folder of its own, the run-wide state as at creation, a
// manual clock and a scripted MIDI service with one output and one input.
class StartupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // Stops the test before the global paths are pointed at a folder that could not be made.
        ASSERT_TRUE(folder.isValid());
        AppPaths::setProgramFolder(folder.path());
        AppPaths::setWritableFolder(folder.path());
        // The state is reset before the language source is installed, so the source is installed
        // on state that has just been rebuilt.
        resetRunState();
        RunState().InstallLangSource();
        CTimeSource::install(&clock);
        // The platform is shared: the fixture keeps midi to inspect it, for example inputOpen,
        // while start-up uses the installed copy.
        midi = std::make_shared<CMidiTestPlatform>();
        midi->addOutDevice(QStringLiteral("Synth Port"));
        midi->addInDevice(QStringLiteral("Keys In"));
        IMidiPlatform::install(midi);
    }

    void TearDown() override
    {
        // The services are removed before the clock and state they may refer to; the paths are
        // cleared last.
        IMidiPlatform::install(nullptr);
        CTimeSource::install(nullptr);
        resetRunState();
        SetLangSource(nullptr);
        AppPaths::setProgramFolder(QString());
        AppPaths::setWritableFolder(QString());
    }

    static void resetRunState()
    {
        CRunState& state = RunState();
        // Settings, options and profile go back to defaults, and a new user with the default name
        // takes the place of any earlier one.
        state.SysSettings() = CAurSys();
        state.PrgOpts() = CPrgOpts();
        state.SetCurrentUserProf(nullptr);
        auto user = std::make_shared<CUser>();
        user->setName(QLatin1String(CUser::kDefaultName));
        state.SetCurrentUser(user);
        // Rights are checked last, after every input they could read has been replaced.
        state.CheckRights();
    }

    QString path(const char* name) const
    {
        // Names a file in the test's own temporary folder, which is also the program folder.
        return QDir(folder.path()).filePath(QLatin1String(name));
    }

    // Writes an options file holding only a language and a last user; everything else keeps the
    // defaults of a fresh CPrgOpts.
    void writeOptions(const QString& file, qint16 lang, const QString& lastUser = QString()) const
    {
        CPrgOpts opts;
        opts.setLang(lang);
        opts.setLastUser(lastUser);
        opts.Save(file);
    }

    void writeSysFile(const CAurSys& sys) const { sys.Save(AppPaths::SysFile()); }

    static QByteArray bytes(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened reads as empty bytes, so comparisons still run and fail
        // plainly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    CManualTimeSource clock;
    std::shared_ptr<CMidiTestPlatform> midi;
};
