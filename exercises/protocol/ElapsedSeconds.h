#pragma once

#include <QtGlobal>

// Seconds in a day as the exercises count them; a change of day adds one second less.
constexpr qint32 kSecondsPerDay = 86400;
constexpr qint32 kDayChangeSeconds = 86399;

// Whole seconds since midnight by the current time source, halves to the even neighbour; 0
// when the clock cannot be read.
qint32 SecondsSinceMidnight();

// Seconds from start (whole seconds since midnight) until now; a clock behind start means the
// day has changed. 0 when the clock cannot be read.
qint32 ElapsedSeconds(qint32 start);

// The same, with the clock reading (seconds since midnight, with fraction) given.
qint32 ElapsedSecondsAt(qint32 start, double clockSeconds);
