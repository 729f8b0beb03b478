/*
 * Checks CFluidSynth and CFluidSynthPlatform by rendering sound offline and measuring it with
 * PitchProbe. Loudness is measured as RMS, and pitch as the peak frequency, which may match the
 * expected pitch or an octave of it. Most tests wait on loaded() before sending. One test holds
 * loading back with a gate to show that queued messages play once the sounds arrive. Small
 * soundfonts written by TinySoundFont into a temporary folder show which presets are read and
 * when. The platform tests drive the synth through CMIDI as the only output.
 */
#include "midi/CMIDI.h"
#include "midi/MidiResult.h"
#include "midi/backends/CFluidSynth.h"
#include "midi/backends/CFluidSynthPlatform.h"
#include "midi/tests/PitchProbe.h"
#include "midi/tests/TinySoundFont.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>

namespace {

struct Note {
    int midiVal;
    int MIDIVal() const { return midiVal; }
    int Channel() const { return 0; }
    int Volume() const { return 100; }
};

// Left channel of seconds of offline sound, skipping the attack's first 100 ms.
std::vector<float> listen(CFluidSynth& synth, double seconds)
{
    // Frames are per channel and the buffer is interleaved stereo with left at even indices. At a
    // rate of 44100, 0.8 s is 35280 frames or 70560 floats.
    const int frames = int(synth.sampleRate() * seconds);
    std::vector<float> stereo(size_t(frames) * 2);
    synth.render(stereo.data(), frames);
    // Skipping 100 ms keeps the note's onset out of the sound being measured.
    const size_t skip = size_t(synth.sampleRate() * 0.1);
    std::vector<float> left;
    for (size_t i = skip; i < size_t(frames); ++i)
        left.push_back(stereo[2 * i]);
    return left;
}

quint32 noteOn(int key)
{
    // Velocity 100 on channel 0, so key 69 packs to 0x644590.
    return 0x90u | (quint32(key) << 8) | (100u << 16);
}

double hzOf(int key)
{
    // Equal temperament with key 69 at 440 Hz: key 57 is 220 Hz and key 76 is about 659 Hz.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

TEST(FluidSynthTest, NotesSoundAtTheirPitch)
{
    CFluidSynth synth;
    ASSERT_TRUE(synth.loaded().get());
    // Before any note, the output must be close to silent.
    EXPECT_LT(PitchProbe::rms(listen(synth, 0.3)), 1e-4);
    for (int key : {57, 69, 76}) {
        synth.send(noteOn(key));
        const std::vector<float> sound = listen(synth, 0.8);
        // The second of rendering that follows lets the note die away before the next key.
        synth.send(0x7BB0); // all notes off
        listen(synth, 1.0);
        EXPECT_GT(PitchProbe::rms(sound), 0.001) << key;
        const double peak = PitchProbe::peakHz(sound, synth.sampleRate());
        EXPECT_TRUE(PitchProbe::isPitchOrOctave(peak, hzOf(key))) << key << ": " << peak << " Hz";
    }
}

TEST(FluidSynthTest, MiddleCSoundsAtItsPitchFallsSilentAfterReleaseAndAnOrganSoundsOtherwise)
{
    CFluidSynth synth;
    ASSERT_TRUE(synth.loaded().get());
    synth.send(noteOn(60));
    const std::vector<float> piano = listen(synth, 0.8);
    synth.send(0x003C80); // note-off of middle C
    listen(synth, 2.0);   // the release dies away
    // Once the release has passed, a further 0.3 s must be close to silent.
    EXPECT_LT(PitchProbe::rms(listen(synth, 0.3)), 1e-4);
    const double peak = PitchProbe::peakHz(piano, synth.sampleRate());
    EXPECT_TRUE(PitchProbe::isPitchOrOctave(peak, 261.63)) << peak << " Hz";

    synth.send(0x0013C0); // program 20: church organ
    synth.send(noteOn(60));
    const std::vector<float> organ = listen(synth, 0.8);
    synth.send(0x003C80);
    EXPECT_GT(PitchProbe::rms(organ), 0.001);
    // Same pitch, other timbre: the share of the second harmonic differs clearly.
    const auto secondShare = [&](const std::vector<float>& sound) {
        // Measures power at the fundamental and at the octave above. The ratio ignores loudness,
        // so only timbre is compared.
        const double f = PitchProbe::power(sound, synth.sampleRate(), 261.63);
        const double h = PitchProbe::power(sound, synth.sampleRate(), 523.25);
        return h / (f + h);
    };
    EXPECT_GT(std::abs(secondShare(piano) - secondShare(organ)), 0.1)
        << secondShare(piano) << " vs " << secondShare(organ);
}

TEST(FluidSynthTest, NotesSentBeforeTheSoundsAreLoadedPlayOnceTheyAre)
{
    std::promise<void> gate;
    CFluidSynth synth;
    // The gate holds loading back until set_value, so the messages sent before then are queued.
    synth.setLoadGate(gate.get_future().share());
    synth.startLoading();
    synth.send(0x0000C0); // piano
    synth.send(noteOn(69));
    EXPECT_FALSE(synth.isLoaded());
    // Both the program change and the note-on wait in the queue.
    EXPECT_EQ(synth.pending(), 2);
    EXPECT_LT(PitchProbe::rms(listen(synth, 0.2)), 1e-4);

    gate.set_value();
    // Loading finishes only after the gate opens, and the queue is then played and emptied.
    ASSERT_TRUE(synth.loaded().get());
    EXPECT_EQ(synth.pending(), 0);
    const std::vector<float> sound = listen(synth, 0.8);
    EXPECT_GT(PitchProbe::rms(sound), 0.001);
    EXPECT_TRUE(PitchProbe::isPitchOrOctave(PitchProbe::peakHz(sound, synth.sampleRate()), 440));
}

// The drum kit is read on the percussion channel's first use; that first note still sounds, and
// it is a cymbal, not the piano's C sharp that the channel would play without the kit.
TEST(FluidSynthTest, ThePercussionChannelPlaysTheDrumKitFromItsFirstNote)
{
    CFluidSynth synth;
    ASSERT_TRUE(synth.loaded().get());
    // Status 0x99 puts the note on channel 10 as key 49 with velocity 100.
    synth.send(0x640000u | (49u << 8) | 0x99u); // crash cymbal
    const std::vector<float> cymbal = listen(synth, 0.6);
    synth.send(noteOn(49));
    const std::vector<float> piano = listen(synth, 0.6);
    EXPECT_GT(PitchProbe::rms(cymbal), 0.001);
    // The same key on channel 0 gives the expected pitch, which shows the percussion note was
    // something else.
    EXPECT_TRUE(PitchProbe::isPitchOrOctave(PitchProbe::peakHz(piano, synth.sampleRate()), hzOf(49)));
    EXPECT_FALSE(PitchProbe::isPitchOrOctave(PitchProbe::peakHz(cymbal, synth.sampleRate()), hzOf(49)));
}

TEST(FluidSynthTest, AMissingSoundFontLeavesTheSynthSilentWithoutQueueing)
{
    CFluidSynth synth(QStringLiteral("/nonexistent/none.sf2"));
    // loaded() resolves to false for a missing file, and later sends are dropped instead of
    // queued.
    EXPECT_FALSE(synth.loaded().get());
    synth.send(noteOn(69));
    EXPECT_EQ(synth.pending(), 0);
    EXPECT_LT(PitchProbe::rms(listen(synth, 0.3)), 1e-4);
}

// The piano and the drum kit, program 0, come with the soundfont; every bank of another program
// comes when a program change first selects it, and once.
TEST(FluidSynthTest, AnInstrumentIsReadWhenItsProgramIsFirstSelected)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiny.sf2"));
    ASSERT_TRUE(TinySoundFont::write(TinySoundFont::fixture(), path));
    CFluidSynth synth(path);
    ASSERT_TRUE(synth.loaded().get());
    synth.settle();
    EXPECT_EQ(synth.presets(), 2);
    // Each pair is a program and the preset count expected after selecting it. Choosing 73 twice
    // shows that a repeated selection reads nothing new.
    const std::pair<int, int> steps[]{{73, 4}, {73, 4}, {9, 4}, {20, 5}, {5, 6}};
    for (const auto& [program, presets] : steps) {
        // 0xC1 is a program change on channel 1, with the program in the second byte.
        synth.send(0xC1u | quint32(program) << 8);
        synth.settle();
        EXPECT_EQ(synth.presets(), presets) << program;
    }
}

// A soundfont without program 0 has nothing to start the channels on: it is read whole.
TEST(FluidSynthTest, ASoundFontWithoutProgramZeroIsReadWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tiny.sf2"));
    TinySoundFont::Font font = TinySoundFont::fixture();
    font.presets.removeIf([](const TinySoundFont::Preset& preset) { return preset.program == 0; });
    ASSERT_TRUE(TinySoundFont::write(font, path));
    CFluidSynth synth(path);
    ASSERT_TRUE(synth.loaded().get());
    synth.settle();
    // Every preset left in the font is read at once.
    EXPECT_EQ(synth.presets(), int(font.presets.size()));
}

TEST(FluidSynthPlatformTest, CMIDIOpensTheSynthFirstAndItPlaysA4)
{
    auto platform = std::make_shared<CFluidSynthPlatform>(CFluidSynthPlatform::Audio::Offline);
    CMIDI midi(platform);
    ASSERT_EQ(midi.QueryMIDIOutDevs(), 1);
    EXPECT_EQ(midi.QueryMIDIInDevs(), 0);
    // The synth is the only output. It is listed at position 1 with the mapper's id -1 and all 16
    // channels set in its mask.
    EXPECT_EQ(midi.OutDeviceFromIndex(1)->ID(), -1);
    EXPECT_EQ(midi.OutDeviceFromIndex(1)->Name(), CFluidSynthPlatform::DeviceName());
    EXPECT_EQ(midi.OutDeviceFromIndex(1)->ChannelMask(), 0xFFFF);
    midi.OpenMIDIOut(QString());
    ASSERT_TRUE(midi.MIDIOut());
    midi.ProgramChange(0, 0);
    midi.NoteOn(Note{69});
    // Rendering waits for loading, so the note-on that was already sent sounds.
    ASSERT_TRUE(platform->synth().loaded().get());
    const std::vector<float> sound = listen(platform->synth(), 0.8);
    EXPECT_GT(PitchProbe::rms(sound), 0.001);
    EXPECT_TRUE(PitchProbe::isPitchOrOctave(
        PitchProbe::peakHz(sound, platform->synth().sampleRate()), 440));
    midi.NoteOff(Note{69});
    midi.CloseMIDIOut();
    EXPECT_FALSE(midi.MIDIOut());
}

TEST(FluidSynthPlatformTest, OpeningWithoutAudioOrSoundsFailsWithAClearError)
{
    struct Case {
        CFluidSynthPlatform::Audio audio;
        QString soundFont;
        QString says;
    };
    // In each case opening either succeeds or raises Other with text that names the cause and ends
    // with the code 6 in parentheses.
    const Case cases[] = {
        {CFluidSynthPlatform::Audio::Desktop, CFluidSynth::DefaultSoundFont(), "no audio output"},
        {CFluidSynthPlatform::Audio::Offline, "/nonexistent/none.sf2", "/nonexistent/none.sf2"},
    };
    for (const Case& c : cases) {
        auto platform = std::make_shared<CFluidSynthPlatform>(c.audio, c.soundFont);
        CMIDI midi(platform);
        midi.QueryMIDIOutDevs();
        // Desktop audio can only open where the machine has sound, so the test accepts either
        // result and checks the one that happened.
        try {
            midi.OpenMIDIOut(QString());
            // A desktop with sound: the synthesizer plays through it.
            EXPECT_TRUE(platform->synth().hasAudio()) << c.says.toStdString();
            EXPECT_TRUE(midi.MIDIOut());
        } catch (const CError& e) {
            EXPECT_EQ(e.number(), qint32(MidiResult::Other));
            EXPECT_TRUE(e.description().contains(c.says)) << e.description().toStdString();
            EXPECT_TRUE(e.description().endsWith(" (6)")) << e.description().toStdString();
            EXPECT_EQ(e.source(), "sonvek.CMIDI");
            EXPECT_FALSE(midi.MIDIOut());
        }
    }
}

} // namespace
