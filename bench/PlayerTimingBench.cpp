// Playback timing on the real clock: how far each note-on lands from its due time over a long
// sequence. Run by hand: build/bench/player_timing_bench [steps] [step-ms]
#include "base/CTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/CSeqPlayer.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/piano/CKeyboard.h"
#include "midi/testing/CMidiTestPlatform.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

struct EndWaiter : ISeqReceiver {
    QEventLoop loop;
    void NotifySeqEnd() override { loop.quit(); }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(2, atoi(argv[1])) : 1000;
    const int stepMs = argc > 2 ? std::max(1, atoi(argv[2])) : 20;

    auto platform = std::make_shared<CMidiTestPlatform>();
    platform->addOutDevice(QStringLiteral("bench out"));
    CMIDI midi(platform);
    midi.QueryMIDIDevices();
    midi.OpenMIDIOut(QString());
    CKeyboard keyboard;
    CSeqPlayer player(keyboard);
    player.setMIDI(&midi);
    EndWaiter waiter;
    player.setNotifySeqEnd(&waiter);

    auto seq = std::make_shared<CSequence>();
    for (int i = 0; i < steps; ++i) {
        CSeqStep& step = seq->AddStep(i + 1 < steps ? stepMs : 0);
        if (i > 0)
            step.AddNoteOffMIDIVal(60 + (i - 1) % 12, 0);
        step.AddNoteOnMIDIVal(60 + i % 12, 80, 0);
    }
    platform->clearMessages();
    player.PlaySequence(seq, true);
    waiter.loop.exec();

    std::vector<double> lateness;
    qint64 first = -1;
    for (const auto& m : platform->messages()) {
        if ((m.status() & 0xF0) != 0x90)
            continue;
        if (first < 0)
            first = m.timeMs;
        lateness.push_back(double(m.timeMs - first) - double(lateness.size()) * stepMs);
    }
    if (lateness.empty()) {
        std::printf("no notes were sent\n");
        return 1;
    }
    double sum = 0, worst = 0;
    for (double l : lateness) {
        sum += std::fabs(l);
        worst = std::max(worst, std::fabs(l));
    }
    std::printf("notes %zu, step %d ms: mean |deviation| %.2f ms, worst %.0f ms, last note %.0f ms "
                "from due\n",
                lateness.size(), stepMs, sum / double(lateness.size()), worst, lateness.back());
    return 0;
}
