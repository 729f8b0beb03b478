#include "store/CArchive.h"

#include "base/CError.h"
#include "store/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const char* const kSource = "CArchive";
const char* const kEndOfFile = "End of file.";
const char* const kFileNotFound = "File not found.";
const char* const kBadFile = "Invalid or corrupted file.";
const char* const kBadVersion = "Incorrect file version.";
const char* const kOverflow = "Overflow";
const char* const kNoFile = "No file is open.";
const char* const kNoName = "No file name.";

} // namespace

// Lends the open file to the field accessors for one operation only.
class CArchive::BoundDevice {
public:
    BoundDevice(CArchive& arc, QIODevice& device) : m_arc(arc) { m_arc.m_device = &device; }
    ~BoundDevice() { m_arc.m_device = nullptr; }
    BoundDevice(const BoundDevice&) = delete;
    BoundDevice& operator=(const BoundDevice&) = delete;

private:
    CArchive& m_arc;
};

void CArchive::Serialize(const QString& name, const QString& identifier, qint16 version,
                         const Notification& owner) {
    m_filename = name;
    if (name.isEmpty())
        fail(kErrOpen, kNoName, QStringLiteral("creating a file with no name"));
    // Destroyed uncommitted on any error, which discards the temporary file.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        fail(kErrOpen, file.errorString(), QStringLiteral("creating %1").arg(name));
    {
        BoundDevice bound(*this, file);
        writeHeader(identifier, version);
        if (owner)
            owner(*this);
    }
    if (!file.commit())
        fail(kErrWrite, file.errorString(), QStringLiteral("replacing %1").arg(name));
}

void CArchive::Deserialize(const QString& name, const QString& identifier, qint16 version,
                           const Notification& owner) {
    m_filename = name;
    QFile file(name);
    openExisting(file, name);
    BoundDevice bound(*this, file);
    checkHeader(identifier, version);
    if (owner)
        owner(*this);
}

CArchive::Header CArchive::PeekHeader(const QString& name) {
    CArchive arc;
    arc.m_filename = name;
    QFile file(name);
    openExisting(file, name);
    BoundDevice bound(arc, file);
    Header header;
    header.identifier = arc.arcString().left(kIdentifierLength);
    while (header.identifier.endsWith(u' '))
        header.identifier.chop(1);
    header.version = arc.arcInt();
    return header;
}

void CArchive::openExisting(QFile& file, const QString& name) {
    if (!QFileInfo(name).isFile())
        fail(kErrFileNotFound, kFileNotFound, QStringLiteral("looking for %1").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        fail(kErrOpen, file.errorString(), QStringLiteral("opening %1").arg(name));
}

qint16 CArchive::arcInt() {
    return qint16(readInteger(2, "a 16-bit integer"));
}

void CArchive::setArcInt(qint16 value) {
    writeInteger(quint16(value), 2, "a 16-bit integer");
}

qint32 CArchive::arcLong() {
    return qint32(readInteger(4, "a 32-bit integer"));
}

void CArchive::setArcLong(qint32 value) {
    writeInteger(quint32(value), 4, "a 32-bit integer");
}

QString CArchive::arcString() {
    const qint16 count = qint16(readInteger(2, "a string count"));
    QIODevice& file = device(kErrRead, "a string");
    const qint64 start = file.pos();
    if (count < 0)
        fail(kErrBadFile, kBadFile,
             QStringLiteral("negative string count %1 at byte %2").arg(count).arg(start - 2));
    // Never ask for more than the file still holds; a short string leaves EOF to the next read.
    const qint64 length = qMin<qint64>(count, qMax<qint64>(0, file.size() - start));
    QByteArray bytes(length, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), length);
    if (got < 0)
        fail(kErrRead, file.errorString(),
             QStringLiteral("reading %1 string bytes at byte %2").arg(count).arg(start));
    bytes.truncate(got);
    return Windows1252::toUnicode(bytes);
}

void CArchive::setArcString(const QString& value) {
    const QByteArray bytes = Windows1252::fromUnicode(value);
    if (bytes.size() > kMaxStringLength)
        fail(kErrOverflow, kOverflow,
             QStringLiteral("writing a string of %1 characters at byte %2")
                 .arg(bytes.size())
                 .arg(device(kErrWrite, "a string").pos()));
    writeInteger(quint16(bytes.size()), 2, "a string count");
    QIODevice& file = device(kErrWrite, "a string");
    const qint64 start = file.pos();
    if (file.write(bytes) != bytes.size())
        fail(kErrWrite, file.errorString(),
             QStringLiteral("writing %1 string bytes at byte %2").arg(bytes.size()).arg(start));
}

qint64 CArchive::readInteger(int size, const char* what) {
    QIODevice& file = device(kErrRead, what);
    const QString where = QStringLiteral("reading %1 at byte %2").arg(what).arg(file.pos());
    unsigned char bytes[4] = {};
    const qint64 got = file.read(reinterpret_cast<char*>(bytes), size);
    if (got < 0)
        fail(kErrRead, file.errorString(), where);
    if (got < size)
        fail(kErrEndOfFile, kEndOfFile, where);
    quint32 bits = 0;
    for (int i = size - 1; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    return size == 2 ? qint64(qint16(quint16(bits))) : qint64(qint32(bits));
}

void CArchive::writeInteger(quint32 bits, int size, const char* what) {
    QIODevice& file = device(kErrWrite, what);
    char bytes[4];
    for (int i = 0; i < size; ++i)
        bytes[i] = char((bits >> (8 * i)) & 0xFF);
    const qint64 start = file.pos();
    if (file.write(bytes, size) != size)
        fail(kErrWrite, file.errorString(),
             QStringLiteral("writing %1 at byte %2").arg(what).arg(start));
}

void CArchive::writeHeader(const QString& identifier, qint16 version) {
    // Cut and padded as stored bytes, so the field is 12 bytes whatever characters it holds.
    const QByteArray field = Windows1252::fromUnicode(identifier)
                                 .left(kIdentifierLength)
                                 .leftJustified(kIdentifierLength, ' ');
    setArcString(Windows1252::toUnicode(field));
    setArcInt(version);
}

void CArchive::checkHeader(const QString& identifier, qint16 version) {
    const QString field =
        arcString().left(kIdentifierLength).leftJustified(kIdentifierLength, u' ');
    // Only the expected identifier's length is compared, so longer identifiers are accepted.
    if (field.left(identifier.size()) != identifier)
        fail(kErrBadFile, kBadFile,
             QStringLiteral("identifier \"%1\" where \"%2\" is expected").arg(field, identifier));
    const qint16 found = arcInt();
    if (found != version)
        fail(kErrBadVersion, kBadVersion,
             QStringLiteral("version %1 where %2 is expected").arg(found).arg(version));
}

QIODevice& CArchive::device(qint32 errorNumber, const char* what) const {
    if (m_device == nullptr)
        fail(errorNumber, kNoFile, QStringLiteral("%1 outside Serialize or Deserialize").arg(what));
    return *m_device;
}

void CArchive::fail(qint32 number, const QString& description, const QString& detail) {
    throw CError(number, description, kSource, detail);
}
