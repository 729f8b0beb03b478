/*
 * Reads and writes a stored file as a fixed header followed by fields that an owner callback
 * handles. Serialize and Deserialize open the file and bind it to the archive through a scoped
 * BoundWriter or BoundDevice for the callback's duration. The field accessors reach the file only
 * through device() or writer(), which raise an error when nothing is bound. Integers pass through
 * readInteger and writeInteger as little-endian bytes, strings as a 16-bit count plus code-page
 * bytes. Every failure leaves through fail as a CError.
 */
#include "store/CArchive.h"

#include "base/CError.h"
#include "store/SafeFileWriter.h"
#include "store/Windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The size is captured here for arcString, which clamps each string read to the bytes left
    // after the current position.
    BoundDevice(CArchive& arc, QIODevice& device) : m_arc(arc)
    {
        m_arc.m_device = &device;
        m_arc.m_readSize = device.size();
    }
    // Unbinding in the destructor clears the pointer even when the owner's callback throws, so a
    // later accessor call fails with "No file is open." instead of reaching a destroyed file.
    ~BoundDevice() { m_arc.m_device = nullptr; }
    BoundDevice(const BoundDevice&) = delete;
    BoundDevice& operator=(const BoundDevice&) = delete;

private:
    CArchive& m_arc;
};

// Lends the file being written to the field accessors for one operation only.
class CArchive::BoundWriter {
public:
    BoundWriter(CArchive& arc, SafeFileWriter& writer) : m_arc(arc) { m_arc.m_writer = &writer; }
    ~BoundWriter() { m_arc.m_writer = nullptr; }
    BoundWriter(const BoundWriter&) = delete;
    BoundWriter& operator=(const BoundWriter&) = delete;

private:
    CArchive& m_arc;
};

void CArchive::Serialize(const QString& name, const QString& identifier, qint16 version,
                         const Notification& owner) {
    // The name is recorded before any check, so Filename reports it even for a call that fails.
    m_filename = name;
    if (name.isEmpty())
        fail(kErrOpen, kNoName, QStringLiteral("creating a file with no name"));
    // Destroyed uncommitted on any error, which discards the temporary file.
    SafeFileWriter file(name);
    if (!file.open())
        fail(kErrOpen, file.errorString(), QStringLiteral("creating %1").arg(name));
    {
        // The binding's scope ends before commit, so the writer is already unbound when the file
        // is committed.
        BoundWriter bound(*this, file);
        writeHeader(identifier, version);
        if (owner)
            owner(*this);
    }
    if (!file.commit())
        fail(kErrWrite, file.errorString(), QStringLiteral("saving %1").arg(name));
}

void CArchive::Deserialize(const QString& name, const QString& identifier, qint16 version,
                           const Notification& owner) {
    m_filename = name;
    // Reset so LastCutString describes only this read.
    m_cutString.reset();
    QFile file(name);
    openExisting(file, name);
    // Declared after the QFile, so it is destroyed first and unbinds the device before the file is
    // closed.
    BoundDevice bound(*this, file);
    checkHeader(identifier, version);
    if (owner)
        owner(*this);
}

CArchive::Header CArchive::PeekHeader(const QString& name) {
    // A separate local archive, so peeking never disturbs another archive's binding or cut-string
    // state.
    CArchive arc;
    arc.m_filename = name;
    QFile file(name);
    openExisting(file, name);
    BoundDevice bound(arc, file);
    Header header;
    // Read with the ordinary string reader and cut to 12 characters; for example "AURSYS" padded
    // with six blanks becomes "AURSYS" once the blanks are chopped below.
    header.identifier = arc.arcString().left(kIdentifierLength);
    while (header.identifier.endsWith(u' '))
        header.identifier.chop(1);
    header.version = arc.arcInt();
    return header;
}

void CArchive::openExisting(QFile& file, const QString& name) {
    // This first check gives a missing path the file-not-found number, which
    // CDevPrgNames::ReadNames treats as no file rather than as a failure.
    if (!QFileInfo(name).isFile())
        fail(kErrFileNotFound, kFileNotFound, QStringLiteral("looking for %1").arg(name));
    // Non-blocking and checked again once open: a FIFO or device put there meanwhile is
    // refused instead of waited for or read forever.
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        fail(kErrOpen, QString::fromLocal8Bit(std::strerror(errno)),
             QStringLiteral("opening %1").arg(name));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        fail(kErrFileNotFound, kFileNotFound, QStringLiteral("%1 is not a regular file").arg(name));
    }
    // Once open succeeds, AutoCloseHandle makes the QFile close the descriptor itself; on failure
    // it is closed here by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(kErrOpen, file.errorString(), QStringLiteral("opening %1").arg(name));
    }
}

qint16 CArchive::arcInt() {
    // Two bytes sign-extended from 16 bits, so the bytes 0xFF 0xFF read as -1.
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
    // The count is read as a signed 16-bit value, so any count above 0x7FFF arrives negative and
    // is refused below as a corrupt file.
    const qint16 count = qint16(readInteger(2, "a string count"));
    QIODevice& file = device(kErrRead, "a string");
    const qint64 start = file.pos();
    if (count < 0)
        fail(kErrBadFile, kBadFile,
             QStringLiteral("negative string count %1 at byte %2").arg(count).arg(start - 2));
    // Never ask for more than the file still holds; a short string leaves EOF to the next read.
    const qint64 length = qMin<qint64>(count, qMax<qint64>(0, m_readSize - start));
    QByteArray bytes(length, Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), length);
    if (got < 0)
        fail(kErrRead, file.errorString(),
             QStringLiteral("reading %1 string bytes at byte %2").arg(count).arg(start));
    bytes.truncate(got);
    // Example: in a 100-byte file, a count of 10 read at position 95 asks for 5 bytes and gets
    // them. The string is returned with those bytes and recorded with offset 93, count 10, read 5.
    // The next field read then fails at end of file.
    if (got < count)
        m_cutString = CutString{start - 2, count, got};
    return Windows1252::toUnicode(bytes);
}

void CArchive::setArcString(const QString& value) {
    const QByteArray bytes = Windows1252::fromUnicode(value);
    // The limit matches what arcString accepts: a larger count would be read back as a negative
    // signed value and refused.
    if (bytes.size() > kMaxStringLength)
        fail(kErrOverflow, kOverflow,
             QStringLiteral("writing a string of %1 characters at byte %2")
                 .arg(bytes.size())
                 .arg(writer("a string").pos()));
    writeInteger(quint16(bytes.size()), 2, "a string count");
    writeBytes(bytes.constData(), bytes.size(), "string bytes");
}

qint64 CArchive::readInteger(int size, const char* what) {
    QIODevice& file = device(kErrRead, what);
    const qint64 start = file.pos();
    // Described only on failure: reads are the hot path of every large file.
    const auto where = [&] { return QStringLiteral("reading %1 at byte %2").arg(what).arg(start); };
    // One zeroed 4-byte buffer serves both sizes; only the first size bytes are filled and used.
    unsigned char bytes[4] = {};
    const qint64 got = file.read(reinterpret_cast<char*>(bytes), size);
    if (got < 0)
        fail(kErrRead, file.errorString(), where());
    if (got < size)
        fail(kErrEndOfFile, kEndOfFile, where());
    quint32 bits = 0;
    // Built from the last byte down, so the first byte read is the least significant: 0x34 then
    // 0x12 gives 0x1234.
    for (int i = size - 1; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    // Sign-extends at the stored width, so a 16-bit 0xFFFF becomes -1 and not 65535.
    return size == 2 ? qint64(qint16(quint16(bits))) : qint64(qint32(bits));
}

void CArchive::writeInteger(quint32 bits, int size, const char* what) {
    char bytes[4];
    // Low byte first, mirroring readInteger: 0x1234 is written as 0x34 then 0x12.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((bits >> (8 * i)) & 0xFF);
    writeBytes(bytes, size, what);
}

void CArchive::writeBytes(const char* data, qint64 size, const char* what)
{
    SafeFileWriter& file = writer(what);
    const qint64 start = file.pos();
    if (!file.write(data, size))
        fail(kErrWrite, file.errorString(),
             QStringLiteral("writing %1 bytes of %2 at byte %3").arg(size).arg(what).arg(start));
}

void CArchive::writeHeader(const QString& identifier, qint16 version) {
    // Cut and padded as stored bytes, so the field is 12 bytes whatever characters it holds.
    const QByteArray field = Windows1252::fromUnicode(identifier)
                                 .left(kIdentifierLength)
                                 .leftJustified(kIdentifierLength, ' ');
    // Written as an ordinary string, the header is a 2-byte count of 12, the 12 identifier bytes
    // and the 2-byte version below: the 16 bytes of kHeaderSize.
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
    // The version must match exactly; no range of versions is accepted.
    if (found != version)
        fail(kErrBadVersion, kBadVersion,
             QStringLiteral("version %1 where %2 is expected").arg(found).arg(version));
}

QIODevice& CArchive::device(qint32 errorNumber, const char* what) const {
    // The error number comes from the caller, so a read outside a binding reports as a read
    // failure.
    if (m_device == nullptr)
        fail(errorNumber, kNoFile, QStringLiteral("%1 outside Serialize or Deserialize").arg(what));
    return *m_device;
}

SafeFileWriter& CArchive::writer(const char* what) const {
    if (m_writer == nullptr)
        fail(kErrWrite, kNoFile, QStringLiteral("%1 outside Serialize").arg(what));
    return *m_writer;
}

void CArchive::fail(qint32 number, const QString& description, const QString& detail) {
    throw CError(number, description, kSource, detail);
}
