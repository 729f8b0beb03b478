#pragma once

#include <QString>

class IArchive;

// The program options of the run: the interface language and the last user.
class CPrgOpts {
public:
    static constexpr const char* kIdentifier = "AURPROGOPT";
    static constexpr qint16 kVersion = 1;
    static constexpr qint16 kLangNotConfigured = -1;

    qint16 Lang() const { return m_lang; }
    void setLang(qint16 value) { m_lang = value; }
    const QString& LastUser() const { return m_lastUser; }
    void setLastUser(const QString& value) { m_lastUser = value; }

    // Throws CError. A failed read leaves this object as it was, so an unreadable file
    // keeps Lang at "not configured" and start-up runs the configuration wizard.
    void Read(const QString& sPathName);
    // Throws CError; a failed save leaves the old file untouched.
    void Save(const QString& sPathName) const;

    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

    bool operator==(const CPrgOpts&) const = default;

private:
    qint16 m_lang = kLangNotConfigured;
    QString m_lastUser;
};
