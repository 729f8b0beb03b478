/*
 * Tests the manual clock while it is installed as the current time source. TearDown uninstalls it
 * so no later test reaches the destroyed fixture clock. The cases check that time moves only under
 * advance, that timers fire in due order at their own due times, that a timer restarted from its
 * callback counts from that firing, and that stopped or destroyed timers never fire.
 */
#include "base/testing/CManualTimeSource.h"

#include <gtest/gtest.h>

#include <vector>

class ManualTimeSourceTest : public ::testing::Test {
protected:
    void SetUp() override { CTimeSource::install(&clock); }
    void TearDown() override { CTimeSource::install(nullptr); }
    CManualTimeSource clock;
};

TEST_F(ManualTimeSourceTest, InstalledSourceIsCurrentAndTimeMovesOnlyOnAdvance)
{
    EXPECT_EQ(&CTimeSource::current(), &clock);
    const QDateTime start = CTimeSource::current().now();
    EXPECT_EQ(CTimeSource::current().elapsedMs(), 0);
    clock.advance(1500);
    EXPECT_EQ(CTimeSource::current().elapsedMs(), 1500);
    EXPECT_EQ(start.msecsTo(CTimeSource::current().now()), 1500);
}

TEST_F(ManualTimeSourceTest, TimersFireInDueOrderAtTheirDueTime)
{
    std::vector<std::pair<char, qint64>> fired;
    auto a = clock.createTimer();
    auto b = clock.createTimer();
    a->onTimeout = [&] { fired.push_back({'a', clock.elapsedMs()}); };
    b->onTimeout = [&] { fired.push_back({'b', clock.elapsedMs()}); };
    a->start(250);
    b->setSingleShot(true);
    b->start(400);
    clock.advance(800);
    const std::vector<std::pair<char, qint64>> expected{
        {'a', 250}, {'b', 400}, {'a', 500}, {'a', 750}};
    EXPECT_EQ(fired, expected);
    EXPECT_TRUE(a->isActive());
    EXPECT_FALSE(b->isActive());
    EXPECT_EQ(clock.elapsedMs(), 800);
}

TEST_F(ManualTimeSourceTest, TimerRestartedFromItsCallbackSchedulesFromThatMoment)
{
    auto t = clock.createTimer();
    t->setSingleShot(true);
    std::vector<qint64> at;
    t->onTimeout = [&] {
        at.push_back(clock.elapsedMs());
        if (at.size() < 3)
            t->start(100 * int(at.size()));
    };
    t->start(50);
    clock.advance(1000);
    // The restarts take 100 ms, then 200 ms, from the firings at 50 and 150. The third firing
    // makes no restart, so the chain ends.
    EXPECT_EQ(at, (std::vector<qint64>{50, 150, 350}));
}

TEST_F(ManualTimeSourceTest, StoppedAndDestroyedTimersNeverFire)
{
    int count = 0;
    auto t = clock.createTimer();
    t->onTimeout = [&] { ++count; };
    t->start(10);
    t->stop();
    clock.advance(100);
    EXPECT_EQ(count, 0);
    t->start(10);
    t.reset();
    clock.advance(100);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(clock.activeTimers(), 0);
}
