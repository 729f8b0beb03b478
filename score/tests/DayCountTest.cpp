/*
 * Checks conversion both ways between a moment and a day count. The whole part counts days from
 * the first case's day 0, and the fraction is the time of day: 18:00 adds 0.75, and earlier
 * moments count negative. Seconds also survive a round trip.
 */
#include "score/DayCount.h"

#include <gtest/gtest.h>

TEST(DayCount, DaysSinceTheEndOf1899WithTheTimeOfDayAsFraction) {
    struct Case {
        QDateTime moment;
        double days;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(18, 0)), 2.75},
        {QDateTime(QDate(2024, 1, 1), QTime(12, 0)), 45292.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(DayCountFromDateTime(c.moment), c.days) << c.days;
        EXPECT_EQ(DateTimeFromDayCount(c.days), c.moment) << c.days;
    }
    const QDateTime withSeconds(QDate(2023, 7, 14), QTime(9, 41, 27));
    EXPECT_EQ(DateTimeFromDayCount(DayCountFromDateTime(withSeconds)), withSeconds);
}
