/*
 * Converts between text and the single-byte code page. A 32-entry table covers bytes 0x80..0x9F,
 * and every other byte equals its code point. toUnicode maps bytes through charFor, and byteFor
 * searches the same table in reverse for fromUnicode.
 */
#include "store/Windows1252.h"

#include <QList>

#include <array>

namespace {

// 0x80..0x9F: the only range where the code page departs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

constexpr char16_t charFor(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char16_t(byte);
}

} // namespace

namespace Windows1252 {

int byteFor(char32_t codePoint) {
    // Code points 0x80..0x9F are found only through the table, because in this range the table,
    // not the number, decides the byte.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    // The search is linear, at most 32 comparisons, and returns the first matching index.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return int(0x80 + i);
    }
    return -1;
}

QByteArray fromUnicode(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // toUcs4 joins a surrogate pair into one code point, so the pair yields a single byte.
    for (char32_t codePoint : text.toUcs4()) {
        const int byte = byteFor(codePoint);
        bytes.append(byte < 0 ? kReplacement : char(byte));
    }
    return bytes;
}

QString toUnicode(QByteArrayView bytes) {
    // Sized once and filled by index; each byte gives exactly one UTF-16 unit because the table
    // holds only char16_t values.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(charFor(static_cast<unsigned char>(bytes[i])));
    return text;
}

} // namespace Windows1252
