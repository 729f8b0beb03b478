// Playback timing on the real clock: how far each note-on lands from its due time over a long
// sequence, sent as the program sends them (a sending thread beside the window thread).
// Run by hand: build/bench/player_timing_bench [steps] [step-ms] [--load] [--busy-ui] [--timer]
//   --load     two threads spin on the processor all along (a shared or busy machine)
//   --busy-ui  the window thread is blocked 30 ms in every 100 ms (slow paints, long handlers)
//   --timer    every step is sent from the window thread's timer, without the sending thread
#include "base/CTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/CSendSchedule.h"
#include "midi/keyboard/CSeqPlayer.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/piano/CKeyboard.h"
#include "midi/testing/CMidiTestPlatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct EndWaiter : ISeqReceiver {
    QEventLoop loop;
    void NotifySeqEnd() override { loop.quit(); }
};

// Stamps each note-on with the steady clock, to a fraction of a millisecond.
struct StampingPlatform : CMidiTestPlatform {
    quint32 outShortMsg(MidiHandle handle, quint32 message) override
    {
        if ((message & 0xF0u) == 0x90u)
            noteOns.push_back(Clock::now());
        return CMidiTestPlatform::outShortMsg(handle, message);
    }
    std::vector<Clock::time_point> noteOns;
};

bool hasOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0)
            return true;
    return false;
}

int number(int argc, char** argv, int index, int fallback)
{
    int seen = 0;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-' && ++seen == index)
            return atoi(argv[i]);
    return fallback;
}

double percentile(std::vector<double> sorted, double share)
{
    const size_t at = size_t(std::ceil(share * double(sorted.size() - 1)));
    return sorted[std::min(at, sorted.size() - 1)];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = std::max(2, number(argc, argv, 1, 1000));
    const int stepMs = std::max(1, number(argc, argv, 2, 20));
    const bool load = hasOption(argc, argv, "--load");
    const bool busyUi = hasOption(argc, argv, "--busy-ui");
    const bool timerOnly = hasOption(argc, argv, "--timer");

    auto platform = std::make_shared<StampingPlatform>();
    platform->addOutDevice(QStringLiteral("bench out"));
    CMIDI midi(platform);
    midi.QueryMIDIDevices();
    midi.OpenMIDIOut(QString());
    CKeyboard keyboard;
    CSeqPlayer player(keyboard);
    player.setMIDI(&midi);
    if (!timerOnly)
        player.setSendSchedule(std::make_unique<CSendSchedule>(
            [] { return CTimeSource::current().elapsedMs(); }, true));
    EndWaiter waiter;
    player.setNotifySeqEnd(&waiter);

    std::atomic<bool> spinning{load};
    std::vector<std::thread> spinners;
    for (int i = 0; load && i < 2; ++i)
        spinners.emplace_back([&spinning] {
            volatile unsigned long x = 0;
            while (spinning.load(std::memory_order_relaxed))
                x = x + 1;
        });
    QTimer blocker;
    QObject::connect(&blocker, &QTimer::timeout, [] {
        const auto until = Clock::now() + std::chrono::milliseconds(30);
        while (Clock::now() < until) {
        }
    });
    if (busyUi)
        blocker.start(100);

    auto seq = std::make_shared<CSequence>();
    for (int i = 0; i < steps; ++i) {
        CSeqStep& step = seq->AddStep(i + 1 < steps ? stepMs : 0);
        if (i > 0)
            step.AddNoteOffMIDIVal(60 + (i - 1) % 12, 0);
        step.AddNoteOnMIDIVal(60 + i % 12, 80, 0);
    }
    player.PlaySequence(seq, true);
    waiter.loop.exec();
    blocker.stop();
    spinning = false;
    for (std::thread& spinner : spinners)
        spinner.join();

    const std::vector<Clock::time_point>& ons = platform->noteOns;
    if (ons.empty()) {
        std::printf("no notes were sent\n");
        return 1;
    }
    std::vector<double> deviation;
    for (size_t i = 0; i < ons.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(ons[i] - ons.front()).count();
        deviation.push_back(std::fabs(ms - double(i) * stepMs));
    }
    const double last = deviation.back();
    std::sort(deviation.begin(), deviation.end());
    std::printf("notes %zu, step %d ms, %s%s%s: |deviation| p50 %.2f ms, p99 %.2f ms, worst %.2f "
                "ms; last note %.2f ms from due\n",
                ons.size(), stepMs, timerOnly ? "window timer" : "sending thread",
                load ? ", two busy threads" : "", busyUi ? ", busy window thread" : "",
                percentile(deviation, 0.5), percentile(deviation, 0.99), deviation.back(), last);
    return 0;
}
