#pragma once

#include <QList>
#include <QString>

// Family boxes as letters, in their order: M majors, m minors, p pentatonic, g Gregorian,
// j jazz, w whole tones, d diminished.
inline QList<bool> FamilyLetters(const char* letters)
{
    const QString codes = QStringLiteral("Mmpgjwd");
    QList<bool> flags(codes.size(), false);
    for (const char* c = letters; *c; ++c)
        flags[codes.indexOf(QLatin1Char(*c))] = true;
    return flags;
}
