#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte code page of every stored text, converted by our own table so that
// the result never depends on the host's locale or on which codecs Qt was built with.
namespace Windows1252 {

// Byte written for a character the code page cannot hold.
constexpr char kReplacement = '?';

// One byte per character (a surrogate pair is one character); unmappable characters become "?".
QByteArray fromUnicode(QStringView text);

// One character per byte; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the C1 control characters of the same number, so every byte round-trips.
QString toUnicode(QByteArrayView bytes);

// The byte for one code point, or -1 when the code page has none.
int byteFor(char32_t codePoint);

} // namespace Windows1252
