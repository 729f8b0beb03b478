/*
 * Stores the system settings as one CArchive file. Save writes the header and then the fields in
 * Serialize's order, and Read checks the header and reads the fields back in the same order
 * through Deserialize. Booleans travel as 16-bit -1 or 0. The administrator's name and password
 * travel as a count followed by one shifted 16-bit code per character, through the helpers in the
 * anonymous namespace.
 */
#include "store/CAurSys.h"

#include "base/CError.h"
#include "base/IArchive.h"
#include "store/AppPaths.h"
#include "store/CArchive.h"
#include "store/Windows1252.h"

namespace {

constexpr qint16 kTrue = -1;
constexpr qint16 kFalse = 0;

void writeBool(IArchive& arch, bool value) {
    arch.setArcInt(value ? kTrue : kFalse);
}

bool readBool(IArchive& arch) {
    // Any nonzero value reads as true, not only -1.
    return arch.arcInt() != 0;
}

// A count, then one shifted 16-bit code per character.
void writeCodedName(IArchive& arch, const QString& name, const char* field) {
    const QByteArray bytes = Windows1252::fromUnicode(name);
    if (bytes.size() > CArchive::kMaxStringLength)
        throw CError(CArchive::kErrOverflow, QStringLiteral("Overflow"), QStringLiteral("CAurSys"),
                     QStringLiteral("writing %1 of %2 characters").arg(field).arg(bytes.size()));
    arch.setArcInt(qint16(bytes.size()));
    for (char byte : bytes)
        arch.setArcInt(qint16(static_cast<unsigned char>(byte) + CAurSys::kNameCodeOffset));
}

// Codes that fall outside the code page after the shift come back as "?".
QString readCodedName(IArchive& arch) {
    const qint16 length = arch.arcInt();
    QByteArray bytes;
    // A negative length skips the loop and yields an empty name.
    for (int i = 0; i < length; ++i) {
        const int code = arch.arcInt() - CAurSys::kNameCodeOffset;
        bytes.append(code >= 0 && code <= 0xFF ? char(code) : Windows1252::kReplacement);
    }
    return Windows1252::toUnicode(bytes);
}

} // namespace

QString CAurSys::PFilePath() const {
    return AppPaths::FolderOf(m_pFile);
}

void CAurSys::Read(const QString& sPathName) {
    // The read goes into a fresh object and is assigned only after Deserialize returns, which
    // keeps this object unchanged when the read throws.
    CAurSys read;
    CArchive arch;
    arch.Deserialize(sPathName, kIdentifier, kVersion,
                     [&read](CArchive& a) { read.Deserialize(a); });
    *this = read;
}

void CAurSys::Save(const QString& sPathName) const {
    CArchive arch;
    arch.Serialize(sPathName, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CAurSys::Serialize(IArchive& arch) const {
    arch.setArcString(m_pFile);
    writeBool(arch, m_secure);
    writeCodedName(arch, m_admName, "AdmName");
    writeCodedName(arch, m_admPwd, "AdmPwd");
    writeBool(arch, m_secDB);
    writeBool(arch, m_secMIDI);
    writeBool(arch, m_secExe);
    writeBool(arch, m_secLang);
    arch.setArcString(m_indev);
    arch.setArcString(m_outdev);
}

// The order must stay identical to Serialize, since the file carries no field names.
void CAurSys::Deserialize(IArchive& arch) {
    m_pFile = arch.arcString();
    m_secure = readBool(arch);
    m_admName = readCodedName(arch);
    m_admPwd = readCodedName(arch);
    m_secDB = readBool(arch);
    m_secMIDI = readBool(arch);
    m_secExe = readBool(arch);
    m_secLang = readBool(arch);
    m_indev = arch.arcString();
    m_outdev = arch.arcString();
}
