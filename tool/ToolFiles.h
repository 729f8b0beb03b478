#pragma once

#include <QByteArray>
#include <QString>

// Input files of the tool: only regular files are read, and never waited for (a FIFO or a
// device is refused at once instead of blocking or reading forever).
namespace ToolFiles {

struct Contents {
    QByteArray bytes;
    // Empty when the file was read.
    QString error;
};

// Empty when path names a regular file (or nothing: the reader then says it is missing).
QString NotRegularError(const QString& path);
// The whole file, refused when it is not a regular file or holds more than maxBytes.
Contents ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace ToolFiles
