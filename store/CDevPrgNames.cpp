/*
 * Keeps one CPrgNames set per device name in m_sets, with m_positions mapping each name to its
 * index, and moves the whole collection to and from a CArchive file. Deserialize sends every set
 * it reads through setDevPrgNames without clearing first, so sets from the file join those already
 * held or replace the ones with the same name.
 */
#include "store/CDevPrgNames.h"

#include "base/CError.h"
#include "base/IArchive.h"
#include "store/AppPaths.h"
#include "store/CArchive.h"

std::optional<CPrgNames> CDevPrgNames::DevPrgNames(const QString& sDevName) const {
    const qsizetype position = m_positions.value(sDevName, -1);
    if (position < 0)
        return std::nullopt;
    // Returns a copy, so changes to it reach the store only through setDevPrgNames.
    return m_sets[position];
}

void CDevPrgNames::setDevPrgNames(const QString& sDevName, const CPrgNames& names) {
    CPrgNames stored = names;
    stored.setDevName(sDevName);
    const qsizetype position = m_positions.value(sDevName, -1);
    if (position >= 0) {
        m_sets[position] = stored;
        return;
    }
    m_positions.insert(sDevName, m_sets.size());
    m_sets.append(stored);
}

void CDevPrgNames::ReadNames(const QString& path) {
    try {
        CArchive arch;
        arch.Deserialize(path, kIdentifier, kVersion, [this](CArchive& a) { Deserialize(a); });
    } catch (const CError& error) {
        // Only the file-not-found number is swallowed; an open, read or header failure still
        // propagates.
        if (error.number() != CArchive::kErrFileNotFound)
            throw;
    }
}

void CDevPrgNames::ReadNames() {
    ReadNames(AppPaths::DevPrgNamesFile());
}

void CDevPrgNames::SaveNames(const QString& path) const {
    CArchive arch;
    arch.Serialize(path, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CDevPrgNames::SaveNames() const {
    SaveNames(AppPaths::DevPrgNamesFile());
}

void CDevPrgNames::Serialize(IArchive& arch) const {
    arch.setArcLong(qint32(m_sets.size()));
    for (const CPrgNames& set : m_sets)
        set.Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CDevPrgNames::Deserialize(IArchive& arch) {
    const qint32 count = arch.arcLong();
    for (qint32 i = 0; i < count; ++i) {
        CPrgNames set;
        set.Deserialize(arch);
        setDevPrgNames(set.DevName(), set);
    }
}
