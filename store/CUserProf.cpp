/*
 * Stores a user's profile as one archive: language, the editing flag, the error sound, the
 * MIDI-answer flag, exercise options, the formula set, MIDI options and a counted list of window
 * records. The formula set answers false instead of throwing, so a wrapper archive keeps the last
 * CError that passed through it. The profile then rethrows that error, or a new one naming the
 * step. Window records live in a list searched linearly by name; a lookup by a missing name
 * throws, and positions are one-based.
 */
#include "store/CUserProf.h"

#include "base/CError.h"
#include "base/IArchive.h"
#include "store/CArchive.h"
#include "store/CollectionErrors.h"

#include <QSet>

#include <optional>
#include <type_traits>

namespace {

const char* const kSource = "CUserProf";

// The formula set keeps archive errors to itself and answers false; this remembers the
// error on the way through, so the profile can raise the real one.
class ErrorKeepingArchive : public IArchive {
public:
    explicit ErrorKeepingArchive(IArchive& inner) : m_inner(inner) {}

    qint16 arcInt() override
    {
        return keep([&] { return m_inner.arcInt(); });
    }
    void setArcInt(qint16 value) override
    {
        keep([&] { m_inner.setArcInt(value); });
    }
    qint32 arcLong() override
    {
        return keep([&] { return m_inner.arcLong(); });
    }
    void setArcLong(qint32 value) override
    {
        keep([&] { m_inner.setArcLong(value); });
    }
    QString arcString() override
    {
        return keep([&] { return m_inner.arcString(); });
    }
    void setArcString(const QString& value) override
    {
        keep([&] { m_inner.setArcString(value); });
    }

    // The error that stopped the formula set, or one naming the step when it kept none.
    [[noreturn]] void raise(qint32 fallbackNumber, const char* description, const char* what) const
    {
        // A copy of the last error seen is thrown, so its number and text match what the archive
        // raised; the fallback is used only when the formula set answered false with no archive
        // error.
        if (m_last)
            throw *m_last;
        throw CError(fallbackNumber, QLatin1String(description), kSource, QLatin1String(what));
    }

private:
    // The error is copied and then rethrown, so it still unwinds through the formula set; only the
    // latest one is kept, and the call's return type, void included, passes straight through.
    template <class Call> std::invoke_result_t<Call> keep(Call call)
    {
        try {
            return call();
        } catch (const CError& error) {
            m_last = error;
            throw;
        }
    }

    IArchive& m_inner;
    std::optional<CError> m_last;
};

void writeBool(IArchive& arch, bool value)
{
    // True is written as -1 and false as 0; readBool treats any nonzero value as true, so a file
    // holding 1 also reads as true.
    arch.setArcInt(value ? -1 : 0);
}

bool readBool(IArchive& arch)
{
    return arch.arcInt() != 0;
}

} // namespace

CWOpts& CUserProf::WinOpts(const QString& sWindow)
{
    const qsizetype index = windowIndex(sWindow);
    if (index < 0)
        CollectionErrors::InvalidKey(kSource, sWindow);
    return m_windows[index];
}

const CWOpts& CUserProf::WinOpts(const QString& sWindow) const
{
    const qsizetype index = windowIndex(sWindow);
    if (index < 0)
        CollectionErrors::InvalidKey(kSource, sWindow);
    return m_windows[index];
}

CWOpts* CUserProf::FindWinOpts(const QString& sWindow)
{
    const qsizetype index = windowIndex(sWindow);
    return index < 0 ? nullptr : &m_windows[index];
}

void CUserProf::AddWinOpts(const CWOpts& record)
{
    // The old record is removed and the new one appended, which moves a replaced window to the
    // end; e.g. adding WMain to [WMain, WKeyb] gives [WKeyb, WMain].
    const qsizetype index = windowIndex(record.Name());
    if (index >= 0)
        m_windows.remove(index);
    m_windows.append(record);
}

const CWOpts& CUserProf::WinOptsAt(qint32 position) const
{
    // Position 1 maps to index 0; 0, negative positions and anything past the count throw.
    if (position < 1 || position > m_windows.size())
        CollectionErrors::Subscript(kSource, position);
    return m_windows[position - 1];
}

qsizetype CUserProf::windowIndex(const QString& name) const
{
    for (qsizetype i = 0; i < m_windows.size(); ++i)
        if (m_windows[i].Name() == name)
            return i;
    return -1;
}

void CUserProf::Read(const QString& sPath)
{
    CArchive arch;
    arch.Deserialize(sPath, kIdentifier, kVersion, [this](CArchive& a) { Deserialize(a); });
}

void CUserProf::Save(const QString& sPath) const
{
    CArchive arch;
    arch.Serialize(sPath, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CUserProf::Serialize(IArchive& arch) const
{
    arch.setArcInt(m_lang);
    writeBool(arch, m_editOpts);
    arch.setArcInt(m_errSound);
    writeBool(arch, m_midiAnswer);
    m_allExeOpts.Serialize(arch);
    serializeFormulas(arch);
    m_midi.Serialize(arch);
    // The count is written as a 16-bit value, so a longer list is refused with an overflow error
    // before any count is written, not stored with a wrong count.
    if (m_windows.size() > CExeOpts::kMaxCount)
        throw CError(CArchive::kErrOverflow, QStringLiteral("Overflow"), kSource,
                     QStringLiteral("writing %1 window records").arg(m_windows.size()));
    arch.setArcInt(qint16(m_windows.size()));
    for (const CWOpts& window : m_windows)
        window.Serialize(arch);
}

void CUserProf::Deserialize(IArchive& arch)
{
    m_lang = arch.arcInt();
    m_editOpts = readBool(arch);
    m_errSound = arch.arcInt();
    m_midiAnswer = readBool(arch);
    m_allExeOpts.Deserialize(arch);
    deserializeFormulas(arch);
    m_midi.Deserialize(arch);
    deserializeWindows(arch);
}

// A formula set cut short must not be committed as a whole profile.
void CUserProf::serializeFormulas(IArchive& arch) const
{
    ErrorKeepingArchive keeping(arch);
    if (!m_scores.Formulas().Serialize(keeping))
        keeping.raise(CArchive::kErrWrite, "Write error.", "writing the formula set");
}

void CUserProf::deserializeFormulas(IArchive& arch)
{
    ErrorKeepingArchive keeping(arch);
    if (!m_scores.Formulas().Deserialize(keeping))
        keeping.raise(CArchive::kErrBadFile, "Invalid or corrupted file.",
                      "reading the formula set");
}

// A record is added only once it is read whole; the count is never trusted for an allocation.
void CUserProf::deserializeWindows(IArchive& arch)
{
    // Cleared first, so a read that fails partway leaves only the records read so far.
    m_windows.clear();
    // Names seen so far, so a file of many window records reads in linear time.
    QSet<QString> names;
    const int count = arch.arcInt();
    for (int i = 0; i < count; ++i) {
        CWOpts window;
        window.Deserialize(arch);
        // A repeated name throws after the earlier records were appended, so the list keeps every
        // record before the duplicate.
        if (names.contains(window.Name()))
            CollectionErrors::DuplicateKey(kSource, window.Name());
        names.insert(window.Name());
        m_windows.append(window);
    }
}
