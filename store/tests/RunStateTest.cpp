/*
 * Tests CRunState, which holds the system settings, the program options, the current user and that
 * user's profile for a run. CheckRights decides from the secure flag and the administrator name
 * whether the run is locked. IsLocked then answers per area from the four lock flags. A state can
 * install itself as the text language source, and once a profile is set, the profile's language
 * takes over from the options. The profile file sits beside the options file under the user's
 * name, and a missing one yields a default profile.
 */
#include "store/AppPaths.h"
#include "store/CRunState.h"
#include "text/TextTable.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace ArchiveFiles;

namespace {

// Only the name matters to the rights and profile checks here, so the other user fields keep their
// defaults.
std::shared_ptr<CUser> user(const char* name)
{
    auto u = std::make_shared<CUser>();
    u->setName(QString::fromUtf8(name));
    return u;
}

TEST(RunState, CheckRightsLocksOnlyASecureRunOfAnotherUser)
{
    const struct {
        bool secure;
        const char* admName;
        const char* userName;
        bool locked;
    } cases[] = {
        {false, "admin", "aurilo", false}, {false, "", "", false},
        {true, "admin", "admin", false},   {true, "admin", "aurilo", true},
        {true, "Admin", "admin", true},    {true, "admin", "admin ", true},
        {true, "", "aurilo", true},        {true, "", "", false},
        {true, "José", "José", false},
    };
    // Locking needs the secure flag and a user name that differs from the administrator name in an
    // exact comparison. Case and a trailing space both count as differences, an empty
    // administrator name locks any non-empty user, and two empty names match.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.admName) + "/" + c.userName);
        CRunState state;
        state.SysSettings().setSecure(c.secure);
        state.SysSettings().setAdmName(QString::fromUtf8(c.admName));
        state.SetCurrentUser(user(c.userName));
        state.CheckRights();
        EXPECT_EQ(state.Locked(), c.locked);
    }
}

TEST(RunState, ALockedRunAnswersEachAreaByItsLock)
{
    // Areas -1 to 6 for each lock set alone, then all four set.
    const struct {
        bool midi, exe, lang, db;
        // expected[area + 1] holds the answer for each area, so index 0 is area -1. The MIDI, exe,
        // language and database flags lock areas 0, 1, 2 and 3 respectively. Area 5 is locked
        // whenever the run is, and areas -1, 4 and 6 never are.
        bool expected[8];
    } cases[] = {
        {false, false, false, false, {false, false, false, false, false, false, true, false}},
        {true, false, false, false, {false, true, false, false, false, false, true, false}},
        {false, true, false, false, {false, false, true, false, false, false, true, false}},
        {false, false, true, false, {false, false, false, true, false, false, true, false}},
        {false, false, false, true, {false, false, false, false, true, false, true, false}},
        {true, true, true, true, {false, true, true, true, true, false, true, false}},
    };
    for (const auto& c : cases) {
        CRunState state;
        CAurSys& sys = state.SysSettings();
        sys.setSecure(true);
        sys.setAdmName(QStringLiteral("admin"));
        sys.setSecMIDI(c.midi);
        sys.setSecExe(c.exe);
        sys.setSecLang(c.lang);
        sys.setSecDB(c.db);
        for (int area = -1; area <= 6; ++area) {
            SCOPED_TRACE(area);
            EXPECT_FALSE(state.IsLocked(area)) << "a run starts unlocked";
        }
        state.CheckRights();
        for (int area = -1; area <= 6; ++area) {
            SCOPED_TRACE(area);
            EXPECT_EQ(state.IsLocked(area), c.expected[area + 1]);
        }
        // Switching to the administrator and checking again clears every lock, so CheckRights
        // unlocks as well as locks.
        state.SetCurrentUser(user("admin"));
        state.CheckRights();
        for (int area = -1; area <= 6; ++area)
            EXPECT_FALSE(state.IsLocked(area));
    }
}

TEST(RunState, TheProfileLanguageRulesOnceAProfileIsLoaded)
{
    const QString english = RawText(1034);
    const QString spanish = RawText(1034 + Lang::Spanish);
    // The two raw texts must differ, or no language switch below could be observed.
    ASSERT_NE(english, spanish);
    {
        CRunState state;
        // Once installed, LoadText follows the options language until a profile is set. From then
        // on the profile's language rules: changes to the options are ignored, while changes to
        // that same profile object show at once.
        state.InstallLangSource();
        state.PrgOpts().setLang(Lang::Spanish);
        EXPECT_EQ(LoadText(1034), spanish);
        state.PrgOpts().setLang(Lang::English);
        EXPECT_EQ(LoadText(1034), english);

        auto profile = std::make_shared<CUserProf>();
        profile->setLang(Lang::Spanish);
        state.SetCurrentUserProf(profile);
        EXPECT_EQ(LoadText(1034), spanish);
        state.PrgOpts().setLang(Lang::English);
        EXPECT_EQ(LoadText(1034), spanish);
        profile->setLang(Lang::English);
        EXPECT_EQ(LoadText(1034), english);
        profile->setLang(Lang::Spanish);
    }
    // Leaving the block destroys the state, and the language is English again even though the
    // profile was left Spanish.
    EXPECT_EQ(CurrentLang(), Lang::English) << "the source goes with its state";
}

class RunStateProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The options file path fixes the folder for profile files. A non-English options language
        // is set so that a default profile's language can be told apart.
        m_state.SysSettings().setPFile(m_dir.filePath(QStringLiteral("auriloev.p")));
        m_state.SetCurrentUser(user("ana"));
        m_state.PrgOpts().setLang(Lang::Spanish);
    }

    QTemporaryDir m_dir;
    CRunState m_state;
};

TEST_F(RunStateProfileTest, TheProfileLivesBesideTheOptionsFileUnderTheUserName)
{
    EXPECT_EQ(m_state.UserProfileFile(), m_dir.filePath(QStringLiteral("ana.u")));
    // A name with a parent-folder part still yields a profile file in the options file's folder.
    m_state.SetCurrentUser(user("../x"));
    EXPECT_EQ(AppPaths::FolderOf(m_state.UserProfileFile()), m_dir.path() + u'/');
}

TEST_F(RunStateProfileTest, AMissingProfileGivesADefaultOneInTheOptionsLanguage)
{
    // No scores exist before a profile is read. ReadUserProfile returns false for a missing file
    // but still installs a default profile. That profile takes its language from the options,
    // allows editing, has no window options and supplies the current scores. The read also records
    // the user as the last one.
    EXPECT_EQ(m_state.CurrentScores(), nullptr);
    EXPECT_FALSE(m_state.ReadUserProfile());
    const auto profile = m_state.CurrentUserProf();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Lang(), Lang::Spanish);
    EXPECT_TRUE(profile->EditOpts());
    EXPECT_EQ(profile->WinOptsCount(), 0);
    EXPECT_EQ(m_state.CurrentScores(), &profile->Scores());
    EXPECT_EQ(m_state.PrgOpts().LastUser(), QStringLiteral("ana"));
}

TEST_F(RunStateProfileTest, ASavedProfileIsReadBackAsTheCurrentOne)
{
    ASSERT_FALSE(m_state.ReadUserProfile());
    m_state.CurrentUserProf()->setLang(Lang::English);
    m_state.CurrentUserProf()->setErrSound(2);
    // The save writes the current profile to the user's file. Reading it back creates a new object
    // that carries the saved language and error sound, and the run's language follows the new
    // profile.
    m_state.SaveUserProfile();
    const auto saved = m_state.CurrentUserProf();

    EXPECT_TRUE(m_state.ReadUserProfile());
    ASSERT_NE(m_state.CurrentUserProf(), saved);
    EXPECT_EQ(m_state.CurrentUserProf()->Lang(), Lang::English);
    EXPECT_EQ(m_state.CurrentUserProf()->ErrSound(), 2);
    EXPECT_EQ(m_state.CurrentLang(), Lang::English);
}

TEST(RunState, TheDefaultUserIsThereFromTheStartAndNeverNull)
{
    CRunState state;
    // A new state already has the default user. Passing null keeps a user in place, while the
    // profile stays null and CurrentLang reports -1 with no profile.
    EXPECT_EQ(state.CurrentUser()->Name(), QStringLiteral("aurilo"));
    state.SetCurrentUser(nullptr);
    ASSERT_NE(state.CurrentUser(), nullptr);
    EXPECT_EQ(state.CurrentUserProf(), nullptr);
    EXPECT_EQ(state.CurrentLang(), -1);
}

} // namespace
