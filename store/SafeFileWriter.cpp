#include "store/SafeFileWriter.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The rename itself is only durable once the folder's entry is on the disk; this is a best
// effort, since some file systems cannot sync a folder.
void syncFolderOf(const QString& name)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(name).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SafeFileWriter::SafeFileWriter(const QString& name) : m_file(name)
{
    m_buffer.reserve(kBufferSize);
}

bool SafeFileWriter::open()
{
    // Unbuffered: every byte goes through flushBuffer, which sees each system error.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(m_file.errorString());
    return true;
}

bool SafeFileWriter::write(const char* data, qint64 size)
{
    if (!m_error.isEmpty() || !m_file.isOpen())
        return false;
    m_pos += size;
    if (m_buffer.size() + size > kBufferSize && !flushBuffer())
        return false;
    if (size >= kBufferSize) {
        m_buffer.append(data, size);
        return flushBuffer();
    }
    m_buffer.append(data, size);
    return true;
}

bool SafeFileWriter::commit()
{
    if (!m_error.isEmpty() || !m_file.isOpen())
        return false;
    if (!flushBuffer())
        return false;
    // A delayed write error (a full disk on a network or journalled file system) shows here.
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL)
        return fail(systemReason(errno));
    if (!m_file.commit())
        return fail(m_file.errorString());
    syncFolderOf(m_file.fileName());
    return true;
}

bool SafeFileWriter::flushBuffer()
{
    const int fd = m_file.handle();
    const char* data = m_buffer.constData();
    qint64 left = m_buffer.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        // A short write is retried, so the system gives its reason on the next call.
        if (done < 0)
            return fail(systemReason(errno));
        if (done == 0)
            return fail(systemReason(EIO));
        data += done;
        left -= done;
    }
    m_buffer.clear();
    return true;
}

bool SafeFileWriter::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
    // Dropping the unfinished temporary file now; the old file is never touched.
    if (m_file.isOpen())
        m_file.cancelWriting();
    return false;
}
