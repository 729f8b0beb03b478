#pragma once

#include "base/IArchive.h"

#include <QString>

#include <functional>
#include <optional>

class QFile;
class QIODevice;
class SafeFileWriter;

// The reader and writer of every stored file: a 16-byte header (identifier and version)
// followed by the fields of one owner, which the owner writes or reads in the callback.
// All integers are little-endian on every host; texts are Windows-1252, one byte each.
// Every failure is a CError with source "CArchive"; the file is closed before it leaves.
class CArchive : public IArchive {
public:
    using Notification = std::function<void(CArchive& arc)>;

    static constexpr qint32 kErrOpen = qint32(0x80040201u);
    static constexpr qint32 kErrEndOfFile = qint32(0x80040202u);
    static constexpr qint32 kErrRead = qint32(0x80040203u);
    static constexpr qint32 kErrWrite = qint32(0x80040204u);
    static constexpr qint32 kErrFileNotFound = qint32(0x80040205u);
    static constexpr qint32 kErrBadFile = qint32(0x80040206u);
    static constexpr qint32 kErrBadVersion = qint32(0x80040207u);
    static constexpr qint32 kErrOverflow = 6;

    static constexpr int kIdentifierLength = 12;
    static constexpr int kHeaderSize = 16;
    static constexpr int kMaxStringLength = 32767;

    CArchive() = default;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // Writes the header, lets the owner append its fields, then replaces any old file
    // in one rename once every byte is written and synced: a failure anywhere (a full disk
    // included) leaves the old file exactly as it was and raises 0x80040204 with the
    // system's reason.
    void Serialize(const QString& name, const QString& identifier, qint16 version,
                   const Notification& owner);
    // Checks the header, then lets the owner read its fields; the owner is never called
    // when the identifier or the version does not match.
    void Deserialize(const QString& name, const QString& identifier, qint16 version,
                     const Notification& owner);

    struct Header {
        // Without the blanks that pad it to 12 characters.
        QString identifier;
        qint16 version = 0;
    };
    // Reads only the header, whatever file kind it names; fails like Deserialize for a
    // missing, unreadable or short file.
    static Header PeekHeader(const QString& name);

    // A string whose bytes ran past the end of the file: the format lets a file end inside
    // its last string, which then holds the bytes there were.
    struct CutString {
        // Where its count is.
        qint64 offset = 0;
        qint64 count = 0;
        qint64 read = 0;
    };
    // The last such string of the last Deserialize; a read after it fails, so a successful
    // read has it only as its last field.
    const std::optional<CutString>& LastCutString() const { return m_cutString; }

    // The path given to the last Serialize or Deserialize.
    const QString& Filename() const { return m_filename; }

    qint16 arcInt() override;
    void setArcInt(qint16 value) override;
    qint32 arcLong() override;
    void setArcLong(qint32 value) override;
    QString arcString() override;
    void setArcString(const QString& value) override;

private:
    class BoundDevice;
    class BoundWriter;

    qint64 readInteger(int size, const char* what);
    void writeInteger(quint32 bits, int size, const char* what);
    void writeHeader(const QString& identifier, qint16 version);
    void checkHeader(const QString& identifier, qint16 version);
    static void openExisting(QFile& file, const QString& name);
    QIODevice& device(qint32 errorNumber, const char* what) const;
    SafeFileWriter& writer(const char* what) const;
    void writeBytes(const char* data, qint64 size, const char* what);
    [[noreturn]] static void fail(qint32 number, const QString& description, const QString& detail);

    QString m_filename;
    // The file being read, or the one being written; never both.
    QIODevice* m_device = nullptr;
    SafeFileWriter* m_writer = nullptr;
    // The size of the file being read, taken once when it is opened.
    qint64 m_readSize = 0;
    std::optional<CutString> m_cutString;
};
