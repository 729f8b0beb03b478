/*
 * Reads and writes whole test files through QFile. A failed or short write throws
 * std::runtime_error, while a failed read returns an empty array.
 */
#include "store/testing/TestFiles.h"

#include <QFile>

#include <stdexcept>

namespace TestFiles {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so a partly written fixture is never left behind
    // silently.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace TestFiles
