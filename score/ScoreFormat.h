#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// How the score window, its details and the printed report write numbers, dates and times.
namespace ScoreFormat {

// num / den with one decimal ("0.0"), a half going away from zero as the old format did;
// worked on the exact fraction. "0.0" when den is 0.
QString Tenths(qint64 num, qint64 den);
// Seconds as minutes with one decimal.
QString Minutes(qint64 seconds);

// count * 100 / notes, truncated; 0 without questions.
qint32 Percent(qint32 count, qint32 notes);
// Questions per minute rounded to the nearest whole number, halves to even; 0 for no time.
qint64 PerMinute(qint32 notes, qint32 seconds);

// "hh:mm AM": two-digit hours on a 12-hour clock; "HH:mm" where the interface language's
// conventions use a 24-hour clock. Numbers and dates follow the default locale, which the
// interface language sets.
QString MediumTime(const QDateTime& moment);
// The locale's short date.
QString ShortDate(const QDateTime& moment);
// The locale's short date and its time with seconds.
QString GeneralDate(const QDateTime& moment);
// The report's date: "5 de enero de 2024" in Spanish, the locale's long date otherwise.
QString ReportDate(const QDate& date, int lang);

// A score's start moment (a day count) as a date-time.
QDateTime Start(double dayCount);

} // namespace ScoreFormat
