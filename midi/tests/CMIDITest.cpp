/*
 * Drives CMIDI against CMidiTestPlatform under a manual clock. The tests check device listing,
 * opening and closing, note sending, thru, and the CError that each platform code turns into.
 * SetUp installs the clock, declares two outputs and one input, and empties the shared input
 * buffer so notes from earlier tests cannot leak in; TearDown removes the clock. Failures are
 * injected per operation with failWith, and results are read back from the platform's recorded
 * messages and call log.
 */
#include "midi/CMIDI.h"
#include "base/testing/CManualTimeSource.h"
#include "midi/CMIDIInput.h"
#include "midi/MidiResult.h"
#include "midi/testing/CMidiTestPlatform.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for CNote: NoteOn and NoteOff only read these three values.
struct FakeNote {
    int channel = 0;
    int midiVal = 60;
    int volume = 60;
    int Channel() const { return channel; }
    int MIDIVal() const { return midiVal; }
    int Volume() const { return volume; }
};

class CMIDITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before anything is sent, because each sent message is stamped from the current
        // time source.
        CTimeSource::install(&clock);
        platform->addOutDevice(QStringLiteral("Synth A"));
        platform->addOutDevice(QStringLiteral("Synth B"));
        platform->addInDevice(QStringLiteral("Keys"));
        CMIDIInput().ClearBuf();
    }
    void TearDown() override { CTimeSource::install(nullptr); }

    // Runs f and returns the CError it raised; fails the test when it raised none.
    static CError raised(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const CError& e) {
            return e;
        }
        // Recorded as a non-fatal failure, so the default CError it returns lets the caller's
        // checks go on.
        ADD_FAILURE() << "no error raised";
        return CError();
    }

    std::unique_ptr<CMIDI> openBoth()
    {
        auto midi = std::make_unique<CMIDI>(platform);
        // Devices must be listed before opening. An empty name then opens the first entry of each
        // list, which for output is the mapper.
        midi->QueryMIDIDevices();
        midi->OpenMIDIOut(QString());
        midi->OpenMIDIIn(QString());
        return midi;
    }

    CManualTimeSource clock;
    std::shared_ptr<CMidiTestPlatform> platform = std::make_shared<CMidiTestPlatform>();
};

TEST_F(CMIDITest, EveryPlatformCodeBecomesItsNumberAndTextFromSonvek)
{
    struct Case {
        quint32 code;
        qint32 number;
        QString description;
    };
    // Known codes keep their number and get a fixed description. Any other code becomes
    // 0x8004020A, and its text is the platform's errorText followed by the code in parentheses, as
    // codes 6 and 11 show.
    const Case cases[] = {
        {2, 2, "The specified device identifier is out of range."},
        {4, 4, "The specified resource is already allocated."},
        {5, 5, "The specified device handle is invalid."},
        {7, 7, "The system was unable to allocate or lock memory for MIDI device"},
        {67, 67, "The hardware is busy with other data."},
        {68, 68, "A port in the current MIDI map doesn't exist."},
        {0x80040204, qint32(0x80040204),
         "You must first open MIDI In and MIDI Out before setting MIDI Thru ON"},
        {0x80040205, qint32(0x80040205),
         "You must first open MIDI In and MIDI Out before setting MIDI Thru ON"},
        {0x80040207, qint32(0x80040207), "The specified device ID is invalid"},
        {6, qint32(0x8004020A), "Test platform failure 6 (6)"},
        {11, qint32(0x8004020A), "Test platform failure 11 (11)"},
    };
    for (const Case& c : cases) {
        platform->clearFailures();
        // Only OutOpen fails, so the listing before it succeeds and Synth B is found by name.
        platform->failWith(MidiOp::OutOpen, c.code);
        CMIDI midi(platform);
        midi.QueryMIDIOutDevs();
        const CError e = raised([&] { midi.OpenMIDIOut(QStringLiteral("Synth B")); });
        EXPECT_EQ(e.number(), c.number) << c.code;
        EXPECT_EQ(e.description(), c.description) << c.code;
        EXPECT_EQ(e.source(), "sonvek.CMIDI");
        // detail holds the name of the device that was being opened.
        EXPECT_EQ(e.detail(), "Synth B");
        EXPECT_FALSE(midi.MIDIOut());
        EXPECT_EQ(midi.OutDevice(), nullptr);
    }
}

TEST_F(CMIDITest, OutputListStartsWithTheMapperThenDevicesInOrder)
{
    CMIDI midi(platform);
    // The list holds the mapper and then the two synths. List positions start at 1, while platform
    // ids start at -1 for the mapper.
    EXPECT_EQ(midi.QueryMIDIOutDevs(), 3);
    const std::pair<QString, qint32> expected[] = {
        {"MIDI Mapper", -1}, {"Synth A", 0}, {"Synth B", 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(midi.OutDeviceFromIndex(i + 1)->Name(), expected[i].first);
        EXPECT_EQ(midi.OutDeviceFromIndex(i + 1)->ID(), expected[i].second);
        EXPECT_EQ(midi.OutDeviceFromID(expected[i].first)->ID(), expected[i].second);
    }
    EXPECT_EQ(midi.QueryMIDIInDevs(), 1);
    EXPECT_EQ(midi.InDeviceFromIndex(1)->Name(), "Keys");
    EXPECT_EQ(midi.InDeviceFromID("Keys")->ID(), 0);
}

TEST_F(CMIDITest, ListingStopsAtTheFirstDeviceThatCannotBeDescribed)
{
    struct Case {
        MidiOp op;
        qint32 device;
        int outs;
        int ins;
    };
    // Each case fails a GetDevCaps call for one device with code 2. The counts show how far
    // listing got before it stopped.
    const Case cases[] = {
        {MidiOp::OutGetDevCaps, 1, 2, 1},  // mapper and Synth A
        {MidiOp::OutGetDevCaps, 0, 1, 1},  // mapper only
        {MidiOp::OutGetDevCaps, -1, 2, 1}, // no mapper, both synths
        {MidiOp::InGetDevCaps, 0, 3, 0},
    };
    for (const Case& c : cases) {
        platform->clearFailures();
        platform->failWith(c.op, 2, c.device);
        CMIDI midi(platform);
        midi.QueryMIDIDevices();
        EXPECT_EQ(midi.OutDevices(), c.outs) << c.device;
        EXPECT_EQ(midi.InDevices(), c.ins) << c.device;
    }
}

TEST_F(CMIDITest, DescriptionsAreCopiedAndNamesEndAtTheFirstNul)
{
    auto bare = std::make_shared<CMidiTestPlatform>();
    MidiOutCaps caps;
    // The NUL must cut the name to Wavetable, which the lookup by that name then proves.
    caps.name = QStringLiteral("Wavetable") + QChar(0) + QStringLiteral("garbage");
    caps.manufacturer = 1;
    caps.productID = 2;
    caps.driverVer = 3;
    caps.technology = 4;
    caps.voices = 5;
    caps.notes = 6;
    caps.channelMask = 0xFFFF;
    caps.support = 8;
    bare->addOutDevice(caps);
    // With no mapper, the device itself is the only entry, at position 1 with id 0.
    bare->setMapper(std::nullopt);
    CMIDI midi(bare);
    ASSERT_EQ(midi.QueryMIDIOutDevs(), 1);
    const auto dev = midi.OutDeviceFromID(QStringLiteral("Wavetable"));
    EXPECT_EQ(dev->ID(), 0);
    EXPECT_EQ(dev->Manufacturer(), 1);
    EXPECT_EQ(dev->ProductID(), 2);
    EXPECT_EQ(dev->DriverVer(), 3);
    EXPECT_EQ(dev->Technology(), 4);
    EXPECT_EQ(dev->Voices(), 5);
    EXPECT_EQ(dev->Notes(), 6);
    EXPECT_EQ(dev->ChannelMask(), 0xFFFF);
    EXPECT_EQ(dev->Support(), 8);
}

TEST_F(CMIDITest, TwoDevicesOfOneNameRaiseTheDuplicateKeyError)
{
    // A second Synth A puts the same name in the output list twice, which raises 457.
    platform->addOutDevice(QStringLiteral("Synth A"));
    CMIDI midi(platform);
    EXPECT_EQ(raised([&] { midi.QueryMIDIOutDevs(); }).number(), 457);
    // An output and an input may share a name: their keys differ.
    platform->addInDevice(QStringLiteral("Synth A"));
    // Outputs and inputs are kept in separate collections, so each accepts the same name once.
    // Looking up by that name and by position 1 gives the same item.
    CMIDIOutDevs outs;
    CMIDIInDevs ins;
    outs.Add("Synth A", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    ins.Add("Synth A", 0, 0, 0, 0);
    EXPECT_EQ(outs.Item("Synth A"), outs.Item(1));
    EXPECT_EQ(ins.Item("Synth A"), ins.Item(1));
}

TEST_F(CMIDITest, MissingDevicesRaise68ByPositionAnd2ByName)
{
    CMIDI midi(platform);
    midi.QueryMIDIDevices();
    // With three outputs listed, positions 0 and 4 both fall outside 1 to 3.
    EXPECT_EQ(raised([&] { midi.OutDeviceFromIndex(4); }).number(), 68);
    EXPECT_EQ(raised([&] { midi.OutDeviceFromIndex(0); }).number(), 68);
    EXPECT_EQ(raised([&] { midi.InDeviceFromIndex(2); }).number(), 68);
    EXPECT_EQ(raised([&] { midi.OutDeviceFromID("Nobody"); }).number(), 2);
    // Synth A exists only as an output, so looking it up among inputs fails by name.
    EXPECT_EQ(raised([&] { midi.InDeviceFromID("Synth A"); }).number(), 2);
}

TEST_F(CMIDITest, EmptyNameOpensTheFirstEntryAndUnknownNamesOpenNothing)
{
    CMIDI midi(platform);
    midi.QueryMIDIDevices();
    midi.OpenMIDIOut(QString());
    EXPECT_TRUE(midi.MIDIOut());
    EXPECT_EQ(midi.OutDevice()->ID(), -1);
    midi.OpenMIDIIn(QString());
    EXPECT_TRUE(midi.MIDIIn());
    EXPECT_EQ(midi.InDevice()->Name(), "Keys");
    midi.CloseMIDIOut();

    // The log snapshot shows that an unknown name raises before any platform call is made.
    const QStringList before = platform->calls();
    const CError e = raised([&] { midi.OpenMIDIOut(QStringLiteral("Nobody")); });
    EXPECT_EQ(e.number(), 2);
    EXPECT_EQ(e.description(), "The specified device identifier is out of range.");
    EXPECT_FALSE(midi.MIDIOut());
    EXPECT_EQ(platform->calls(), before);
}

TEST_F(CMIDITest, WithNoDevicesOpeningDoesNothingAndNotesAreNotSent)
{
    // A platform with no devices, and therefore no default mapper.
    auto empty = std::make_shared<CMidiTestPlatform>();
    CMIDI midi(empty);
    EXPECT_EQ(midi.QueryMIDIOutDevs(), 0);
    EXPECT_EQ(midi.QueryMIDIInDevs(), 0);
    midi.OpenMIDIOut(QStringLiteral("Anything"));
    midi.OpenMIDIIn(QString());
    EXPECT_FALSE(midi.MIDIOut());
    EXPECT_FALSE(midi.MIDIIn());
    // With no output open, NoteOn sends nothing and raises nothing.
    midi.NoteOn(FakeNote());
    EXPECT_TRUE(empty->messages().empty());
    EXPECT_TRUE(empty->calls().isEmpty());
}

TEST_F(CMIDITest, MessagesArePackedStatusFirstAndStampedWithTheClock)
{
    CMIDI midi(platform);
    midi.QueryMIDIOutDevs();
    midi.OpenMIDIOut(QStringLiteral("Synth A"));
    // At time 0, channel 0 key 60 velocity 100 packs to 0x643C90. Then a note-off for key 67 on
    // channel 3 gives 0x83 | 0x4300 = 0x004383, dropping velocity 90. Program 41 on channel 9
    // gives 0xC9 | 0x2900.
    midi.NoteOn(FakeNote{0, 60, 100});
    // The clock moves by 250 ms, so every later send is stamped 250.
    clock.advance(250);
    midi.NoteOff(FakeNote{3, 67, 90});
    midi.ProgramChange(41, 9);
    midi.OutMess(0xB0 + 2, 123, 0);
    using M = CMidiTestPlatform::SentMessage;
    const std::vector<M> expected{{0, "Synth A", 0x643C90},
                                  {250, "Synth A", 0x004383},
                                  {250, "Synth A", 0x0029C9},
                                  {250, "Synth A", 0x007BB2}};
    EXPECT_EQ(platform->messages(), expected);
    EXPECT_EQ(platform->messages()[0].status(), 0x90);
    EXPECT_EQ(platform->messages()[0].data1(), 0x3C);
    EXPECT_EQ(platform->messages()[0].data2(), 0x64);
}

TEST_F(CMIDITest, SendFailuresAndVanishedDevicesRaise)
{
    CMIDI midi(platform);
    midi.QueryMIDIOutDevs();
    midi.OpenMIDIOut(QStringLiteral("Synth B"));
    // Code 67 from the send comes back unchanged as the error number.
    platform->failWith(MidiOp::OutShortMsg, 67);
    EXPECT_EQ(raised([&] { midi.NoteOn(FakeNote()); }).number(), 67);
    platform->clearFailures();
    // The handle stays open but its device is gone, so the platform gives 68, and the output still
    // counts as open afterwards.
    platform->removeOutDevice(QStringLiteral("Synth B"));
    EXPECT_EQ(raised([&] { midi.NoteOn(FakeNote()); }).number(), 68);
    EXPECT_TRUE(midi.MIDIOut());
}

TEST_F(CMIDITest, FailedCloseKeepsTheDeviceOpen)
{
    auto midi = openBoth();
    // A failed close raises its code and leaves the output state as it was.
    platform->failWith(MidiOp::OutClose, 5);
    EXPECT_EQ(raised([&] { midi->CloseMIDIOut(); }).number(), 5);
    EXPECT_TRUE(midi->MIDIOut());
    EXPECT_NE(midi->OutDevice(), nullptr);
    // Closing input stops it first, so a stop failure ends the close with the input still open.
    platform->failWith(MidiOp::InStop, 67);
    EXPECT_EQ(raised([&] { midi->CloseMIDIIn(); }).number(), 67);
    EXPECT_TRUE(midi->MIDIIn());
    platform->clearFailures();
    midi->CloseMIDIIn();
    EXPECT_FALSE(midi->MIDIIn());
    EXPECT_EQ(midi->InDevice(), nullptr);
    EXPECT_FALSE(platform->inputOpen());
}

TEST_F(CMIDITest, InputThatCannotStartIsClosedAndRaisesTheStartError)
{
    CMIDI midi(platform);
    midi.QueryMIDIInDevs();
    // After a start failure the input is closed again, so the platform holds no open input and the
    // start code 4 is raised.
    platform->failWith(MidiOp::InStart, 4);
    EXPECT_EQ(raised([&] { midi.OpenMIDIIn(QStringLiteral("Keys")); }).number(), 4);
    EXPECT_FALSE(midi.MIDIIn());
    EXPECT_EQ(midi.InDevice(), nullptr);
    EXPECT_FALSE(platform->inputOpen());
}

TEST_F(CMIDITest, ThruNeedsBothDevicesOpen)
{
    struct Case {
        bool in;
        bool out;
        qint32 number;
    };
    // A missing input gives 0x80040205 whatever the output's state. An input without an output
    // gives 0x80040204. The text is the same for both.
    const Case cases[] = {{false, false, qint32(0x80040205)},
                          {false, true, qint32(0x80040205)},
                          {true, false, qint32(0x80040204)}};
    for (const Case& c : cases) {
        CMIDI midi(platform);
        midi.QueryMIDIDevices();
        if (c.in)
            midi.OpenMIDIIn(QString());
        if (c.out)
            midi.OpenMIDIOut(QString());
        const CError e = raised([&] { midi.setMIDIThru(true); });
        EXPECT_EQ(e.number(), c.number);
        EXPECT_EQ(e.description(),
                  "You must first open MIDI In and MIDI Out before setting MIDI Thru ON");
        EXPECT_FALSE(midi.MIDIThru());
    }
    CMIDI idle(platform);
    const QStringList before = platform->calls();
    // Switching thru off when it was never on makes no platform call.
    idle.setMIDIThru(false);
    EXPECT_EQ(platform->calls(), before);
}

TEST_F(CMIDITest, ThruForwardsPlayedNotesToTheOutputUntilSwitchedOff)
{
    auto midi = openBoth();
    midi->setMIDIThru(true);
    // A second switch-on while thru is already on does not connect again.
    midi->setMIDIThru(true);
    EXPECT_EQ(platform->calls().count("connect"), 1);
    platform->playNoteOn(64, 80, 1);
    ASSERT_EQ(platform->messages().size(), 1u);
    // The played note, key 64 with velocity 80 on channel 1, reaches the mapper unchanged.
    EXPECT_EQ(platform->messages()[0].message, 0x504091u);
    EXPECT_EQ(platform->messages()[0].device, "MIDI Mapper");

    // A failed disconnect leaves thru reported as on.
    platform->failWith(MidiOp::Disconnect, 5);
    EXPECT_EQ(raised([&] { midi->setMIDIThru(false); }).number(), 5);
    EXPECT_TRUE(midi->MIDIThru());
    platform->clearFailures();
    // Closing the output also turns thru off, and the platform cuts the link, so the next played
    // note sends nothing.
    midi->CloseMIDIOut();
    EXPECT_FALSE(midi->MIDIThru());
    EXPECT_FALSE(platform->thruConnected());
    platform->playNoteOn(65);
    EXPECT_EQ(platform->messages().size(), 1u);
}

TEST_F(CMIDITest, DestroyingSwitchesThruOffThenClosesOutputThenInput)
{
    struct Case {
        bool disconnectFails;
        QStringList calls;
    };
    // Teardown order is thru off, then output closed, then input stopped and closed. When
    // disconnect fails, it leaves no log entry, but the closes still happen.
    const Case cases[] = {
        {false, {"disconnect", "outClose", "inStop", "inClose"}},
        {true, {"outClose", "inStop", "inClose"}},
    };
    for (const Case& c : cases) {
        platform->clearFailures();
        auto midi = openBoth();
        midi->setMIDIThru(true);
        if (c.disconnectFails)
            platform->failWith(MidiOp::Disconnect, 5);
        const qsizetype start = platform->calls().size();
        midi.reset();
        EXPECT_EQ(platform->calls().mid(start), c.calls) << c.disconnectFails;
        EXPECT_EQ(platform->openOutputs(), 0) << c.disconnectFails;
        EXPECT_FALSE(platform->inputOpen()) << c.disconnectFails;
    }
}

TEST_F(CMIDITest, OpeningAnotherOutputClosesTheFirst)
{
    CMIDI midi(platform);
    midi.QueryMIDIOutDevs();
    midi.OpenMIDIOut(QStringLiteral("Synth A"));
    midi.OpenMIDIOut(QStringLiteral("Synth B"));
    // Opening a second output closes the first, so only one platform handle stays open.
    EXPECT_EQ(platform->openOutputs(), 1);
    EXPECT_EQ(midi.OutDevice()->Name(), "Synth B");
}

TEST_F(CMIDITest, OnlyNoteOnsWithVelocityReachTheInputBuffer)
{
    struct Case {
        quint32 kind;
        quint32 param1;
        qint32 delivered;
    };
    // Only statuses 0x90 to 0x9F with non-zero velocity deliver their key. Note-offs, aftertouch,
    // controllers and other message kinds deliver 0.
    const Case cases[] = {
        {MidiResult::MimData, 0x643C90, 60}, // note on, channel 1
        {MidiResult::MimData, 0x403C9A, 60}, // note on, channel 11
        {MidiResult::MimData, 0x7F159F, 21}, // note on, channel 16
        {MidiResult::MimData, 0x003C90, 0},  // velocity 0
        {MidiResult::MimData, 0x403C80, 0},  // note off
        {MidiResult::MimData, 0x403CA0, 0},  // aftertouch
        {MidiResult::MimData, 0x007BB0, 0},  // controller
        {964, 0x643C90, 0},                  // not a short message
    };
    auto midi = openBoth();
    CMIDIInput input;
    for (const Case& c : cases) {
        input.ClearBuf();
        platform->playMessage(c.kind, c.param1);
        EXPECT_EQ(input.GetMIDIInput(), c.delivered) << std::hex << c.param1;
        // A second read returning 0 shows that exactly one key, or none, was queued.
        EXPECT_EQ(input.GetMIDIInput(), 0);
    }
}

} // namespace
