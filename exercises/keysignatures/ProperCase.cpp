/*
 * Lower-cases the text, then upper-cases a letter only when it comes first or right after
 * whitespace, so "(a" stays "(a".
 */
#include "exercises/keysignatures/ProperCase.h"

QString ProperCase(const QString& text)
{
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return result;
}
