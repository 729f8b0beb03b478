/*
 * Sets up a folder where writes run out of room. A Tmpfs instance mounts a small tmpfs on a
 * QTemporaryDir, and fill() writes a filler file until the file system refuses, then shortens it
 * to give room back. A SizeLimit instance only lowers this process's RLIMIT_FSIZE in fill() and
 * ignores SIGXFSZ. release() and the destructor restore the saved limit and handler, and the
 * destructor also detaches the mount.
 */
#include "store/testing/FullDisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Room for a file larger than any write buffer, besides the files placed before filling.
const char* const kTmpfsOptions = "size=1m,mode=0700";
const char* const kFillerName = ".filler";
constexpr qint64 kPage = 4096;

} // namespace

FullDisk::FullDisk(Kind kind) : m_kind(kind)
{
    // Without a temporary folder, neither kind is valid.
    if (!m_dir.isValid())
        return;
    m_valid = kind == Kind::SizeLimit || mountTmpfs();
}

FullDisk::~FullDisk()
{
    release();
    // MNT_DETACH unmounts lazily, so files still open inside do not make it fail.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

QList<FullDisk::Kind> FullDisk::AvailableKinds()
{
    QList<Kind> kinds{Kind::SizeLimit};
    // To find out, a trial tmpfs is mounted and unmounted again.
    if (FullDisk(Kind::Tmpfs).isValid())
        kinds.prepend(Kind::Tmpfs);
    return kinds;
}

const char* FullDisk::Name(Kind kind)
{
    return kind == Kind::Tmpfs ? "full tmpfs" : "file size limit";
}

QString FullDisk::filePath(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

bool FullDisk::mountTmpfs()
{
    // Only root may mount, so every other user gets false at once.
    if (::geteuid() != 0)
        return false;
    const QByteArray where = QFile::encodeName(m_dir.path());
    m_mounted =
        ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, kTmpfsOptions) == 0;
    return m_mounted;
}

void FullDisk::fill(qint64 room)
{
    if (m_kind == Kind::Tmpfs) {
        fillTmpfs(room);
        return;
    }
    // A second fill keeps the first limit and does not overwrite the saved old limit and handler.
    if (m_limited)
        return;
    // The crossing write then fails with EFBIG instead of the signal ending the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
    rlimit limit = m_oldLimit;
    // RLIMIT_FSIZE caps every file this process writes, not only the files in this folder.
    limit.rlim_cur = rlim_t(room);
    m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Writes a filler until the file system refuses, then gives back whole pages for `room`.
void FullDisk::fillTmpfs(qint64 room)
{
    const QByteArray filler = QFile::encodeName(filePath(QLatin1String(kFillerName)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const QByteArray block(int(kPage), 'f');
    qint64 size = 0;
    for (;;) {
        const ssize_t done = ::write(fd, block.constData(), size_t(block.size()));
        if (done <= 0)
            break;
        size += done;
    }
    // Room is rounded down to whole pages: a room of 10000 gives back 8192 bytes. A room under
    // 4096 gives back nothing, and the filler stays at its full size.
    const qint64 back = (room / kPage) * kPage;
    if (back > 0)
        ::ftruncate(fd, qMax<qint64>(0, size - back));
    ::close(fd);
}

void FullDisk::release()
{
    if (!m_limited)
        return;
    ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    std::signal(SIGXFSZ, m_oldHandler);
    m_limited = false;
}

QString FullDisk::reason() const
{
    // Matches the errno the failing write sets: ENOSPC for a full tmpfs and EFBIG past the size
    // limit.
    return QString::fromLocal8Bit(std::strerror(m_kind == Kind::Tmpfs ? ENOSPC : EFBIG));
}
