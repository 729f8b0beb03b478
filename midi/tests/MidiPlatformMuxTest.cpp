/*
 * Checks that CMidiPlatformMux, built from a mapper platform and a ports platform, presents one
 * device list and sends opens, messages, errors and MIDI thru to whichever platform owns the
 * chosen device. The mapper's output comes first, followed by the ports platform's outputs, while
 * inputs come from the ports platform. The fixture installs a manual clock and gives the mapper
 * one output named "Synth". It gives the ports platform one output and one input, then clears the
 * shared input buffer. Two further tests run the mux with the built-in synth rendering offline,
 * and check that the desktop platform lists that synth first.
 */
#include "base/testing/CManualTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/CMIDIInput.h"
#include "midi/MidiResult.h"
#include "midi/backends/CFluidSynthPlatform.h"
#include "midi/backends/CMidiPlatformMux.h"
#include "midi/backends/DesktopMidiPlatform.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "midi/tests/PitchProbe.h"

#include <gtest/gtest.h>

namespace {

class MidiPlatformMuxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown installs nullptr again, so no later test keeps a pointer to this fixture's
        // clock.
        CTimeSource::install(&clock);
        MidiOutCaps synth;
        synth.name = QStringLiteral("Synth");
        mapper->setMapper(synth);
        ports->addOutDevice(QStringLiteral("Port 1"));
        ports->addInDevice(QStringLiteral("Keys"));
        // Later checks read the buffer through fresh temporaries, so it is shared state; a key
        // left by an earlier test would otherwise be read here.
        CMIDIInput().ClearBuf();
    }
    void TearDown() override { CTimeSource::install(nullptr); }

    CManualTimeSource clock;
    std::shared_ptr<CMidiTestPlatform> mapper = std::make_shared<CMidiTestPlatform>();
    std::shared_ptr<CMidiTestPlatform> ports = std::make_shared<CMidiTestPlatform>();
    // Members are built in declaration order, so mapper and ports already exist when the mux takes
    // them.
    CMIDI midi{std::make_shared<CMidiPlatformMux>(mapper, ports)};
};

TEST_F(MidiPlatformMuxTest, TheMapperPlaceComesFromOneServiceAndPortsFromTheOther)
{
    midi.QueryMIDIDevices();
    // Indexes are 1-based. The mapper's "Synth" is index 1 and the ports platform's "Port 1" is
    // index 2.
    ASSERT_EQ(midi.OutDevices(), 2);
    EXPECT_EQ(midi.OutDeviceFromIndex(1)->Name(), "Synth");
    EXPECT_EQ(midi.OutDeviceFromIndex(2)->Name(), "Port 1");
    EXPECT_EQ(midi.InDeviceFromIndex(1)->Name(), "Keys");

    // An empty name selects the mapper's output, and "Port 1" selects the ports platform's output.
    const std::pair<QString, CMidiTestPlatform*> routes[] = {{"", mapper.get()},
                                                             {"Port 1", ports.get()}};
    for (const auto& [name, target] : routes) {
        midi.OpenMIDIOut(name);
        midi.OutMess(0x90, 60, 100);
        ASSERT_EQ(target->messages().size(), 1u) << name.toStdString();
        // The packed word holds status 0x90 in the low byte, then note 60 (0x3C), then velocity
        // 100 (0x64).
        EXPECT_EQ(target->messages()[0].message, 0x643C90u);
        target->clearMessages();
    }
    midi.CloseMIDIOut();
    // The sum also counts the mapper output opened in the loop's first pass, so switching to "Port
    // 1" must not leave it open.
    EXPECT_EQ(mapper->openOutputs() + ports->openOutputs(), 0);
}

TEST_F(MidiPlatformMuxTest, FailuresCarryTheTextOfTheServiceThatFailed)
{
    midi.QueryMIDIDevices();
    // The ports platform refuses output opens with code 9. The error number becomes
    // MidiResult::Other, but the text is that platform's own.
    ports->failWith(MidiOp::OutOpen, 9);
    try {
        midi.OpenMIDIOut(QStringLiteral("Port 1"));
        FAIL() << "no error raised";
    } catch (const CError& e) {
        EXPECT_EQ(e.number(), qint32(MidiResult::Other));
        EXPECT_EQ(e.description(), "Test platform failure 9 (9)");
    }
}

TEST_F(MidiPlatformMuxTest, ThruCarriesAPortsInputToTheMapperOutput)
{
    midi.QueryMIDIDevices();
    midi.OpenMIDIOut(QString());
    midi.OpenMIDIIn(QStringLiteral("Keys"));
    midi.setMIDIThru(true);
    // The note is on channel 2, so thru sends status 0x92 with note 67 (0x43) and velocity 90
    // (0x5A).
    ports->playNoteOn(67, 90, 2);
    ASSERT_EQ(mapper->messages().size(), 1u);
    EXPECT_EQ(mapper->messages()[0].message, 0x5A4392u);
    // Thru forwards the key and also records it in the input buffer.
    EXPECT_EQ(CMIDIInput().GetMIDIInput(), 67);

    // With no output open, thru sends nothing, yet the played key is still recorded.
    midi.CloseMIDIOut();
    ports->playNoteOn(69);
    EXPECT_EQ(mapper->messages().size(), 1u);
    EXPECT_EQ(CMIDIInput().GetMIDIInput(), 69);
}

TEST(MidiPlatformMuxSoundTest, AKeyboardPlayedThroughThruSoundsOnTheBuiltInSynth)
{
    auto synth = std::make_shared<CFluidSynthPlatform>(CFluidSynthPlatform::Audio::Offline);
    auto ports = std::make_shared<CMidiTestPlatform>();
    ports->addInDevice(QStringLiteral("Keys"));
    CMIDI midi(std::make_shared<CMidiPlatformMux>(synth, ports));
    midi.QueryMIDIDevices();
    midi.OpenMIDIOut(QString());
    midi.OpenMIDIIn(QString());
    midi.setMIDIThru(true);
    ports->playNoteOn(69, 100);
    ASSERT_TRUE(synth->synth().loaded().get());
    // One second of frames, since frames equals the sample rate.
    const int frames = int(synth->synth().sampleRate());
    std::vector<float> stereo(size_t(frames) * 2);
    synth->synth().render(stereo.data(), frames);
    std::vector<float> left;
    // The first tenth of a second is skipped, and only even indexes are taken, which are the left
    // samples of the interleaved stereo buffer.
    for (int i = frames / 10; i < frames; ++i)
        left.push_back(stereo[size_t(2 * i)]);
    EXPECT_GT(PitchProbe::rms(left), 0.001);
    // Note 69 is A4 at 440 Hz. An octave above is accepted as well, in case the second harmonic is
    // the strongest.
    EXPECT_TRUE(
        PitchProbe::isPitchOrOctave(PitchProbe::peakHz(left, synth->synth().sampleRate()), 440));
}

TEST(DesktopMidiPlatformTest, TheBuiltInSynthIsTheFirstOutput)
{
    CMIDI midi(CreateDesktopMidiPlatform());
    ASSERT_GE(midi.QueryMIDIOutDevs(), 1);
    // The built-in synth is listed first with ID -1.
    EXPECT_EQ(midi.OutDeviceFromIndex(1)->ID(), -1);
    EXPECT_EQ(midi.OutDeviceFromIndex(1)->Name(), CFluidSynthPlatform::DeviceName());
    // Only querying inputs is checked here, since how many inputs this machine has is not fixed.
    EXPECT_NO_THROW(midi.QueryMIDIInDevs());
}

} // namespace
