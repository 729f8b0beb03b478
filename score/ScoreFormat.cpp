/*
 * Formats the numbers, dates and times of the score views and the report, following the default
 * QLocale. Tenths and PerMinute round exact fractions in integer arithmetic: Tenths rounds half
 * away from zero, and PerMinute rounds half to even through RoundHalfEven.
 */
#include "score/ScoreFormat.h"

#include "score/DayCount.h"
#include "score/ScoreRounding.h"
#include "text/TextTable.h"

#include <QLocale>
#include <QStringList>

namespace ScoreFormat {

QString Tenths(qint64 num, qint64 den)
{
    if (den == 0)
        return Tenths(0, 1);
    // The sign is moved onto the numerator, so only num can be negative.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    const qint64 magnitude = negative ? -num : num;
    // Tenths rounded half up on the magnitude, so the sign rounds away from zero.
    const qint64 tenths = (magnitude * 10 * 2 + den) / (2 * den);
    // Example: num -7 and den 4 give magnitude 7 and tenths (140 + 4) / 8 = 18, written as -1.8
    // with the locale's decimal point.
    const QString digits =
        QStringLiteral("%1%2%3").arg(tenths / 10).arg(QLocale().decimalPoint()).arg(tenths % 10);
    // A negative value that rounds to 0 is written without a minus; for example, -1/100 gives 0.0.
    return negative && tenths != 0 ? QStringLiteral("-") + digits : digits;
}

QString Minutes(qint64 seconds)
{
    return Tenths(seconds, 60);
}

qint32 Percent(qint32 count, qint32 notes)
{
    return notes == 0 ? 0 : count * 100 / notes;
}

qint64 PerMinute(qint32 notes, qint32 seconds)
{
    // Example: 15 questions in 40 seconds is 900 / 40 = 22.5, which rounds to the even 22.
    return seconds == 0 ? 0 : RoundHalfEven(qint64(notes) * 60, seconds);
}

QString MediumTime(const QDateTime& moment)
{
    // Two-digit hours: on a 12-hour clock where the language's own times use one.
    const QLocale locale;
    // The C locale is taken as 12-hour; otherwise an a or A (the AM/PM marker) in the short time
    // format marks a 12-hour language.
    const bool twelveHours = locale.language() == QLocale::C ||
                             locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'),
                                                                              Qt::CaseInsensitive);
    return locale.toString(moment.time(),
                           twelveHours ? QStringLiteral("hh:mm AP") : QStringLiteral("HH:mm"));
}

QString ShortDate(const QDateTime& moment)
{
    return QLocale().toString(moment.date(), QLocale::ShortFormat);
}

QString GeneralDate(const QDateTime& moment)
{
    // The long time format may name the time zone; a score's moment has none to show.
    QString timeFormat = QLocale().timeFormat(QLocale::LongFormat);
    // Removes every t, the time zone marker in Qt formats.
    timeFormat.remove(QLatin1Char('t'));
    return ShortDate(moment) + QLatin1Char(' ') +
           QLocale().toString(moment.time(), timeFormat.trimmed());
}

QString ReportDate(const QDate& date, int lang)
{
    if (lang != Lang::Spanish)
        return QLocale().toString(date, QLocale::LongFormat);
    static const QStringList months{
        QStringLiteral("enero"),   QStringLiteral("febrero"),   QStringLiteral("marzo"),
        QStringLiteral("abril"),   QStringLiteral("mayo"),      QStringLiteral("junio"),
        QStringLiteral("julio"),   QStringLiteral("agosto"),    QStringLiteral("septiembre"),
        QStringLiteral("octubre"), QStringLiteral("noviembre"), QStringLiteral("diciembre")};
    return QStringLiteral("%1 de %2 de %3")
        .arg(date.day())
        .arg(months.value(date.month() - 1))
        .arg(date.year());
}

QDateTime Start(double dayCount)
{
    return DateTimeFromDayCount(dayCount);
}

} // namespace ScoreFormat
