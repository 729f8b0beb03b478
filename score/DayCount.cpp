#include "score/DayCount.h"

#include <cmath>

namespace {

const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

} // namespace

double DayCountFromDateTime(const QDateTime& moment) {
    const qint64 days = kDayZero.daysTo(moment.date());
    const double fraction = moment.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before day zero the whole part counts back while the fraction still counts forward.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DateTimeFromDayCount(double days) {
    const double whole = std::trunc(days);
    qint64 ms = std::llround(std::fabs(days - whole) * kMsPerDay);
    QDate date = kDayZero.addDays(qint64(whole));
    if (ms >= qint64(kMsPerDay)) {
        date = date.addDays(1);
        ms -= qint64(kMsPerDay);
    }
    // Wall-clock time of day, so a daylight-saving change on that date does not shift it.
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}
