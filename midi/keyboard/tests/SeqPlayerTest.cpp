/*
 * Tests CSeqPlayer against a manual clock installed as the current time source, a MIDI platform
 * double that records every message with its time, and a receiver that logs each step and end
 * notification with its time and the count of messages sent so far. The fixture wires the player
 * to the MIDI object, the receiver and an error reporter that collects reports as strings. Each
 * test starts a playback, advances the clock past its end, then compares sent() (times from the
 * receiver's origin) and the receiver's log. The last tests run the same playbacks with and
 * without a CSendSchedule, and then drive CSendSchedule directly.
 */
#include "midi/keyboard/CSeqPlayer.h"

#include "base/CError.h"
#include "base/testing/CManualTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/CSendSchedule.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/keyboard/tests/LateTimeSource.h"
#include "midi/keyboard/tests/QtPrinters.h"
#include "midi/piano/CKeyboard.h"
#include "midi/sounds/ChordInContext.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "theory/CChord.h"
#include "theory/CInterval.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// A message as the tests read it: when, status, key, velocity.
struct Sent {
    // Milliseconds from the receiver's origin, not from the clock's start, so a case can restart
    // the record and keep expecting times from 0.
    qint64 t;
    int status, data1, data2;
    bool operator==(const Sent&) const = default;
};

// Prints the status in hex so the channel nibble is readable, then switches back to decimal for
// the key and velocity.
void PrintTo(const Sent& s, std::ostream* os)
{
    *os << "{" << s.t << ", 0x" << std::hex << s.status << std::dec << ", " << s.data1 << ", "
        << s.data2 << "}";
}

// Writes every notification as "step 2 at 1000 after 3": when (from origin), and how many
// messages had gone out by then.
struct RecordingSeqReceiver : ISeqReceiver {
    // Holds references, so the clock and the platform must outlive the receiver; the fixture
    // declares both before it.
    RecordingSeqReceiver(const CManualTimeSource& c, const CMidiTestPlatform& p)
        : clock(c), platform(p)
    {
    }
    // Logs before calling onStep, so the entry comes before anything the callback sends or starts.
    void NotifySeqStep(int step) override
    {
        log << QStringLiteral("step %1 %2").arg(step).arg(when());
        if (onStep)
            onStep(step);
    }
    void NotifySeqEnd() override
    {
        log << QStringLiteral("end %1").arg(when());
        if (onEnd)
            onEnd();
    }
    // For example "at 1000 after 3": the clock is 1000 ms past the origin and three messages had
    // gone out when the notification came.
    QString when() const
    {
        return QStringLiteral("at %1 after %2")
            .arg(clock.elapsedMs() - origin)
            .arg(platform.messages().size());
    }
    // Starts a new record: times count from now, and the double forgets what it sent.
    void restart(CMidiTestPlatform& p)
    {
        // The origin and the double's record are reset together, so sent() times and log times
        // share the same zero.
        origin = clock.elapsedMs();
        log.clear();
        p.clearMessages();
    }

    const CManualTimeSource& clock;
    const CMidiTestPlatform& platform;
    qint64 origin = 0;
    QStringList log;
    std::function<void(int)> onStep;
    std::function<void()> onEnd;
};

// Saves the time source in force and restores it on destruction, so nested installs unwind in
// reverse order as locals go out of scope.
struct TimeSourceInstall {
    explicit TimeSourceInstall(CTimeSource& source) : previous(&CTimeSource::current())
    {
        CTimeSource::install(&source);
    }
    ~TimeSourceInstall() { CTimeSource::install(previous); }
    CTimeSource* previous;
};

enum Kind { On, Off };
// The show flag is passed straight to the step; the key tests show it decides whether the keyboard
// draws the key down.
struct Ev {
    Kind kind;
    int key;
    bool show = true;
};
struct StepPlan {
    int duration;
    std::vector<Ev> events;
};

// Every note on channel 9 with velocity 30, so the tests see what the player changes.
std::shared_ptr<CSequence> seqOf(const std::vector<StepPlan>& steps)
{
    // Steps are added in the order given, every note on channel 9 at velocity 30; that is why
    // untouched playbacks send 0x99 and 0x89.
    auto seq = std::make_shared<CSequence>();
    for (const StepPlan& s : steps) {
        CSeqStep& step = seq->AddStep(s.duration);
        for (const Ev& e : s.events) {
            if (e.kind == On)
                step.AddNoteOnMIDIVal(e.key, 30, 9, e.show);
            else
                step.AddNoteOffMIDIVal(e.key, 9, e.show);
        }
    }
    return seq;
}

// Step k lasts 100 k ms (the last 0), releases the previous key and strikes 60 + k.
std::shared_ptr<CSequence> fiveSteps()
{
    // Steps start at 0, 100, 300, 600 and 1000 ms, so a full playback ends at 1000.
    return seqOf({{100, {{On, 61}}},
                  {200, {{Off, 61}, {On, 62}}},
                  {300, {{Off, 62}, {On, 63}}},
                  {400, {{Off, 63}, {On, 64}}},
                  {0, {{Off, 64}, {On, 65}}}});
}

std::shared_ptr<CNote> noteOf(int midiVal)
{
    auto note = std::make_shared<CNote>();
    note->setMIDIVal(midiVal);
    return note;
}

class SeqPlayerTest : public ::testing::Test {
protected:
    // The empty name opens the default output. Messages are cleared after opening so only playback
    // traffic is compared. Channel 2 and volume 90 show up as 0x92 and velocity 90 wherever the
    // player takes the keyboard's settings.
    SeqPlayerTest()
    {
        platform->addOutDevice(QStringLiteral("Synth"));
        midi.QueryMIDIDevices();
        midi.OpenMIDIOut(QString());
        platform->clearMessages();
        kbd.setChannel(2);
        kbd.setVolume(90);
        attach(player);
    }

    void attach(CSeqPlayer& p)
    {
        p.setMIDI(&midi);
        p.setNotifySeqStep(&receiver);
        p.setNotifySeqEnd(&receiver);
        // A report reads "textId proc number", for example "1188 PlayStep 67".
        p.setErrorReporter([this](const CError& error, int textId, const QString& proc) {
            reports << QStringLiteral("%1 %2 %3").arg(textId).arg(proc).arg(error.number());
        });
    }
    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        for (const auto& m : platform->messages())
            out.push_back({m.timeMs - receiver.origin, m.status(), m.data1(), m.data2()});
        return out;
    }
    // Looks the key up by MIDI value and reads whether the keyboard draws it down.
    bool down(int midiVal) const { return kbd.Keys().Key(kbd.Keys().IndexOf(midiVal)).down; }

    // Members are built in declaration order: the clock before its install, the platform before
    // the MIDI object, the keyboard before the player. They are destroyed in reverse, so the
    // previous time source comes back only after the player and MIDI object are gone.
    CManualTimeSource clock;
    TimeSourceInstall installed{clock};
    std::shared_ptr<CMidiTestPlatform> platform = std::make_shared<CMidiTestPlatform>();
    CMIDI midi{platform};
    CKeyboard kbd;
    CSeqPlayer player{kbd};
    RecordingSeqReceiver receiver{clock, *platform};
    QStringList reports;
};

TEST_F(SeqPlayerTest, AThirdSoundsMelodicallyThenHarmonicallyEachMessageAtItsDueTime)
{
    const CInterval third(noteOf(60), noteOf(64));
    player.PlayInterval(&third);
    EXPECT_TRUE(player.Playing());
    clock.advance(10000);

    // Melodic first (60, then 64, 1000 ms each), then both together for 1000 ms. Channel 2 at
    // velocity 90 shows that an interval takes the keyboard's channel and volume.
    const std::vector<Sent> expected{
        {0, 0x92, 60, 90},    {1000, 0x82, 60, 0},  {1000, 0x92, 64, 90}, {2000, 0x82, 64, 0},
        {2000, 0x92, 60, 90}, {2000, 0x92, 64, 90}, {3000, 0x82, 60, 0},  {3000, 0x82, 64, 0}};
    EXPECT_EQ(sent(), expected);
    // "after 1" at step 1: the step's note-on goes out before its notification.
    EXPECT_EQ(receiver.log, QStringList({"step 1 at 0 after 1", "step 2 at 1000 after 3",
                                         "step 3 at 2000 after 6", "step 4 at 3000 after 8",
                                         "end at 3000 after 8"}));
    EXPECT_FALSE(player.Playing());
    // After the end no timer is left running.
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(SeqPlayerTest, ARangePlaysItsStepsThenOnlyTheNoteOffsOfTheNextStep)
{
    struct Case {
        int first, last;
        std::vector<Sent> sent;
        QStringList log;
    };
    // A range plays steps first..last, and then only the note-offs of the step after it. For 2..3:
    // step 2 at 0, step 3 at 200, then the off of 63 at 500, when step 4 would begin. A last of -1
    // runs to the end; 5..-1 ends at 0 because step 5 lasts 0 ms. The velocity is 90, not 30,
    // because each playback starts idle.
    const Case cases[] = {
        {2,
         3,
         {{0, 0x89, 61, 0},
          {0, 0x99, 62, 90},
          {200, 0x89, 62, 0},
          {200, 0x99, 63, 90},
          {500, 0x89, 63, 0}},
         {"step 2 at 0 after 2", "step 3 at 200 after 4", "end at 500 after 5"}},
        {1,
         -1,
         {{0, 0x99, 61, 90},
          {100, 0x89, 61, 0},
          {100, 0x99, 62, 90},
          {300, 0x89, 62, 0},
          {300, 0x99, 63, 90},
          {600, 0x89, 63, 0},
          {600, 0x99, 64, 90},
          {1000, 0x89, 64, 0},
          {1000, 0x99, 65, 90}},
         {"step 1 at 0 after 1", "step 2 at 100 after 3", "step 3 at 300 after 5",
          "step 4 at 600 after 7", "step 5 at 1000 after 9", "end at 1000 after 9"}},
        {4,
         4,
         {{0, 0x89, 63, 0}, {0, 0x99, 64, 90}, {400, 0x89, 64, 0}},
         {"step 4 at 0 after 2", "end at 400 after 3"}},
        {5, -1, {{0, 0x89, 64, 0}, {0, 0x99, 65, 90}}, {"step 5 at 0 after 2", "end at 0 after 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        receiver.restart(*platform);
        EXPECT_TRUE(player.PlaySequence(fiveSteps(), false, c.first, c.last));
        // 5000 ms is well past the longest case's 1000 ms.
        clock.advance(5000);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(receiver.log, c.log);
        EXPECT_FALSE(player.Playing());
    }
}

TEST_F(SeqPlayerTest, LateTimersNeverAddUpAndAStallRestartsTheTiming)
{
    constexpr int kSteps = 400;
    struct Case {
        const char* name;
        std::function<int(int)> lateness;
        std::function<qint64(int)> due; // of message i, which step i + 1 sends
        int tolerance;
    };
    // Jitter: start k is k % 10 ms late, yet message i stays within 9 ms of 100 i, so the lateness
    // never adds up. Stall: start 49 is 1000 ms late. Message i is sent by step i + 1, so start 49
    // times message 50, which goes at 4900 + 100 + 1000 = 6000. Later messages follow every 100 ms
    // from there rather than rushing to catch up.
    const Case cases[] = {
        {"jitter", [](int start) { return start % 10; }, [](int i) { return 100 * i; }, 9},
        {"stall", [](int start) { return start == 49 ? 1000 : 0; },
         [](int i) { return i < 50 ? 100 * i : 6000 + 100 * (i - 50); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own clock, so message times start at 0.
        CManualTimeSource lateClock;
        LateTimeSource late(lateClock, c.lateness);
        TimeSourceInstall lateInstalled(late);
        CSeqPlayer latePlayer(kbd);
        latePlayer.setMIDI(&midi);
        platform->clearMessages();
        std::vector<StepPlan> steps;
        for (int k = 0; k < kSteps; ++k)
            steps.push_back({100, {{On, 48 + k % 36}}});
        latePlayer.PlaySequence(seqOf(steps), false);
        // The playback's full length plus 2000 ms of slack for the stall.
        lateClock.advance(kSteps * 100 + 2000);

        // The double stamps messages with the clock in force, which is the late one.
        const auto& messages = platform->messages();
        ASSERT_EQ(int(messages.size()), kSteps);
        for (int i = 0; i < kSteps; ++i) {
            ASSERT_GE(messages[i].timeMs, c.due(i)) << "message " << i;
            ASSERT_LE(messages[i].timeMs, c.due(i) + c.tolerance) << "message " << i;
        }
    }
}

TEST_F(SeqPlayerTest, ShownKeysAreReleasedByNoteOffsUnlessHoldNotesIsSet)
{
    struct Case {
        bool hold, show, stopEarly, downWhilePlaying, downAfter;
    };
    // Fields: hold, show, stopEarly, key down while playing, key down after. A shown key goes down
    // and stays down only with hold; an unshown key is never drawn.
    const Case cases[] = {
        {false, true, false, true, false},   {true, true, false, true, true},
        {false, false, false, false, false}, {true, false, false, false, false},
        {false, true, true, true, false},    {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hold << c.show << c.stopEarly);
        kbd.ClearKeys();
        kbd.setHoldNotes(c.hold);
        // The key is checked before the clock moves, because step 1 plays at once.
        player.PlaySequence(seqOf({{100, {{On, 60, c.show}}}, {0, {{Off, 60, c.show}}}}), false);
        EXPECT_EQ(down(60), c.downWhilePlaying);
        // Stopping early goes through EndSequence; it releases the key the same way as the natural
        // end.
        if (c.stopEarly)
            player.EndSequence();
        else
            clock.advance(200);
        EXPECT_EQ(down(60), c.downAfter);
        EXPECT_FALSE(player.Playing());
    }
}

TEST_F(SeqPlayerTest, OnlyAPlaybackStartedIdleTakesTheKeyboardVolumeAndChannelFollowsTheFlag)
{
    struct Case {
        bool whilePlaying, setVolChan;
        int status, velocity, channelAfter;
    };
    // A playback started idle sends at the keyboard volume, 90; one started over a running
    // playback keeps the sequence's 30. With setVolChan the channel becomes 2, and the sequence
    // object itself is changed, as the check on its second step shows.
    const Case cases[] = {
        {false, false, 0x99, 90, 9},
        {false, true, 0x92, 90, 2},
        {true, false, 0x99, 30, 9},
        {true, true, 0x92, 30, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.whilePlaying << c.setVolChan);
        if (c.whilePlaying)
            player.PlaySequence(seqOf({{1000, {{On, 50}}}, {0, {{Off, 50}}}}), false);
        // Cleared after the first playback's note-on, so front() is the new playback's first
        // message.
        platform->clearMessages();
        const auto seq = seqOf({{100, {{On, 70}}}, {0, {{Off, 70}}}});
        player.PlaySequence(seq, c.setVolChan);
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().front().status, c.status);
        EXPECT_EQ(sent().front().data1, 70);
        EXPECT_EQ(sent().front().data2, c.velocity);
        EXPECT_EQ(seq->SeqStep(2).SeqEvent(1).Note().Channel(), c.channelAfter);
        // Lets the running playback finish so the next case starts idle.
        clock.advance(2000);
    }
}

TEST_F(SeqPlayerTest, ANewPlaybackTakesOverTheTimerAndLeavesTheOldNotesSounding)
{
    player.PlaySequence(seqOf({{1000, {{On, 50}}}, {0, {{Off, 50}}}}), false);
    clock.advance(500);
    player.PlaySequence(seqOf({{100, {{On, 70}}}, {0, {{Off, 70}}}}), false);
    clock.advance(5000);
    // The first note is never released: the takeover sends no note-off for 50. The second playback
    // keeps velocity 30 because it began while the first one was playing.
    const std::vector<Sent> expected{{0, 0x99, 50, 90}, {500, 0x99, 70, 30}, {600, 0x89, 70, 0}};
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(receiver.log, QStringList({"step 1 at 0 after 1", "step 1 at 500 after 2",
                                         "step 2 at 600 after 3", "end at 600 after 3"}));
}

TEST_F(SeqPlayerTest, EndSequenceSendsOnlyTheNextStepsNoteOffsAndNoEndNotification)
{
    // With nothing playing, EndSequence sends nothing.
    player.EndSequence();
    EXPECT_TRUE(sent().empty());

    player.PlaySequence(fiveSteps(), false);
    // At 150 step 2 has struck 62; step 3 would begin by releasing it, and that note-off is all
    // EndSequence sends.
    clock.advance(150);
    platform->clearMessages();
    receiver.log.clear();
    player.EndSequence();
    const std::vector<Sent> expected{{150, 0x89, 62, 0}};
    EXPECT_EQ(sent(), expected);
    EXPECT_FALSE(player.Playing());
    EXPECT_FALSE(player.Sequence());
    // Advancing afterwards shows that no timer still sends or notifies.
    clock.advance(5000);
    EXPECT_EQ(sent(), expected);
    EXPECT_TRUE(receiver.log.isEmpty());
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(SeqPlayerTest, ReceiversMayStartOrStopPlaybacksFromTheirNotifications)
{
    const auto twoSteps = [](int key) { return seqOf({{100, {{On, key}}}, {0, {{Off, key}}}}); };
    int ends = 0;
    // Only the first end starts a new playback, otherwise each end would start another.
    receiver.onEnd = [&] {
        if (++ends == 1)
            player.PlaySequence(twoSteps(62), false);
    };
    player.PlaySequence(twoSteps(60), false);
    clock.advance(1000);
    // The second playback starts inside the first one's end notification, so its step 1 is logged
    // at 100, right after that end.
    EXPECT_EQ(receiver.log, QStringList({"step 1 at 0 after 1", "step 2 at 100 after 2",
                                         "end at 100 after 2", "step 1 at 100 after 3",
                                         "step 2 at 200 after 4", "end at 200 after 4"}));

    receiver.onEnd = nullptr;
    receiver.restart(*platform);
    // Stopping from step 2's notification sends step 3's note-off for 62, and no end is logged.
    receiver.onStep = [&](int step) {
        if (step == 2)
            player.EndSequence();
    };
    player.PlaySequence(fiveSteps(), false);
    clock.advance(5000);
    EXPECT_EQ(receiver.log, QStringList({"step 1 at 0 after 1", "step 2 at 100 after 3"}));
    EXPECT_EQ(sent().back(), (Sent{100, 0x89, 62, 0}));
    EXPECT_FALSE(player.Playing());
}

TEST_F(SeqPlayerTest, FailuresAreReportedOncePerPlaybackAndNeverLeaveItPlaying)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int firstStep;
        bool started;
        QStringList reports;
        QString lastHeard;
    };
    // A refusing device makes the playback start and run to its normal end at 1000 with no message
    // recorded, reported once although five steps failed. A first step of 7 in a five-step
    // sequence refuses to start and is reported with no notification. An exception from the
    // receiver at step 2 is not reported and ends the playback at 100.
    const Case cases[] = {
        {"device refuses every message",
         [this] { platform->failWith(MidiOp::OutShortMsg, 67); },
         1,
         true,
         {"1188 PlayStep 67"},
         "end at 1000 after 0"},
        {"no such step", [] {}, 7, false, {"1188 PlaySequence 9"}, QString()},
        {"receiver fails in a tick",
         [this] {
             receiver.onStep = [](int step) {
                 if (step == 2)
                     throw std::runtime_error("receiver failed");
             };
         },
         1,
         true,
         {},
         "end at 100 after 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures and callbacks from the previous case are cleared first, so cases do not leak
        // into each other.
        platform->clearFailures();
        receiver.onStep = nullptr;
        receiver.restart(*platform);
        reports.clear();
        c.arrange();
        EXPECT_EQ(player.PlaySequence(fiveSteps(), false, c.firstStep), c.started);
        clock.advance(5000);
        EXPECT_EQ(reports, c.reports);
        EXPECT_FALSE(player.Playing());
        EXPECT_EQ(clock.activeTimers(), 0);
        // Compares the last thing heard, or an empty string when nothing was.
        EXPECT_EQ(receiver.log.isEmpty() ? QString() : receiver.log.back(), c.lastHeard);
    }
}

TEST_F(SeqPlayerTest, NoIntervalOrAnInvalidOnePlaysNothing)
{
    // An interval from a note to itself: Value(1, 1) fails, so it stays invalid.
    CInterval invalid(noteOf(60), noteOf(60));
    ASSERT_FALSE(invalid.Value(1, 1));
    ASSERT_FALSE(invalid.Valid());
    // Both a null interval and an invalid one are ignored without a report.
    for (const CInterval* interval :
         {static_cast<const CInterval*>(nullptr), static_cast<const CInterval*>(&invalid)}) {
        player.PlayInterval(interval);
        EXPECT_FALSE(player.Playing());
    }
    clock.advance(5000);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(receiver.log.isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(SeqPlayerTest, TheErrorSoundKeepsItsOwnChannelAndTakesTheKeyboardVolume)
{
    struct Case {
        int errSound;
        std::vector<Sent> first;
        bool drawn;
    };
    // Sound 3 is key 63 on channel 9, released at 50 and not drawn. Sound 7 is 60 and 61 on
    // channel 0 and is drawn. Both take velocity 90 from the keyboard.
    const Case cases[] = {
        {3, {{0, 0x99, 63, 90}, {50, 0x89, 63, 0}}, false},
        {7, {{0, 0x90, 60, 90}, {0, 0x90, 61, 90}, {50, 0x80, 60, 0}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errSound);
        kbd.ClearKeys();
        receiver.restart(*platform);
        player.PlayError(c.errSound);
        // Checked right after PlayError, on the key of the first expected message.
        EXPECT_EQ(down(c.first.front().data1), c.drawn);
        clock.advance(1000);
        const std::vector<Sent> all = sent();
        ASSERT_GE(all.size(), c.first.size());
        EXPECT_EQ(std::vector<Sent>(all.begin(), all.begin() + c.first.size()), c.first);
        // Sound 7 ends at 150, sound 3 at 50; "after" counts every message sent.
        EXPECT_EQ(
            receiver.log.back(),
            QStringLiteral("end at %1 after %2").arg(c.errSound == 7 ? 150 : 50).arg(all.size()));
    }
}

TEST_F(SeqPlayerTest, BuiltInSequencesAreMovedFromMiddleCToTheirNote)
{
    struct Case {
        const char* name;
        std::function<bool()> play;
        bool started;
        Sent first;
    };
    CChord onD;
    ASSERT_TRUE(onD.Value(1, 1, 0, 5));
    ASSERT_EQ(onD.Note(1)->MIDIVal(), 62);
    // Built-in sequences start on the given note: G gives 67. With setVolChan they play on channel
    // 2; middle C without it keeps channel 0. Both chord labels start on 62, the chord's first
    // note. Every case leaves hold notes off.
    const Case cases[] = {
        {"scale and cadence on G",
         [this] { return player.LoadPlaySequence(2009, *noteOf(67), true); },
         true,
         {0, 0x92, 67, 90}},
        {"scale on middle C keeps its channel",
         [this] { return player.LoadPlaySequence(2010, *noteOf(60), false); },
         true,
         {0, 0x90, 60, 90}},
        {"Italian sixth on D in a major key",
         [&] {
             player.PlayChordInContext(kLabelItalianSixth, 1, &onD);
             return player.Playing();
         },
         true,
         {0, 0x92, 62, 90}},
        {"any other label plays the bare chord",
         [&] {
             player.PlayChordInContext(1000, 1, &onD);
             return player.Playing();
         },
         true,
         {0, 0x92, 62, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        receiver.restart(*platform);
        EXPECT_EQ(c.play(), c.started);
        ASSERT_FALSE(sent().empty());
        EXPECT_EQ(sent().front(), c.first);
        EXPECT_FALSE(kbd.HoldNotes());
        // Stops each case's playback so the next starts idle.
        player.EndSequence();
    }

    receiver.restart(*platform);
    // Id 2008 does not load: false is returned and nothing is sent.
    EXPECT_FALSE(player.LoadPlaySequence(2008, *noteOf(60), true));
    EXPECT_FALSE(player.Playing());
    EXPECT_TRUE(sent().empty());
}

TEST_F(SeqPlayerTest, AChordWithoutContextIsTheArpeggioAndBlockChord)
{
    CChord onD;
    ASSERT_TRUE(onD.Value(1, 1, 0, 5));
    player.PlayChordInContext(1000, 1, &onD);
    clock.advance(5000);
    // Three notes of 500 ms, a 250 ms rest, the block chord for 1000 ms.
    EXPECT_EQ(receiver.log.back(), QStringLiteral("end at 2750 after 12"));

    // Hold notes set beforehand is left as it was.
    kbd.setHoldNotes(true);
    player.PlayChordInContext(1000, 1, &onD);
    EXPECT_TRUE(kbd.HoldNotes()) << "an exercise's choice stays";
    player.EndSequence();
}

} // namespace

namespace {

// The same playbacks with and without a send schedule: what goes out, when, and what the
// receivers hear must not change. The manual clock drives both; the schedule sends as its due
// times are flushed.
TEST_F(SeqPlayerTest, WithASendScheduleEveryPlaybackSendsTheSameMessagesAtTheSameTimes)
{
    struct Case {
        const char* name;
        std::function<void(CSeqPlayer&)> play;
    };
    const CInterval third(noteOf(60), noteOf(64));
    const Case cases[] = {
        {"interval", [&](CSeqPlayer& p) { p.PlayInterval(&third); }},
        {"range 2..3", [](CSeqPlayer& p) { p.PlaySequence(fiveSteps(), false, 2, 3); }},
        {"range 4..4", [](CSeqPlayer& p) { p.PlaySequence(fiveSteps(), false, 4, 4); }},
        {"stopped between steps",
         [this](CSeqPlayer& p) {
             p.PlaySequence(fiveSteps(), false);
             clock.advance(150);
             p.EndSequence();
         }},
        {"stopped as a step falls due",
         [this](CSeqPlayer& p) {
             p.PlaySequence(fiveSteps(), false);
             clock.advance(300);
             p.EndSequence();
         }},
        {"taken over",
         [this](CSeqPlayer& p) {
             p.PlaySequence(seqOf({{1000, {{On, 50}}}, {0, {{Off, 50}}}}), false);
             clock.advance(500);
             p.PlaySequence(seqOf({{100, {{On, 70}}}, {0, {{Off, 70}}}}), true);
         }},
        {"stopped by a receiver",
         [this](CSeqPlayer& p) {
             receiver.onStep = [&p](int step) {
                 if (step == 3)
                     p.EndSequence();
             };
             p.PlaySequence(fiveSteps(), false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is the run without a schedule, index 1 the run with one.
        std::vector<Sent> heard[2];
        QStringList told[2];
        for (int scheduled = 0; scheduled < 2; ++scheduled) {
            // A fresh player per run; attach shares the fixture's receiver and reports, so both
            // runs are recorded the same way.
            CSeqPlayer p(kbd);
            attach(p);
            if (scheduled)
                p.setSendSchedule(std::make_unique<CSendSchedule>(
                    [this] { return clock.elapsedMs(); }, false));
            // A receiver callback left by an earlier case must not stop this run.
            receiver.onStep = nullptr;
            receiver.restart(*platform);
            c.play(p);
            clock.advance(5000);
            heard[scheduled] = sent();
            told[scheduled] = receiver.log;
            EXPECT_FALSE(p.Playing());
        }
        // Guards against two empty records passing as equal.
        EXPECT_FALSE(heard[0].empty());
        EXPECT_EQ(heard[1], heard[0]);
        EXPECT_EQ(told[1], told[0]);
    }
}

// A window thread that is late by whole steps: the schedule still sends each step at its due
// time, and a stop releases what the schedule sounded last, not what the window drew last.
TEST_F(SeqPlayerTest, AScheduleAheadOfALateWindowKeepsTimeAndAStopReleasesWhatItSounded)
{
    CManualTimeSource lateClock;
    // Every timer start is 250 ms late, so the window's first step timer, due at 100, fires at
    // 350.
    LateTimeSource late(lateClock, [](int) { return 250; });
    TimeSourceInstall lateInstalled(late);
    CSeqPlayer latePlayer(kbd);
    latePlayer.setMIDI(&midi);
    // The player owns the schedule; the raw pointer lets the test flush it by hand while the
    // player lives.
    auto owned = std::make_unique<CSendSchedule>([&] { return lateClock.elapsedMs(); }, false);
    CSendSchedule* schedule = owned.get();
    latePlayer.setSendSchedule(std::move(owned));
    platform->clearMessages();
    latePlayer.PlaySequence(fiveSteps(), false);
    // The sending thread's turns, on time, while the window's timer has not fired yet.
    for (qint64 t : {100, 300}) {
        lateClock.advance(t - lateClock.elapsedMs());
        schedule->flushDue();
    }
    EXPECT_EQ(latePlayer.CurrentStep(), 1);
    EXPECT_EQ(schedule->sentThrough(), 3);
    // The stop releases 63, which step 3 sounded through the schedule, at 300, not the key of step
    // 1 the window drew last.
    latePlayer.EndSequence();
    const std::vector<CMidiTestPlatform::SentMessage>& out = platform->messages();
    std::vector<std::pair<qint64, quint32>> got;
    for (const auto& m : out)
        got.push_back({m.timeMs, m.message});
    const std::vector<std::pair<qint64, quint32>> expected{
        {0, 0x5A3D99}, {100, 0x3D89}, {100, 0x5A3E99}, {300, 0x3E89}, {300, 0x5A3F99},
        {300, 0x3F89}};
    EXPECT_EQ(got, expected);
    // Nothing is left waiting: steps 4 and 5 were dropped by the stop.
    EXPECT_EQ(schedule->waiting(), 0);
}

TEST(SendScheduleTest, StepsGoOutWholeInOrderAndACancelDropsOnlyWhatIsNotDue)
{
    qint64 now = 0;
    std::vector<quint32> out;
    CSendSchedule schedule([&] { return now; }, false);
    // Each entry is {due time, step, message}; the last argument is the step already sent, which
    // is why sentThrough starts at 1.
    schedule.post({{10, 2, 0x21}, {10, 2, 0x22}, {20, 3, 0x31}, {30, 4, 0x41}},
                  [&](quint32 m) { out.push_back(m); }, 1);
    EXPECT_EQ(schedule.sentThrough(), 1);
    now = 9;
    schedule.flushDue();
    EXPECT_TRUE(out.empty());
    // At 25 both messages of step 2 and step 3 go out in order; step 4, due at 30, waits.
    now = 25;
    schedule.flushDue();
    EXPECT_EQ(out, (std::vector<quint32>{0x21, 0x22, 0x31}));
    EXPECT_EQ(schedule.sentThrough(), 3);
    now = 30;
    // Due exactly at the cancel, step 4 is sent, and cancel returns 4 as the last step sent.
    EXPECT_EQ(schedule.cancel(), 4); // due as it stops: it still goes
    now = 29;
    schedule.post({{30, 5, 0x51}, {40, 6, 0x61}}, [&](quint32 m) { out.push_back(m); }, 4);
    // At 29 nothing of the new post is due, so both entries are dropped and the last step sent is
    // still 4.
    EXPECT_EQ(schedule.cancel(), 4);
    EXPECT_EQ(out, (std::vector<quint32>{0x21, 0x22, 0x31, 0x41}));
    EXPECT_EQ(schedule.waiting(), 0);
}

TEST(SendScheduleTest, AStallRestartsTheTimingInsteadOfRushingTheRestOut)
{
    qint64 now = 0;
    std::vector<std::pair<qint64, quint32>> out;
    CSendSchedule schedule([&] { return now; }, false);
    schedule.post({{10, 2, 0x21}, {20, 3, 0x31}, {30, 4, 0x41}},
                  [&](quint32 m) { out.push_back({now, m}); }, 1);
    // Late by exactly kResyncMs is still late, not stalled: all three go at once.
    now = 10 + CSendSchedule::kResyncMs; // late, but not stalled: everything due goes
    schedule.flushDue();
    EXPECT_EQ(out.size(), 3u);

    out.clear();
    now = 0;
    schedule.post({{10, 2, 0x21}, {20, 3, 0x31}, {30, 4, 0x41}},
                  [&](quint32 m) { out.push_back({now, m}); }, 1);
    // The first flush comes about 1000 ms late. Step 2 goes at 1000, and the others keep their 10
    // ms spacing from it, at 1010 and 1020, instead of all going at 1000.
    for (now = 1000; now <= 1030; now += 5)
        schedule.flushDue();
    const std::vector<std::pair<qint64, quint32>> expected{
        {1000, 0x21}, {1010, 0x31}, {1020, 0x41}};
    EXPECT_EQ(out, expected);
}

TEST(SendScheduleTest, ItsThreadSendsWhatIsDueWithoutAnyoneFlushing)
{
    std::promise<void> done;
    std::vector<quint32> out;
    {
        // The clock stands at 100: the entries due at 50 and 100 are due, the one at 200 never is;
        // true gives the schedule its own thread.
        CSendSchedule schedule([] { return qint64(100); }, true);
        schedule.post({{50, 2, 0x21}, {100, 3, 0x31}, {200, 4, 0x41}},
                      [&](quint32 m) {
                          out.push_back(m);
                          if (m == 0x31)
                              done.set_value();
                      },
                      1);
        // Waits up to ten seconds for the thread to send the message due at 100.
        ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(10)),
                  std::future_status::ready);
        // Cancel returns 3, the last step sent, and drops the entry due at 200.
        EXPECT_EQ(schedule.cancel(), 3);
    }
    // Read only after the schedule's scope has closed.
    EXPECT_EQ(out, (std::vector<quint32>{0x21, 0x31}));
}

} // namespace
