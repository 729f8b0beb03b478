#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes a new file beside the old one and puts it in place only once every byte has reached
// the disk (written, flushed and synced); any failure leaves the old file exactly as it was
// and keeps the system's own reason ("No space left on device").
class SafeFileWriter {
public:
    // Bytes held before they go to the system in one write.
    static constexpr qint64 kBufferSize = 64 * 1024;

    explicit SafeFileWriter(const QString& name);
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // False when the temporary file cannot be created; errorString says why.
    bool open();
    // False once anything failed; nothing more is written after a failure.
    bool write(const char* data, qint64 size);
    // Bytes given to write so far.
    qint64 pos() const { return m_pos; }
    // Writes what is held, syncs, then renames over the old file; false on any failure, and
    // the temporary file is gone.
    bool commit();
    QString errorString() const { return m_error; }

private:
    bool flushBuffer();
    bool fail(const QString& reason);

    QSaveFile m_file;
    QByteArray m_buffer;
    qint64 m_pos = 0;
    QString m_error;
};
