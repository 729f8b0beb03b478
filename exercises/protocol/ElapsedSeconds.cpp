#include "exercises/protocol/ElapsedSeconds.h"

#include "base/CTimeSource.h"

#include <cmath>

namespace {

qint32 roundHalfEven(double seconds)
{
    // nearbyint follows the default rounding mode, which is to the nearest, halves to even.
    return qint32(std::nearbyint(seconds));
}

double clockSeconds()
{
    const QDateTime now = CTimeSource::current().now();
    // A clock that cannot be read counts as midnight.
    if (!now.isValid())
        return 0;
    return now.time().msecsSinceStartOfDay() / 1000.0;
}

} // namespace

qint32 SecondsSinceMidnight()
{
    return roundHalfEven(clockSeconds());
}

qint32 ElapsedSeconds(qint32 start)
{
    return ElapsedSecondsAt(start, clockSeconds());
}

qint32 ElapsedSecondsAt(qint32 start, double clockSeconds)
{
    qint32 now = roundHalfEven(clockSeconds);
    if (now < start)
        now += kDayChangeSeconds;
    return now - start;
}
