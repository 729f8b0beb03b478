#pragma once

#include <QByteArray>
#include <QString>

// Whole files as the tests of stored formats write and compare them.
namespace TestFiles {

// Throws when the file cannot be written whole, so a test never goes on from a half fixture.
void writeFile(const QString& path, const QByteArray& bytes);
// Empty when the file cannot be read.
QByteArray readFile(const QString& path);

} // namespace TestFiles
