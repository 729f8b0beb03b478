/*
 * Tests the protocol's building blocks without windows: seconds counted from the clock, answer
 * counters, session timing and scores, level state, duration text and stored option records.
 * ElapsedSecondsAt is checked with fixed clock values. The ManualClock fixture installs a manual
 * time source at 10:00 and English text, so that ElapsedSeconds, CExerciseSession and the labels
 * can be checked against exact advances. run() turns a string of one-letter operations into a
 * CExerciseCounters, which the session tests place into a session through Counters().
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/CExerciseCounters.h"
#include "exercises/protocol/CExerciseSession.h"
#include "exercises/protocol/CLevelState.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/protocol/DurationText.h"
#include "exercises/protocol/ElapsedSeconds.h"
#include "exercises/protocol/StoredOptions.h"
#include "score/CScore.h"
#include "score/DayCount.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class ManualClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTimeSource::install(&clock);
        SetLangSource([] { return Lang::English; });
    }
    void TearDown() override
    {
        CTimeSource::install(nullptr);
        SetLangSource(nullptr);
    }
    // 10:00 is 36000 seconds since midnight, the start that the timing tests count from.
    CManualTimeSource clock{QDateTime(QDate(2026, 1, 5), QTime(10, 0))};
};

TEST(ElapsedSecondsTest, RoundsTheClockHalvesToEvenAndCrossesMidnight)
{
    // The clock is rounded half to even before the start is subtracted, and a result below zero
    // wraps by 86399: 99.4 gives 99 - 100 + 86399 = 86398, and the midnight case gives 10 - 86390
    // + 86399 = 19.
    const struct {
        qint32 start;
        double clock;
        qint32 elapsed;
    } cases[] = {
        {100, 150.0, 50}, {86390, 10.0, 19}, // ten seconds before midnight to ten after
        {10, 10.5, 0},                       // 10.5 rounds to 10
        {10, 11.5, 2},                       // 11.5 rounds to 12
        {100, 99.6, 0},   {100, 99.4, 86398}, {0, 86399.4, 86399},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElapsedSecondsAt(c.start, c.clock), c.elapsed) << c.start << " " << c.clock;
}

TEST_F(ManualClock, ElapsedSecondsFollowsTheTimeSource)
{
    const qint32 start = SecondsSinceMidnight();
    EXPECT_EQ(start, 36000);
    // Advances add up, and the clock is rounded half to even: 0.499 s gives 0, 1.5 s gives 2, 2.5
    // s gives 2, 3.5 s gives 4 and 63.5 s gives 64.
    const struct {
        qint64 advanceMs;
        qint32 elapsed;
    } steps[] = {{499, 0}, {1001, 2}, {1000, 2}, {1000, 4}, {60000, 64}};
    for (const auto& s : steps) {
        clock.advance(s.advanceMs);
        EXPECT_EQ(ElapsedSeconds(start), s.elapsed) << clock.elapsedMs();
    }
}

TEST(ElapsedSecondsTest, AnUnreadableClockCountsAsNoTimePassed)
{
    // An invalid date-time stands for a clock that cannot be read.
    CManualTimeSource broken{QDateTime()};
    CTimeSource::install(&broken);
    for (const qint32 start : {1, 36000, 86399})
        EXPECT_EQ(ElapsedSeconds(start), 0) << start;
    CTimeSource::install(nullptr);
}

// S start, R right, W wrong, T tell, H hit only, P repeat, X settle, E settle the errors.
CExerciseCounters run(const char* ops)
{
    CExerciseCounters c;
    for (const char* op = ops; *op; ++op) {
        switch (*op) {
        case 'S':
            c.StartQuestion();
            break;
        case 'R':
            c.Right();
            break;
        case 'W':
            c.Wrong();
            break;
        case 'T':
            c.Tell();
            break;
        case 'H':
            c.AddHit();
            break;
        case 'P':
            c.AddRepeat();
            break;
        case 'X':
            c.Settle();
            break;
        case 'E':
            c.SettleErrors();
            break;
        default:
            // Any other character fails the test, so a typo in a case cannot pass unnoticed.
            ADD_FAILURE() << "unknown op " << *op;
        }
    }
    return c;
}

TEST(CountersTest, CountRightWrongTellAndPendingQuestions)
{
    const struct {
        const char* ops;
        qint32 questions, hits, errors, repeats, pending, errorsInQuestion;
    } cases[] = {
        {"S", 0, 0, 0, 0, 1, 0},
        {"SWWWR", 1, 1, 3, 0, 0, 0},
        {"SR SR", 2, 2, 0, 0, 0, 0},
        {"SWWTSR", 2, 1, 2, 0, 0, 0}, // errors before telling wait for the next right answer
        {"SWWT", 1, 0, 0, 0, 0, 2},
        {"SW", 0, 0, 0, 0, 1, 1},
        {"SPPWHX", 1, 1, 1, 2, 0, 0}, // ear training counts when the next question starts
        {"SWPXS", 1, 0, 1, 1, 1, 0},  // told through pending
        {"SWEWET", 1, 0, 2, 0, 0, 0}, // errors counted when made survive a told question
        {"SWEWR", 1, 1, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        std::string ops(c.ops);
        // Spaces only separate questions for the reader and are dropped before running.
        std::erase(ops, ' ');
        const CExerciseCounters k = run(ops.c_str());
        EXPECT_EQ(k.Questions(), c.questions) << c.ops;
        EXPECT_EQ(k.Hits(), c.hits) << c.ops;
        EXPECT_EQ(k.Errors(), c.errors) << c.ops;
        EXPECT_EQ(k.Repeats(), c.repeats) << c.ops;
        EXPECT_EQ(k.Pending(), c.pending) << c.ops;
        EXPECT_EQ(k.ErrorsInQuestion(), c.errorsInQuestion) << c.ops;
    }
}

TEST_F(ManualClock, TimeIsUpOnlyForTimedExercisesOnceTheDurationPassed)
{
    CExerciseSession timed;
    timed.Start(60);
    CExerciseSession untimed;
    untimed.Start(CExerciseSession::kNotTimed);
    // The timed session starts at 36000 s. After 59.499 s the clock reads 36059.499, which rounds
    // to 59 seconds elapsed; one more millisecond gives 36059.5, which rounds to the even 36060
    // and reaches the 60-second duration.
    clock.advance(59499);
    EXPECT_FALSE(timed.TimeUp());
    clock.advance(1);
    EXPECT_TRUE(timed.TimeUp());
    clock.advance(3600 * 1000);
    EXPECT_FALSE(untimed.TimeUp());
    EXPECT_TRUE(timed.Timed());
    EXPECT_FALSE(untimed.Timed());
}

TEST_F(ManualClock, HitRateTruncatesAndWaitsForTheFirstCountedQuestion)
{
    // SRSWRSTS finishes three questions, two of them right, so 2/3 shows as 66 %, cut rather than
    // rounded. S alone finishes none and shows nothing, and STST finishes two told questions and
    // shows 0 %.
    const struct {
        const char* ops;
        const char* text;
    } cases[] = {{"S", ""}, {"SRSWRSTS", "66 %"}, {"SR", "100 %"}, {"STST", "0 %"}};
    for (const auto& c : cases) {
        CExerciseSession session;
        session.Start(-1);
        session.Counters() = run(c.ops);
        EXPECT_EQ(session.HitRateText(), QString::fromLatin1(c.text)) << c.ops;
    }
}

TEST_F(ManualClock, ScoreCarriesTypeCountersStartAndElapsedSeconds)
{
    CExerciseSession session;
    session.Start(-1);
    const QDateTime started = clock.now();
    // SWRST is one question answered wrong and then right, plus one told question: two questions,
    // one hit and one error.
    session.Counters() = run("SWRST");
    clock.advance(90500);
    const QVariantList properties{1, QVariantList{2, 3}, 0};
    const auto score = session.MakeScore(2, properties, CExerciseSession::kNoRepeats);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->TestType(), 2);
    EXPECT_EQ(score->Notes(), 2);
    EXPECT_EQ(score->Hits(), 1);
    EXPECT_EQ(score->Errors(), 1);
    // Passing kNoRepeats is expected to give -1 rather than a count.
    EXPECT_EQ(score->Repeat(), -1);
    EXPECT_EQ(score->TestDuration(), 90); // 36090.5 rounds to 36090
    EXPECT_DOUBLE_EQ(score->DateTime(), DayCountFromDateTime(started));
    // The level text is only built from a list whose first item is the type.
    EXPECT_FALSE(score->Level().isEmpty());
    EXPECT_TRUE(session.MakeScore(2, {}, -1)->Level().isEmpty());
}

TEST_F(ManualClock, NoScoreWithoutAFinishedQuestion)
{
    CExerciseSession session;
    session.Start(-1);
    session.Counters() = run("SWW");
    // SWW leaves its only question open, so there is nothing to score.
    EXPECT_EQ(session.MakeScore(2, {1, QVariantList{2}, 0}, -1), nullptr);
}

TEST_F(ManualClock, LevelBecomesUserDefinedOnlyByTheUsersChanges)
{
    CLevelState level;
    level.setLevel(3);
    EXPECT_EQ(level.LevelLabel(), QStringLiteral("Predefined level: 3"));

    // Changes made between BeginApply and EndApply are not the user's; EndApply then labels the
    // applied level.
    level.BeginApply(2);
    EXPECT_FALSE(level.UserChange());
    EXPECT_FALSE(level.UserDefined());
    level.EndApply();
    EXPECT_EQ(level.LevelLabel(), QStringLiteral("Predefined level: 2"));

    // Loading a record likewise marks its changes as not the user's.
    level.BeginLoading();
    EXPECT_FALSE(level.UserChange());
    level.EndLoading();
    EXPECT_FALSE(level.UserDefined());

    // Outside an apply or a load, UserChange() returns true and the level becomes user defined,
    // until the next BeginApply clears it.
    EXPECT_TRUE(level.UserChange());
    EXPECT_EQ(level.LevelLabel(), QStringLiteral("User defined level"));
    level.BeginApply(1);
    EXPECT_FALSE(level.UserDefined());
}

TEST(LevelStateTest, SliderAppliesExceptWhileAStoredUserSelectionLoads)
{
    // The slider is held back only while a user-defined selection is being loaded, so the stored
    // choice is not replaced by a preset.
    const struct {
        bool loading, userDefined, applies;
    } cases[] = {
        {true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
    for (const auto& c : cases) {
        CLevelState level;
        level.setUserDefined(c.userDefined);
        if (c.loading)
            level.BeginLoading();
        EXPECT_EQ(level.SliderApplies(), c.applies) << c.loading << c.userDefined;
    }
}

TEST(DurationTextTest, ShowsMinutesWithOneDecimal)
{
    // Seconds are divided by 60 and shown to one decimal, with halves going up: 75 s is 1.25,
    // shown as 1.3, and 105 s is 1.75, shown as 1.8.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{60, "1.0"}, {90, "1.5"}, {3600, "60.0"}, {75, "1.3"}, {105, "1.8"}, {0, "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ExerciseDuration::MinutesText(c.seconds), QString::fromLatin1(c.text));
}

TEST(DurationTextTest, TakesNumbersOfMinutesBetweenOneAndSixty)
{
    // Text is trimmed and may use a comma or a point. 1.0083 minutes is 60.498 s, kept as 60, and
    // 60.008 minutes is 3600.48 s, still accepted as 3600, while 0.99 minutes is 59.4 s and is
    // refused.
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {
        {"1.5", 90},
        {" 2 ", 120},
        {"1,5", 90},
        {"60", 3600},
        {"1", 60},
        {"1.0083", 60},
        {"60.008", 3600},
        {"0.5", std::nullopt},
        {"61", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"0.99", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExerciseDuration::SecondsFromMinutesText(QString::fromLatin1(c.text)), c.seconds)
            << c.text;
}

TEST(StoredOptionsTest, ReplacingARecordKeepsOnePerKeyAndPutsItLast)
{
    CAllExeOpts all;
    COptionsWriter first(StoredOptions::Key(2));
    first.AddLong(15);
    StoredOptions::Replace(all, first.Record());
    COptionsWriter other(StoredOptions::Key(1));
    other.AddLong(1);
    StoredOptions::Replace(all, other.Record());
    COptionsWriter second(StoredOptions::Key(2));
    second.AddLong(7);
    StoredOptions::Replace(all, second.Record());

    // Replacing key 2 drops its old record and appends the new one, so two records remain and key
    // 2 is now second.
    EXPECT_EQ(all.Count(), 2);
    EXPECT_EQ(all.ItemAt(2)->Key(), QStringLiteral("2"));
    EXPECT_EQ(StoredOptions::Find(all, QStringLiteral("2"))->Item(1).lVal(), 7);
    EXPECT_EQ(StoredOptions::Find(all, QStringLiteral("28")), nullptr);
}

TEST(StoredOptionsTest, ReaderFallsBackOnMissingItemsAndOtherKinds)
{
    // Booleans are stored as -1 and 0 and a check as 1, as the Long() reads show. A read of the
    // wrong kind, an index outside 1 to Count(), or a null record returns the default passed in.
    COptionsWriter writer(QStringLiteral("5"));
    writer.AddBool(true);
    writer.AddBool(false);
    writer.AddCheck(true);
    writer.AddString(QStringLiteral("lib"));
    writer.AddLong(2);
    const auto record = writer.Record();
    EXPECT_EQ(record->Key(), QStringLiteral("5"));

    const COptionsReader reader(record);
    EXPECT_EQ(reader.Count(), 5);
    EXPECT_EQ(reader.Long(1), -1);
    EXPECT_EQ(reader.Long(2, 9), 0);
    EXPECT_EQ(reader.Long(3), 1);
    EXPECT_TRUE(reader.Bool(1));
    EXPECT_FALSE(reader.Bool(2, true));
    EXPECT_TRUE(reader.Bool(5)); // any non-zero value
    EXPECT_EQ(reader.String(4), QStringLiteral("lib"));
    EXPECT_EQ(reader.Long(4, 33), 33);
    EXPECT_EQ(reader.String(1, QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(reader.Long(0, 8), 8);
    EXPECT_EQ(reader.Long(6, 8), 8);
    EXPECT_TRUE(reader.Bool(6, true));
    EXPECT_EQ(COptionsReader(nullptr).Long(1, 4), 4);
}

} // namespace
