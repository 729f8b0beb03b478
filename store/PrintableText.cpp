/*
 * Converts text to UTF-8 and rebuilds it byte by byte, keeping bytes 0x20 to 0x7E and writing any
 * other byte as \x followed by two uppercase hex digits.
 */
#include "store/PrintableText.h"

namespace PrintableText {

namespace {

const char kHex[] = "0123456789ABCDEF";

} // namespace

QString Escape(QStringView text)
{
    return EscapeBytes(text.toUtf8());
}

QString EscapeBytes(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // E.g. a newline byte 0x0A becomes \x0A: the high four bits pick '0' and the low four pick
        // 'A'.
        if (byte >= 0x20 && byte < 0x7F)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x") + QLatin1Char(kHex[byte >> 4]) +
                   QLatin1Char(kHex[byte & 0xF]);
    }
    return out;
}

} // namespace PrintableText
