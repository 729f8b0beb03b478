/*
 * Tests the shared random source: Next stays in [0, 1), Between(n) spreads evenly over 1 to n, a
 * fixed seed repeats its stream even when generators are created, and without a fixed seed every
 * generator reseeds from the clock. ClockSeedTest installs a manual clock so the clock seed is
 * under the test's control, and removes it afterwards.
 */
#include "base/testing/CManualTimeSource.h"
#include "generate/CAleaChord.h"
#include "generate/CAleaIndex.h"
#include "generate/CAleaInterval.h"
#include "generate/CAleaMelody.h"
#include "generate/CAleaNote.h"
#include "generate/CAleaScale.h"
#include "generate/CRandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

std::vector<float> draws(int n)
{
    std::vector<float> values;
    for (int i = 0; i < n; ++i)
        values.push_back(CRandomSource::Next());
    return values;
}

// Installs a manual clock and leaves no fixed seed behind.
class ClockSeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed left behind by another test would stop the clock reseeding this fixture
        // tests.
        CRandomSource::ReleaseSeed();
        CTimeSource::install(&m_clock);
    }
    void TearDown() override { CTimeSource::install(nullptr); }

    CManualTimeSource m_clock;
};

} // namespace

TEST(RandomSourceTest, ValuesAreInUnitIntervalAndBetweenIsUniform)
{
    CRandomSource::FixSeed(1);
    std::array<int, 7> counts{};
    const int n = 70000;
    for (int i = 0; i < n; ++i) {
        const float r = CRandomSource::Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const int k = CRandomSource::Between(7);
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 7);
        ++counts[k - 1];
    }
    for (int c : counts) {
        // Each of the seven buckets must lie within 5% of 10000: n / 7 * 95 / 100 = 9500 and n / 7
        // * 105 / 100 = 10500.
        EXPECT_GT(c, n / 7 * 95 / 100);
        EXPECT_LT(c, n / 7 * 105 / 100);
    }
    CRandomSource::ReleaseSeed();
}

TEST(RandomSourceTest, FixedSeedRepeatsAndSurvivesGeneratorCreation)
{
    CRandomSource::FixSeed(42);
    const auto first = draws(5);
    CRandomSource::FixSeed(42);
    // After reseeding with 42, these two draws and the three taken after every generator has been
    // created must equal the first five, which only holds if no generator reseeded.
    const auto again = draws(2);
    // Creating any generator would reseed from the clock; a fixed seed keeps the stream going.
    const std::function<void()> creations[] = {
        [] { CAleaNote g; },  [] { CAleaIndex g; }, [] { CAleaInterval g; },
        [] { CAleaChord g; }, [] { CAleaScale g; }, [] { CAleaMelody g; },
    };
    for (const auto& create : creations)
        create();
    auto rest = draws(3);
    EXPECT_TRUE(CRandomSource::SeedFixed());
    CRandomSource::ReleaseSeed();
    EXPECT_FALSE(CRandomSource::SeedFixed());
    std::vector<float> combined = again;
    combined.insert(combined.end(), rest.begin(), rest.end());
    EXPECT_EQ(combined, first);
}

TEST_F(ClockSeedTest, CreatingAGeneratorReseedsFromTheClock)
{
    const std::function<void()> creations[] = {
        [] { CAleaNote g; },  [] { CAleaIndex g; }, [] { CAleaInterval g; },
        [] { CAleaChord g; }, [] { CAleaScale g; }, [] { CAleaMelody g; },
    };
    for (const auto& create : creations) {
        create();
        const auto atStart = draws(4);
        create();
        EXPECT_EQ(draws(4), atStart);
        // At the same clock time, recreating a generator repeats the same four draws, and after
        // the clock moves by one the draws must differ.
        m_clock.advance(1);
        create();
        EXPECT_NE(draws(4), atStart);
    }
}
