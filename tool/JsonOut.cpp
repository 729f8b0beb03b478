/*
 * Turns Qt strings and booleans into JSON literal text for output that the tool assembles by hand.
 */
#include "tool/JsonOut.h"

QString JsonString(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        // Escaping works on each UTF-16 unit, so a surrogate pair passes through as two ordinary
        // units.
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            // C0, DEL and C1 controls: none reaches a terminal from a file.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString JsonBool(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
