#pragma once

#include "base/CError.h"
#include "store/testing/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <optional>

// Small helpers shared by the file-format tests.
namespace ArchiveFiles {

// Hex digits with blanks between groups, as the golden bytes are written.
QByteArray hex(const char* digits);
QByteArray le16(int value);
QByteArray le32(qint32 value);
// A counted Latin-1 string as the archive stores it.
QByteArray str(const QByteArray& bytes);

using TestFiles::readFile;
using TestFiles::writeFile;

// The CError the call throws; none when it returns normally.
std::optional<CError> errorOf(const std::function<void()>& call);

// Open file descriptors of this process; -1 where the system cannot tell.
int openFileCount();

} // namespace ArchiveFiles
