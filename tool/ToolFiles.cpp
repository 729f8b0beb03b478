#include "tool/ToolFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ToolFiles {

namespace {

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QString notRegular()
{
    return QStringLiteral("not a regular file");
}

} // namespace

QString NotRegularError(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() ? notRegular() : QString();
}

Contents ReadRegularFile(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty())
        return {{}, QStringLiteral("no file name")};
    // Non-blocking, so opening a FIFO with no writer returns at once; fstat then refuses it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {{}, systemReason()};
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return {{}, notRegular()};
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        return {{}, QStringLiteral("larger than %1 bytes").arg(maxBytes)};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(fd);
        return {{}, file.errorString()};
    }
    // A file that grows while it is read stops one byte past its size, still bounded.
    Contents contents{file.read(qint64(status.st_size) + 1), QString()};
    if (contents.bytes.size() > maxBytes)
        return {{}, QStringLiteral("larger than %1 bytes").arg(maxBytes)};
    if (file.error() != QFileDevice::NoError)
        return {{}, file.errorString()};
    return contents;
}

} // namespace ToolFiles
