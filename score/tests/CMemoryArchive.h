/*
 * Implements IArchive over a byte array for tests. Writes append to bytes, reads advance readPos
 * from the start, and both pass through read and write, which handle integers one byte at a time
 * with the lowest byte first. A read past the end, a negative string count or a write past
 * writeLimit throws CError, so tests can check how the code they drive handles failing archives.
 */
#pragma once

#include "base/CError.h"
#include "base/IArchive.h"

#include <QByteArray>

// An archive held in memory: little-endian integers, strings as a 16-bit count and one
// Latin-1 byte per character. A write limit lets tests make writing fail.
class CMemoryArchive : public IArchive {
public:
    QByteArray bytes;
    // Each read starts where the previous one stopped; writing never moves it.
    qsizetype readPos = 0;
    qsizetype writeLimit = -1; // -1: unlimited

    qint16 arcInt() override { return qint16(read(2)); }
    void setArcInt(qint16 value) override { write(quint16(value), 2); }
    qint32 arcLong() override { return qint32(read(4)); }
    void setArcLong(qint32 value) override { write(quint32(value), 4); }

    QString arcString() override {
        const qint16 count = arcInt();
        // A negative count is refused. A count past the end returns only the bytes that remain,
        // without an error.
        if (count < 0)
            throw CError(qint32(0x80040206), QStringLiteral("Invalid or corrupted file."),
                         QStringLiteral("CArchive"));
        const QByteArray chars = bytes.mid(readPos, count);
        readPos += chars.size();
        return QString::fromLatin1(chars);
    }

    void setArcString(const QString& value) override {
        setArcInt(qint16(value.size()));
        const QByteArray chars = value.toLatin1();
        // Room is checked before appending, so a refused write leaves bytes unchanged; the same
        // holds for write.
        checkRoom(chars.size());
        bytes += chars;
    }

private:
    quint32 read(int size) {
        // Checked before anything is consumed, so a failed read leaves readPos where it was.
        if (readPos + size > bytes.size())
            throw CError(qint32(0x80040202), QStringLiteral("End of file."),
                         QStringLiteral("CArchive"));
        quint32 value = 0;
        for (int i = 0; i < size; ++i)
            value |= quint32(quint8(bytes[readPos + i])) << (8 * i);
        readPos += size;
        // Sign-extend a 16-bit field; callers narrow to their width.
        return size == 2 ? quint32(qint32(qint16(value))) : value;
    }

    void write(quint32 value, int size) {
        checkRoom(size);
        for (int i = 0; i < size; ++i)
            bytes += char((value >> (8 * i)) & 0xFF);
    }

    void checkRoom(qsizetype size) const {
        // With a limit of 3, the first 4-byte write throws at once, since 0 + 4 > 3.
        if (writeLimit >= 0 && bytes.size() + size > writeLimit)
            throw CError(qint32(0x80040204), QStringLiteral("Disk full."),
                         QStringLiteral("CArchive"));
    }
};
