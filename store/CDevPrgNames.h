#pragma once

#include "store/CPrgNames.h"
#include "text/TextIds.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class IArchive;

// Every device's instrument names, kept in "aurilo.dpn"; one set per device name.
class CDevPrgNames {
public:
    static constexpr const char* kIdentifier = "DPN1.0";
    static constexpr qint16 kVersion = 1;
    // Texts of the error reports the callers of ReadNames and SaveNames show.
    static constexpr int kReadErrTextId = TextId::ErrorReadingMIDIProgramsNames;
    static constexpr int kSaveErrTextId = TextId::ErrorSavingMIDIProgramsNames;

    // The set stored for that exact device name, or none.
    std::optional<CPrgNames> DevPrgNames(const QString& sDevName) const;
    // Replaces the set stored for the device (in its place), or adds it; the stored copy
    // carries sDevName as its DevName so the file keys it the same way.
    void setDevPrgNames(const QString& sDevName, const CPrgNames& names);

    // Sets in collection order; Item is one-based.
    int Count() const { return int(m_sets.size()); }
    const CPrgNames& Item(int position) const { return m_sets.at(position - 1); }

    // A missing file is not an error: the sets stay as they are. Any other failure throws
    // CError after keeping every set read completely; a repeated device name replaces the
    // earlier set.
    void ReadNames(const QString& path);
    void ReadNames();
    // Throws CError; a failed save leaves the old file untouched.
    void SaveNames(const QString& path) const;
    void SaveNames() const;

    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

private:
    QList<CPrgNames> m_sets;
    // Position of each device name in m_sets, so a file of many sets reads in linear time.
    QHash<QString, qsizetype> m_positions;
};
