#pragma once

#include <QDateTime>

// Score moments are day counts since 30 December 1899; the fraction is the time of day.
double DayCountFromDateTime(const QDateTime& moment);
QDateTime DateTimeFromDayCount(double days);
