/*
 * Converts a timed exercise's duration between seconds and the minutes text: one decimal when
 * shown, any number when typed, within MinSeconds..MaxSeconds.
 */
#include "exercises/protocol/DurationText.h"

#include <QLocale>

#include <cmath>

namespace ExerciseDuration {

QString MinutesText(int seconds)
{
    // Tenths of a minute are six seconds; whole-number arithmetic keeps 75 s at "1.3".
    const qint64 magnitude = (qAbs(qint64(seconds)) + 3) / 6;
    // A duration that rounds to zero tenths, such as -2 s ((2 + 3) / 6 = 0), shows as "0.0" with
    // no minus sign.
    const QString sign = seconds < 0 && magnitude > 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(magnitude / 10) + QLatin1Char('.') +
           QString::number(magnitude % 10);
}

std::optional<int> SecondsFromMinutesText(const QString& text)
{
    QString number = text.trimmed();
    // With the comma turned into a point and the C locale, "1,5" and "1.5" both read as 1.5
    // whatever the user's locale.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double minutes = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(minutes))
        return std::nullopt;
    const double seconds = std::nearbyint(minutes * 60);
    // Both bounds are inclusive: "1" gives 60 and is taken, while "0.5" gives 30 and is refused.
    if (seconds < MinSeconds || seconds > MaxSeconds)
        return std::nullopt;
    return int(seconds);
}

} // namespace ExerciseDuration
