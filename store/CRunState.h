#pragma once

#include "store/CAurSys.h"
#include "store/CPrgOpts.h"
#include "store/CUser.h"
#include "store/CUserProf.h"

#include <memory>

// Areas the administrator can lock; IsLocked answers by these numbers.
namespace LockArea {
constexpr int MIDI = 0;
constexpr int Exe = 1;
constexpr int Lang = 2;
constexpr int DB = 3;
constexpr int Always = 5;
} // namespace LockArea

// The objects that live for the whole run: system settings, program options, the current
// user and the current profile, and the run's locked state.
class CRunState {
public:
    // The current user starts as the default user; there is no profile yet.
    CRunState();
    // Takes its language source away from the text table if it is still the one in force.
    ~CRunState();
    CRunState(const CRunState&) = delete;
    CRunState& operator=(const CRunState&) = delete;

    CAurSys& SysSettings() { return m_sys; }
    const CAurSys& SysSettings() const { return m_sys; }
    CPrgOpts& PrgOpts() { return m_prgOpts; }
    const CPrgOpts& PrgOpts() const { return m_prgOpts; }
    // Never null.
    std::shared_ptr<CUser> CurrentUser() const { return m_user; }
    // A null user is ignored.
    void SetCurrentUser(std::shared_ptr<CUser> user);
    // Null before the first profile is loaded.
    std::shared_ptr<CUserProf> CurrentUserProf() const { return m_profile; }
    void SetCurrentUserProf(std::shared_ptr<CUserProf> profile) { m_profile = std::move(profile); }
    // The current profile's scores; null before the first profile is loaded.
    CScores* CurrentScores() const { return m_profile ? &m_profile->Scores() : nullptr; }

    // The profile's language once there is a profile, the program options' before.
    int CurrentLang() const;
    // Makes the text table ask this object for the language from now on.
    void InstallLangSource();

    // The current user's profile, in the folder of the program options file.
    QString UserProfileFile() const;
    // Creates the current user's profile with the options' language, reads it and makes it
    // current, and records the user as the last one. False when the file could not be read
    // (no profile yet, or a bad one): the profile then holds defaults plus what was read.
    bool ReadUserProfile();
    // Throws CError; does nothing without a profile.
    void SaveUserProfile() const;

    // Locks the run when the administrator's locks are in force and the current user's name
    // is not the administrator's (exact comparison). Only the name is compared: no password.
    void CheckRights();
    bool Locked() const { return m_locked; }
    // False while unlocked; when locked, the lock of that area (see LockArea), true for
    // LockArea::Always and false for any other number.
    bool IsLocked(int area) const;

private:
    CAurSys m_sys;
    CPrgOpts m_prgOpts;
    std::shared_ptr<CUser> m_user;
    std::shared_ptr<CUserProf> m_profile;
    // A run starts unlocked, whatever the system file says, until CheckRights is called.
    bool m_locked = false;
};

// The run's one set of these objects.
CRunState& RunState();
