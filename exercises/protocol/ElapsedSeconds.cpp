#include "exercises/protocol/ElapsedSeconds.h"

#include "base/CTimeSource.h"

#include <cmath>
#include <optional>

namespace {

qint32 roundHalfEven(double seconds)
{
    // nearbyint follows the default rounding mode, which is to the nearest, halves to even.
    return qint32(std::nearbyint(seconds));
}

std::optional<double> clockSeconds()
{
    const QDateTime now = CTimeSource::current().now();
    if (!now.isValid())
        return std::nullopt;
    return now.time().msecsSinceStartOfDay() / 1000.0;
}

} // namespace

qint32 SecondsSinceMidnight()
{
    return roundHalfEven(clockSeconds().value_or(0));
}

qint32 ElapsedSeconds(qint32 start)
{
    // Read as midnight, an unreadable clock would make nearly a day pass and end a timed
    // exercise at once.
    const std::optional<double> clock = clockSeconds();
    return clock ? ElapsedSecondsAt(start, *clock) : 0;
}

qint32 ElapsedSecondsAt(qint32 start, double clockSeconds)
{
    qint32 now = roundHalfEven(clockSeconds);
    if (now < start)
        now += kDayChangeSeconds;
    return now - start;
}
