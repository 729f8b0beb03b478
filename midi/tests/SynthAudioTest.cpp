/*
 * Tests CSynthAudio's idle policy with a fake device and a settable clock. The output opens on
 * start, rests after silence and reopens on the next activity(). poll() returns how many
 * milliseconds until it wants to look again, or -1 once the output is closed and unwatched. A
 * second test covers refused opens and stop(). A last test drives a real CFluidSynth whose output
 * is rendered only while open, and checks that a note sent just after a rest sounds from its
 * start.
 */
#include "base/testing/CManualTimeSource.h"
#include "midi/backends/CFluidSynth.h"
#include "midi/backends/CSynthAudio.h"
#include "midi/tests/PitchProbe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// An output device that counts its opens and closes and can refuse to open.
struct FakeDevice {
    bool open = false;
    bool refuse = false;
    int voices = 0;
    int opens = 0;
    int closes = 0;

    CSynthAudio::Device device()
    {
        // The device is three callbacks: open, which fails while refuse is set, then close, then
        // the current voice count. They capture this, so the fake must outlive the CSynthAudio.
        return {[this] {
                    if (refuse)
                        return false;
                    open = true;
                    ++opens;
                    return true;
                },
                [this] {
                    open = false;
                    ++closes;
                },
                [this] { return voices; }};
    }
};

TEST(SynthAudioTest, RestsAfterSilenceAndWakesOnTheNextMessage)
{
    qint64 now = 1000;
    FakeDevice fake;
    CSynthAudio audio(fake.device(), [&] { return now; });
    ASSERT_TRUE(audio.start());
    EXPECT_TRUE(fake.open);

    // Each row: time passes, voices sound, maybe a message comes, then the watcher looks.
    struct Step {
        qint64 advance;
        int voices;
        bool message;
        bool openAfter;
        qint64 nextLook;
    };
    // Starting at 1000 ms, kIdleMs - 1 of silence leaves 1 ms to the next look. At exactly
    // kIdleMs, two sounding voices put closing off by kRecountMs. Each message restarts the
    // kIdleMs wait, and the last row closes the output after a full kIdleMs without one.
    const Step steps[] = {
        {CSynthAudio::kIdleMs - 1, 0, false, true, 1},
        {1, 2, false, true, CSynthAudio::kRecountMs},      // a release tail still sounds
        {CSynthAudio::kRecountMs, 0, false, false, -1},    // silence: the output rests
        {10000, 0, false, false, -1},                      // and stays closed, unwatched
        {0, 0, true, true, CSynthAudio::kIdleMs},          // a message opens it again
        {CSynthAudio::kIdleMs - 100, 0, true, true, CSynthAudio::kIdleMs}, // messages keep it
        {CSynthAudio::kIdleMs, 0, false, false, -1},
    };
    for (const Step& s : steps) {
        now += s.advance;
        fake.voices = s.voices;
        if (s.message)
            audio.activity();
        EXPECT_EQ(audio.poll(), s.nextLook) << "at " << now;
        EXPECT_EQ(fake.open, s.openAfter) << "at " << now;
        EXPECT_EQ(audio.isOpen(), s.openAfter) << "at " << now;
    }
    // The two opens are start and the first message after the rest; the two closes are the two
    // rests.
    EXPECT_EQ(fake.opens, 2);
    EXPECT_EQ(fake.closes, 2);
    // Resting closes the device but does not undo start().
    EXPECT_TRUE(audio.started());
}

TEST(SynthAudioTest, AStoppedOrRefusedOutputIsNotReopenedUntilItCan)
{
    qint64 now = 0;
    FakeDevice fake;
    CSynthAudio audio(fake.device(), [&] { return now; });
    fake.refuse = true;
    // A refused start means activity() does not try to open the device at all.
    EXPECT_FALSE(audio.start());
    audio.activity();
    EXPECT_EQ(fake.opens, 0);
    EXPECT_FALSE(audio.started());

    fake.refuse = false;
    ASSERT_TRUE(audio.start());
    now += CSynthAudio::kIdleMs;
    // A full kIdleMs with no voices closes the output.
    EXPECT_EQ(audio.poll(), -1);
    fake.refuse = true;
    audio.activity(); // the device is gone for now: the message plays into nothing
    EXPECT_FALSE(audio.isOpen());
    fake.refuse = false;
    audio.activity(); // it is back
    EXPECT_TRUE(audio.isOpen());

    audio.stop();
    EXPECT_FALSE(fake.open);
    audio.activity();
    EXPECT_FALSE(fake.open);
    // The two opens came from the second start and the activity after the device returned; after
    // stop(), activity no longer opens anything.
    EXPECT_EQ(fake.opens, 2);
}

// The synthesizer pulls sound only while its output is open, as a driver would.
struct RenderedOutput {
    std::atomic<bool> open{false};
    int opens = 0;

    CFluidSynth::AudioDevice device()
    {
        return {[this] {
                    open = true;
                    ++opens;
                    return true;
                },
                [this] { open = false; }};
    }

    std::vector<float> pull(CFluidSynth& synth, double seconds) const
    {
        // A closed output yields zeros instead of rendering, so the synth only advances while
        // open.
        const int frames = int(synth.sampleRate() * seconds);
        std::vector<float> stereo(size_t(frames) * 2, 0.0f);
        // The left channel is taken from the interleaved stereo buffer.
        if (open)
            synth.render(stereo.data(), frames);
        std::vector<float> left;
        for (size_t i = 0; i < size_t(frames); ++i)
            left.push_back(stereo[2 * i]);
        return left;
    }
};

TEST(SynthAudioTest, ANoteSentRightAfterTheOutputRestedSoundsFromItsStart)
{
    CManualTimeSource clock;
    // The clock is removed only after the inner block, once the synth is destroyed.
    CTimeSource::install(&clock);
    RenderedOutput output;
    {
        CFluidSynth synth;
        synth.setAudioDevice(output.device());
        ASSERT_TRUE(synth.loaded().get());
        ASSERT_TRUE(synth.startAudio());
        // This is a note-on for key 60 at velocity 100, and 0x003C80 below is its note-off.
        synth.send(0x643C90); // middle C
        EXPECT_GT(PitchProbe::rms(output.pull(synth, 0.5)), 0.001);
        synth.send(0x003C80);
        // 2.5 s of rendering lets the release die out, so no voices remain.
        output.pull(synth, 2.5); // the release dies away
        EXPECT_EQ(synth.activeVoices(), 0);
        clock.advance(CSynthAudio::kIdleMs);
        // With no voices after kIdleMs, the output rests.
        EXPECT_EQ(synth.pollAudio(), -1);
        EXPECT_FALSE(output.open);
        EXPECT_TRUE(synth.hasAudio());

        // Key 69 (0x45) at velocity 100. The send itself reopens the output, so the first 50 ms
        // already holds sound.
        synth.send(0x644590); // A4, the first message after the rest
        EXPECT_TRUE(synth.audioOpen());
        const std::vector<float> first = output.pull(synth, 0.05);
        const std::vector<float> rest = output.pull(synth, 0.8);
        EXPECT_GT(PitchProbe::rms(first), 0.001);
        EXPECT_TRUE(PitchProbe::isPitchOrOctave(PitchProbe::peakHz(rest, synth.sampleRate()), 440))
            << PitchProbe::peakHz(rest, synth.sampleRate());
        // The output was opened by startAudio and then by the send after the rest.
        EXPECT_EQ(output.opens, 2);
        synth.stopAudio();
    }
    CTimeSource::install(nullptr);
}

} // namespace
