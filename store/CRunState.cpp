/*
 * Builds the run's single state object on first use and installs it as the text table's language
 * source. A file-level owner pointer makes sure a destroyed state withdraws only a source it
 * installed itself. The language comes from the profile once one is loaded, and a profile being
 * read is first given the options' language.
 */
#include "store/CRunState.h"

#include "base/CError.h"
#include "store/AppPaths.h"
#include "text/TextTable.h"

namespace {

// The state whose language the text table asks, so that only it takes the source away.
const CRunState* g_langOwner = nullptr;

} // namespace

CRunState::CRunState() : m_user(std::make_shared<CUser>())
{
    m_user->setName(QLatin1String(CUser::kDefaultName));
}

CRunState::~CRunState()
{
    // If a later state has installed its own source, g_langOwner points at that one and this
    // destructor leaves the table alone.
    if (g_langOwner == this) {
        SetLangSource(nullptr);
        g_langOwner = nullptr;
    }
}

void CRunState::SetCurrentUser(std::shared_ptr<CUser> user)
{
    if (user)
        m_user = std::move(user);
}

int CRunState::CurrentLang() const
{
    return m_profile ? m_profile->Lang() : m_prgOpts.Lang();
}

void CRunState::InstallLangSource()
{
    SetLangSource([this] { return CurrentLang(); });
    g_langOwner = this;
}

QString CRunState::UserProfileFile() const
{
    return AppPaths::ProfileFile(m_user->Name(), m_sys.PFile());
}

bool CRunState::ReadUserProfile()
{
    auto profile = std::make_shared<CUserProf>();
    // Set before reading, so a missing or unreadable file leaves the options' language in the
    // profile instead of the profile's default of -1.
    profile->setLang(m_prgOpts.Lang());
    bool read = true;
    try {
        profile->Read(UserProfileFile());
    } catch (const CError&) {
        read = false;
    }
    // The profile becomes current even when the read failed, so after this call there is always a
    // profile.
    m_profile = profile;
    m_prgOpts.setLastUser(m_user->Name());
    return read;
}

void CRunState::SaveUserProfile() const
{
    if (m_profile)
        m_profile->Save(UserProfileFile());
}

void CRunState::CheckRights()
{
    m_locked = m_sys.Secure() && m_user->Name() != m_sys.AdmName();
}

bool CRunState::IsLocked(int area) const
{
    if (!m_locked)
        return false;
    switch (area) {
    case LockArea::MIDI:
        return m_sys.SecMIDI();
    case LockArea::Exe:
        return m_sys.SecExe();
    case LockArea::Lang:
        return m_sys.SecLang();
    case LockArea::DB:
        return m_sys.SecDB();
    case LockArea::Always:
        return true;
    default:
        return false;
    }
}

CRunState& RunState()
{
    static CRunState state;
    return state;
}
