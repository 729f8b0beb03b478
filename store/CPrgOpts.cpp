/*
 * Moves the language and then the last user through an archive; Read and Save wrap that in a whole
 * file with its identifier and version.
 */
#include "store/CPrgOpts.h"

#include "base/IArchive.h"
#include "store/CArchive.h"

void CPrgOpts::Read(const QString& sPathName) {
    // The file is read into a fresh object, which is copied over this one only after the archive
    // call returns.
    CPrgOpts read;
    CArchive arch;
    arch.Deserialize(sPathName, kIdentifier, kVersion,
                     [&read](CArchive& a) { read.Deserialize(a); });
    *this = read;
}

void CPrgOpts::Save(const QString& sPathName) const {
    CArchive arch;
    arch.Serialize(sPathName, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CPrgOpts::Serialize(IArchive& arch) const {
    arch.setArcInt(m_lang);
    arch.setArcString(m_lastUser);
}

void CPrgOpts::Deserialize(IArchive& arch) {
    m_lang = arch.arcInt();
    m_lastUser = arch.arcString();
}
