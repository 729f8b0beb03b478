#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The chord codes a progression's analysis is written in, shared by the library files, the
// display texts and the answer dialog.
namespace AnalysisCodes {

// The one code of the German sixth: the dialog answers it, the files carry it and it has a
// display text. Older files named it -1; reading turns that into this code.
inline constexpr qint32 kGermanSixth = 41;
inline constexpr qint32 kLegacyGermanSixth = -1;

inline constexpr qint32 kNeapolitanSixth = 38;
inline constexpr qint32 kItalianSixth = 39;
inline constexpr qint32 kFrenchSixth = 40;

// The language value that selects the Spanish name of the German sixth.
inline constexpr qint32 kSpanish = 1000;

inline constexpr bool IsSeventh(qint32 code)
{
    return (code >= 8 && code <= 14) || code == 42 || code == 43;
}
inline constexpr bool IsSecondaryDominant(qint32 code)
{
    return code >= 16 && code <= 21;
}
inline constexpr bool IsSecondaryDiminished(qint32 code)
{
    return code >= 23 && code <= 28;
}
inline constexpr bool IsSixth(qint32 code)
{
    return (code >= kNeapolitanSixth && code <= kGermanSixth) || code == kLegacyGermanSixth;
}

// The chord's display text without its inversion; empty for a code that has none.
QString CodeText(qint32 code, qint32 language = 0);
// The inversion's suffix: " (1)", " (2)", " (3)" for inversions 2 to 4, else empty.
QString InversionSuffix(qint32 inversion);
// Every code that has a text, in table order (the legacy German code left out).
const QList<qint32>& AllCodes();

} // namespace AnalysisCodes
