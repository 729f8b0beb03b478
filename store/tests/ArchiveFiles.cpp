/*
 * Builds golden bytes for the format tests, such as hex strings, little-endian 16-bit and 32-bit
 * numbers and counted strings. It also captures a thrown CError and counts this process's open
 * descriptors.
 */
#include "ArchiveFiles.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace ArchiveFiles {

QByteArray hex(const char* digits) {
    // fromHex skips characters that are not hex digits, so the blanks between groups are ignored.
    return QByteArray::fromHex(QByteArray(digits));
}

QByteArray le16(int value) {
    // Cut to 16 bits first, so -2 gives 0xFFFE and the bytes FE FF.
    const auto bits = quint16(value);
    QByteArray bytes;
    bytes.append(char(bits & 0xFF));
    bytes.append(char(bits >> 8));
    return bytes;
}

QByteArray le32(qint32 value) {
    const auto bits = quint32(value);
    QByteArray bytes;
    for (int i = 0; i < 4; ++i)
        bytes.append(char((bits >> (8 * i)) & 0xFF));
    return bytes;
}

QByteArray str(const QByteArray& bytes) {
    // The count is the number of bytes, written in front of them as a 16-bit value.
    return le16(int(bytes.size())) + bytes;
}

std::optional<CError> errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CError& error) {
        return error;
    }
    return std::nullopt;
}

int openFileCount() {
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // Descriptors are counted through /proc, which some systems lack; without it the answer is -1.
    if (!fds.exists())
        return -1;
    return int(fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

} // namespace ArchiveFiles
