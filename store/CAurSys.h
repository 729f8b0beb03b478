#pragma once

#include <QString>

class IArchive;

// The system settings of the run: where the program options file is, which MIDI devices
// to open, and the administrator's name, password and per-area locks (written back as read).
class CAurSys {
public:
    static constexpr const char* kIdentifier = "AURSYS";
    static constexpr qint16 kVersion = 1;
    // Added to the code-page byte of every character of AdmName and AdmPwd in the file.
    static constexpr qint16 kNameCodeOffset = 0x100;

    const QString& PFile() const { return m_pFile; }
    // PFilePath follows it.
    void setPFile(const QString& value) { m_pFile = value; }
    // PFile up to and including its last separator; empty when it has none.
    QString PFilePath() const;

    bool Secure() const { return m_secure; }
    void setSecure(bool value) { m_secure = value; }
    const QString& AdmName() const { return m_admName; }
    void setAdmName(const QString& value) { m_admName = value; }
    const QString& AdmPwd() const { return m_admPwd; }
    void setAdmPwd(const QString& value) { m_admPwd = value; }
    bool SecDB() const { return m_secDB; }
    void setSecDB(bool value) { m_secDB = value; }
    bool SecMIDI() const { return m_secMIDI; }
    void setSecMIDI(bool value) { m_secMIDI = value; }
    bool SecExe() const { return m_secExe; }
    void setSecExe(bool value) { m_secExe = value; }
    bool SecLang() const { return m_secLang; }
    void setSecLang(bool value) { m_secLang = value; }
    const QString& indev() const { return m_indev; }
    void setindev(const QString& value) { m_indev = value; }
    const QString& outdev() const { return m_outdev; }
    void setoutdev(const QString& value) { m_outdev = value; }

    // Throws CError. A failed read leaves this object exactly as it was before the call,
    // so a run that starts with a bad system file keeps every field empty or false.
    void Read(const QString& sPathName);
    // Throws CError; a failed save leaves the old file untouched.
    void Save(const QString& sPathName) const;

    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

    bool operator==(const CAurSys&) const = default;

private:
    QString m_pFile;
    bool m_secure = false;
    QString m_admName;
    QString m_admPwd;
    bool m_secDB = false;
    bool m_secMIDI = false;
    bool m_secExe = false;
    bool m_secLang = false;
    QString m_indev;
    QString m_outdev;
};
