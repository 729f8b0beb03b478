/*
 * Drives CQuestionCycle in both styles against a recording client and a fake keyboard, and checks
 * when questions are asked, counted, shown again and closed. The fixture installs a manual clock
 * as the time source, so pauses pass only through clock.advance, and playback ends only through
 * keyboard.finish. start() builds a fresh cycle, wires it to the client and keyboard in both
 * directions, and asks the first question. Each test then calls the cycle's answer methods and
 * reads back the client's log, its flags and the session counters.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/CQuestionCycle.h"
#include "exercises/protocol/IQuestionCycleClient.h"
#include "exercises/protocol/testing/FakeExerciseKeyboard.h"
#include "midi/piano/IKbdNoteReceiver.h"

#include <gtest/gtest.h>

namespace {

// An exercise window reduced to what the cycle tells it, written down in order.
struct RecordingClient : IQuestionCycleClient, ISeqReceiver, IKbdNoteReceiver {
    void ShowPrompt() override { log << QStringLiteral("prompt"); }
    void ShowRightAnswer() override { log << QStringLiteral("right text"); }
    void ShowWrongAnswer() override { log << QStringLiteral("wrong text"); }
    void ShowPlaying() override { log << QStringLiteral("playing text"); }
    void EnableCommands(bool enabled) override { commands = enabled; }
    void EnableQuestionChangeCommands(bool enabled) override { changeCommands = enabled; }
    void AnnounceTimedEnd() override { log << QStringLiteral("timed end"); }
    // Closing goes back through Finish(), so in the timed test "close" is logged and the cycle is
    // closed in one step.
    void CloseFromCycle() override
    {
        log << QStringLiteral("close");
        cycle->Finish();
    }
    bool PlayChecked() const override { return play; }
    void AskQuestion() override
    {
        ++asked;
        log << QStringLiteral("ask");
        // Ear-training questions are played, and the fake keyboard's finish() stands for the end
        // of that playback.
        if (cycle->style() == CQuestionCycle::Style::EarTraining)
            keyboard->PlaySequence(nullptr, false, 1, -1);
    }
    void ShowAnswer() override { log << QStringLiteral("show answer"); }
    void PlayAnswer() override { keyboard->PlaySequence(nullptr, false, 1, -1); }
    void ShowQuestionAgain() override { log << QStringLiteral("again"); }
    void RepeatQuestion() override { log << QStringLiteral("repeat"); }
    // answerState mirrors the answer area: -1 means untouched, 0 means closed, and any other value
    // is the step last opened through SeqStep.
    void CloseAnswers() override { answerState = 0; }
    void QuestionStep(int step) override { answerState = step; }
    int PauseAfterRight() const override { return 1000; }
    int PauseAfterError() const override { return afterError; }
    // Forwards the end of playback to the cycle; start() registers the client for this in theory,
    // where a keyboard.finish() then moves the cycle on.
    void NotifySeqEnd() override { cycle->SeqEnded(); }
    void kbNotifyNote(CNote&) override {}
    // Questions are named after their number; the third names none.
    QString AskedItem() const override
    {
        // Because the third question names no item, the report test can check that such a question
        // leaves no report.
        return asked == 3 ? QString() : QStringLiteral("item %1").arg(asked);
    }

    CQuestionCycle* cycle = nullptr;
    FakeKeyboard* keyboard = nullptr;
    QStringList log;
    // Counts AskQuestion calls; the looping tests reset it for each pass.
    int asked = 0;
    int answerState = -1;
    bool play = false;
    // Feeds PauseAfterError: 500 ms unless the timing table sets it.
    int afterError = 500;
    bool commands = true;
    bool changeCommands = true;
};

class QuestionCycleTest : public ::testing::Test {
protected:
    // Installs the manual clock as the time source so that pauses pass only when a test advances
    // it; TearDown removes it again.
    void SetUp() override { CTimeSource::install(&clock); }
    void TearDown() override { CTimeSource::install(nullptr); }

    CQuestionCycle& start(CQuestionCycle::Style style, qint32 duration = -1)
    {
        // Replacing the pointer destroys the cycle from an earlier loop pass, so each pass starts
        // a fresh session while the client and keyboard carry over.
        cycle = std::make_unique<CQuestionCycle>(style, client, &client, &client);
        cycle->setKeyboard(&keyboard);
        client.cycle = cycle.get();
        client.keyboard = &keyboard;
        // Theory windows take every end of playback; ear training only while it waits for one.
        if (style == CQuestionCycle::Style::Theory)
            keyboard.setNotifySeqEnd(&client);
        // -1 is the untimed default; the timed test passes 60.
        cycle->Session().Start(duration);
        cycle->Next();
        // Ear training asks its first question only after its pause, so the clock is moved on
        // until client.asked is 1, as the tests expect.
        if (style == CQuestionCycle::Style::EarTraining)
            clock.advance(CQuestionCycle::kEarTrainingPauseMs);
        return *cycle;
    }
    void expectCounters(int questions, int hits, int errors, int repeats = 0)
    {
        const CExerciseCounters& c = cycle->Session().Counters();
        EXPECT_EQ(c.Questions(), questions);
        EXPECT_EQ(c.Hits(), hits);
        EXPECT_EQ(c.Errors(), errors);
        EXPECT_EQ(c.Repeats(), repeats);
    }

    CManualTimeSource clock;
    FakeKeyboard keyboard;
    RecordingClient client;
    std::unique_ptr<CQuestionCycle> cycle;
};

} // namespace

TEST_F(QuestionCycleTest, TheoryCountsOnJudgingAndShowsTheQuestionAgainAfterTheErrorSound)
{
    CQuestionCycle& c = start(CQuestionCycle::Style::Theory);
    EXPECT_EQ(client.asked, 1);
    // Here the error sound runs 600 ms and the error pause is 500 ms, so the question is back at
    // 1100 ms: commands return when the sound ends, but input only returns after the pause.
    c.Wrong();
    expectCounters(0, 0, 0);
    EXPECT_FALSE(client.commands);
    EXPECT_FALSE(c.AcceptsInput()) << "no answer while the error sound plays";
    clock.advance(600);
    keyboard.finish();
    EXPECT_TRUE(client.commands);
    EXPECT_TRUE(c.InputBlocked());
    clock.advance(500);
    EXPECT_EQ(client.log.last(), QStringLiteral("again"));
    EXPECT_TRUE(c.AcceptsInput());
    // Errors collected so far are counted together with the right answer that ends the question,
    // so two wrong answers and a hit give 1 question, 1 hit and 2 errors.
    c.Wrong(false);
    c.Right();
    expectCounters(1, 1, 2);
    EXPECT_EQ(client.asked, 1) << "the next question waits for the pause after a right answer";
    clock.advance(1000);
    EXPECT_EQ(client.asked, 2);
}

TEST_F(QuestionCycleTest, TheoryPlaysTheAnswerWhenAskedAndGoesOnWhenItEnds)
{
    CQuestionCycle& c = start(CQuestionCycle::Style::Theory);
    client.play = true;
    // With play checked, telling counts the question at once and plays the answer; the next
    // question then waits for the end of that playback instead of for a pause.
    c.Tell();
    expectCounters(1, 0, 0);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlaySequence")), 1);
    EXPECT_FALSE(c.AcceptsInput());
    keyboard.finish();
    EXPECT_EQ(client.asked, 2);
    // refuse makes the fake keyboard decline to play, and a right answer with play checked then
    // moves on without waiting.
    keyboard.refuse = true;
    c.Right();
    EXPECT_EQ(client.asked, 3) << "an answer that cannot play does not stall the exercise";
}

TEST_F(QuestionCycleTest, EarTrainingCountsAQuestionWhenTheNextOneStarts)
{
    CQuestionCycle& c = start(CQuestionCycle::Style::EarTraining);
    EXPECT_EQ(client.asked, 1);
    c.SeqStep(2);
    EXPECT_EQ(client.answerState, 2);
    c.Repeat();
    // In ear training the hit is counted at once, but the question and its one repeat are counted
    // only when the pause ends and the next question is asked; question-change commands stay off
    // meanwhile.
    c.Right();
    expectCounters(0, 1, 0);
    EXPECT_EQ(client.answerState, 0);
    EXPECT_FALSE(client.changeCommands);
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    expectCounters(1, 1, 0, 1);
    EXPECT_EQ(client.asked, 2);
    EXPECT_TRUE(client.changeCommands);
}

TEST_F(QuestionCycleTest,
       EarTrainingReplaysTheSameQuestionAfterTheErrorSoundAndTakesNothingMeanwhile)
{
    CQuestionCycle& c = start(CQuestionCycle::Style::EarTraining);
    // During the error sound the note receiver is cleared, and repeats and steps are dropped: the
    // final counters show no repeat and answerState stays 0.
    c.Wrong();
    EXPECT_TRUE(c.ErrorFlag());
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    EXPECT_EQ(keyboard.noteReceiver, nullptr);
    EXPECT_FALSE(c.AcceptsInput());
    c.Repeat();
    c.SeqStep(3);
    EXPECT_EQ(client.answerState, 0) << "the error sound's steps open no answer";
    // Ending the sound hands notes back to the client; after the pause the same question is shown
    // again, and no new one is asked.
    keyboard.finish();
    EXPECT_EQ(keyboard.noteReceiver, &client);
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    EXPECT_EQ(client.log.last(), QStringLiteral("again"));
    EXPECT_EQ(client.asked, 1);
    EXPECT_FALSE(c.ErrorFlag());
    // Telling after the replay ends the question, which is counted as one question with one error.
    c.Tell();
    keyboard.finish();
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    expectCounters(1, 0, 1);
    EXPECT_EQ(client.asked, 2);
}

TEST_F(QuestionCycleTest, TellDuringTheErrorSoundMovesOnWithoutAReplay)
{
    CQuestionCycle& c = start(CQuestionCycle::Style::EarTraining);
    c.Wrong();
    // Telling while the error sound still plays cancels the replay; the question ends with its
    // error counted, and the next one is asked after the pause.
    c.Tell();
    keyboard.finish();
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    EXPECT_EQ(client.log.count(QStringLiteral("again")), 0);
    EXPECT_EQ(client.asked, 2);
    expectCounters(1, 0, 1);
}

TEST_F(QuestionCycleTest, ClosingCountsAnAnsweredEarTrainingQuestionOnce)
{
    CQuestionCycle& c = start(CQuestionCycle::Style::EarTraining);
    // Finish() counts the answered question that is still waiting for its pause, returns true only
    // the first time, and cancels the pending next question.
    c.Right();
    EXPECT_TRUE(c.Finish());
    EXPECT_FALSE(c.Finish());
    expectCounters(1, 1, 0);
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    EXPECT_EQ(client.asked, 1) << "a closed cycle asks nothing more";
    EXPECT_FALSE(c.AcceptsInput());
}

TEST_F(QuestionCycleTest, ATimedExerciseEndsOnlyWhenTheNextQuestionIsDue)
{
    // Each pass builds a new cycle, so only the log and the ask count need resetting.
    for (auto style : {CQuestionCycle::Style::Theory, CQuestionCycle::Style::EarTraining}) {
        client.log.clear();
        client.asked = 0;
        CQuestionCycle& c = start(style, 60);
        // Running far past the duration closes nothing while a question is open; the end is
        // announced and the window closed only when the next question would have been asked.
        clock.advance(90000);
        EXPECT_FALSE(c.Closed());
        c.Right();
        clock.advance(CQuestionCycle::kEarTrainingPauseMs);
        EXPECT_EQ(client.log.mid(client.log.size() - 2),
                  (QStringList{QStringLiteral("timed end"), QStringLiteral("close")}));
        EXPECT_TRUE(c.Closed());
        expectCounters(1, 1, 0);
        EXPECT_EQ(client.asked, 1);
    }
}

TEST_F(QuestionCycleTest, ARightAnswerIsSaidRightAwayInBothStyles)
{
    for (auto style : {CQuestionCycle::Style::Theory, CQuestionCycle::Style::EarTraining}) {
        for (bool play : {false, true}) {
            client.log.clear();
            client.play = play;
            CQuestionCycle& c = start(style);
            // A wrong answer and its replay come first, so the right answer is judged on a
            // question that already had an error.
            c.Wrong();
            keyboard.finish();
            clock.advance(CQuestionCycle::kEarTrainingPauseMs);
            client.log.clear();
            // In either style, and whether or not the answer is then played, the right-answer text
            // is the first entry and appears only once.
            c.Right();
            ASSERT_FALSE(client.log.isEmpty());
            EXPECT_EQ(client.log.first(), QStringLiteral("right text")) << "play " << play;
            EXPECT_EQ(client.log.count(QStringLiteral("right text")), 1);
            // Ends any playback the right answer started before the next pass.
            keyboard.finish();
        }
    }
}

TEST_F(QuestionCycleTest, AWrongAnswerStaysASecondOrAsLongAsItsSoundAndPause)
{
    // The window's own pause, how long the error sound played (-1: it could not play), and
    // when after the wrong answer the question comes back.
    const struct {
        int pause;
        int soundMs;
        int backAfterMs;
    } cases[] = {
        {500, -1, 1000}, {500, 0, 1000},   {500, 50, 1000},  {500, 300, 1000},
        {500, 700, 1200}, {1500, 100, 1600}, {0, -1, 0},     {0, 150, 150},
    };
    // The table expects the question back at the later of one second and the sound plus the pause,
    // or as soon as the sound ends when there is no pause. For example: pause 500 with sound 300
    // gives 1000, pause 500 with sound 700 gives 1200, pause 1500 with sound 100 gives 1600, and
    // pause 0 with sound 150 gives 150.
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "pause " << t.pause << ", sound " << t.soundMs);
        client.log.clear();
        client.afterError = t.pause;
        // A negative sound length makes the fake keyboard refuse to play, so no finish() is
        // needed.
        keyboard.refuse = t.soundMs < 0;
        CQuestionCycle& c = start(CQuestionCycle::Style::Theory);
        const qint64 wrongAt = clock.elapsedMs();
        c.Wrong();
        if (t.soundMs >= 0) {
            clock.advance(t.soundMs);
            keyboard.finish();
        }
        // back is what remains of the expected wait after the sound. The check one ms before it
        // shows the question is not back early; when nothing remains, the question must already be
        // back.
        const qint64 back = wrongAt + t.backAfterMs - clock.elapsedMs();
        if (back > 0) {
            clock.advance(back - 1);
            EXPECT_EQ(client.log.count(QStringLiteral("again")), 0);
            EXPECT_FALSE(c.AcceptsInput());
            clock.advance(1);
        }
        EXPECT_EQ(client.log.count(QStringLiteral("again")), 1);
        EXPECT_TRUE(c.AcceptsInput());
    }
    keyboard.refuse = false;
}

TEST_F(QuestionCycleTest, EachFinishedQuestionReportsItsItemAndHowItWent)
{
    // Reports come in question order with an outcome and a last field matching the Repeat calls
    // made for that question here: one for the first and two for the fourth in ear training, none
    // in theory.
    const struct {
        CQuestionCycle::Style style;
        QList<ItemReport> reports;
    } cases[] = {
        {CQuestionCycle::Style::Theory,
         {{QStringLiteral("item 1"), ItemOutcome::RightFirstTime, 0},
          {QStringLiteral("item 2"), ItemOutcome::Missed, 0},
          {QStringLiteral("item 4"), ItemOutcome::Told, 0}}},
        {CQuestionCycle::Style::EarTraining,
         {{QStringLiteral("item 1"), ItemOutcome::RightFirstTime, 1},
          {QStringLiteral("item 2"), ItemOutcome::Missed, 0},
          {QStringLiteral("item 4"), ItemOutcome::Told, 2}}},
    };
    for (const auto& c : cases) {
        const bool ear = c.style == CQuestionCycle::Style::EarTraining;
        SCOPED_TRACE(ear ? "ear training" : "theory");
        client.asked = 0;
        CQuestionCycle& cycle = start(c.style);
        // Waits long enough for the next question in either style: the client's 1000 ms pause
        // after a right answer, or the ear-training pause.
        const auto next = [&] { clock.advance(std::max(1000, CQuestionCycle::kEarTrainingPauseMs)); };
        if (ear)
            cycle.Repeat();
        cycle.Right();
        next();
        // The second question is answered wrongly first, so its later right answer is reported as
        // Missed.
        cycle.Wrong();
        keyboard.finish();
        next();
        cycle.Right();
        next();
        cycle.Right(); // the third question names no item
        next();
        if (ear) {
            cycle.Repeat();
            cycle.Repeat();
        }
        cycle.Tell();
        keyboard.finish();
        next();
        // Telling the fourth question lets the fifth be asked; the unanswered fifth and the
        // nameless third leave no report.
        EXPECT_GE(client.asked, 5);
        cycle.Finish();
        EXPECT_EQ(cycle.ItemReports(), c.reports);
    }
}
