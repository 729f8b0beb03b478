/*
 * Runs CRtMidiPlatform against a private JACK server on the dummy backend, started once per suite.
 * Two virtual RtMidi ports, keyboard:out and sound:in, play the keyboard and the receiving device.
 * Tests check the device lists, the bytes of sent notes, that struck keys reach CMIDIInput, that
 * thru echoes input to the output, and how a vanished port is reported. If jackd or jack_wait is
 * missing, or the server does not come up, every fixture test skips. One more test points at a
 * server that does not exist and expects empty lists, not errors.
 */
#include "midi/CMIDI.h"
#include "midi/CMIDIInput.h"
#include "midi/backends/CRtMidiPlatform.h"

#include <RtMidi.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Waits for a real device event: checks cond every few ms until it holds or the deadline passes.
bool arrives(const std::function<bool()>& cond, std::chrono::milliseconds deadline = 5s)
{
    std::mutex mutex;
    // Nothing ever notifies this variable. Only its timed wait is used, as a sleep of about 5 ms
    // between checks.
    std::condition_variable never;
    std::unique_lock lock(mutex);
    const auto end = std::chrono::steady_clock::now() + deadline;
    // cond is tested before the deadline, so a condition that already holds returns true even when
    // the deadline is zero.
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        never.wait_for(lock, 5ms);
    }
    return true;
}

// Records what a port of the test receives, from JACK's thread.
struct Sink {
    std::mutex mutex;
    std::vector<std::vector<unsigned char>> received;

    // This is the RtMidi input callback, and user is the Sink handed to setCallback.
    static void receive(double, std::vector<unsigned char>* message, void* user)
    {
        auto* sink = static_cast<Sink*>(user);
        // The lock is needed because has() reads the list from the test thread while JACK's thread
        // appends to it.
        std::lock_guard lock(sink->mutex);
        sink->received.push_back(*message);
    }
    bool has(const std::vector<unsigned char>& message)
    {
        std::lock_guard lock(mutex);
        return std::find(received.begin(), received.end(), message) != received.end();
    }
};

// A private JACK server with the dummy backend, for this test program alone.
class RtMidiJackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString jackd = QStandardPaths::findExecutable(QStringLiteral("jackd"));
        const QString jackWait = QStandardPaths::findExecutable(QStringLiteral("jack_wait"));
        if (jackd.isEmpty() || jackWait.isEmpty())
            return;
        // The process id in the name keeps concurrent runs of this program on separate servers.
        server = QStringLiteral("aurilo-test-%1").arg(QCoreApplication::applicationPid());
        qputenv("JACK_DEFAULT_SERVER", server.toLocal8Bit());
        // Clients connect only to this named server and never start one of their own.
        qputenv("JACK_NO_START_SERVER", "1");
        jack = new QProcess;
        jack->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The server runs without realtime scheduling, on the dummy driver, at 48000 Hz with
        // 256-frame periods.
        jack->start(jackd,
                    {"--no-realtime", "-n", server, "-d", "dummy", "-r", "48000", "-p", "256"});
        if (!jack->waitForStarted(5000))
            return stopServer();
        QProcess wait;
        // jack_wait blocks until the server answers, giving up after 10 s. The outer 15000 ms
        // leaves room for that, and jackd must still be running afterwards.
        wait.start(jackWait, {"-s", server, "-w", "-t", "10"});
        if (!wait.waitForFinished(15000) || wait.exitCode() != 0 ||
            jack->state() != QProcess::Running)
            return stopServer();
        running = true;
    }
    static void TearDownTestSuite() { stopServer(); }
    // Every failed start step also returns through here. If terminate is ignored for 5 s the
    // server is killed, and the second wait collects the exit.
    static void stopServer()
    {
        // running is cleared first, so SetUp skips even when no process was ever started.
        running = false;
        if (!jack)
            return;
        jack->terminate();
        if (!jack->waitForFinished(5000))
            jack->kill();
        jack->waitForFinished(5000);
        delete jack;
        jack = nullptr;
    }

    void SetUp() override
    {
        if (!running)
            GTEST_SKIP() << "no JACK server (jackd -d dummy) could be started";
        // The keyboard's outgoing port appears to the platform as an input, and the sound's
        // incoming port appears as an output.
        keyboard = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "keyboard");
        keyboard->openVirtualPort("out");
        sound = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "sound");
        sound->setCallback(&Sink::receive, &sink);
        sound->openVirtualPort("in");
        // The platform's own client name keeps its ports out of the lists it reports, as the first
        // test expects.
        platform = std::make_shared<CRtMidiPlatform>(QStringLiteral("aurilo-under-test"));
        midi = std::make_unique<CMIDI>(platform);
        CMIDIInput().ClearBuf();
    }

    void play(std::vector<unsigned char> message) { keyboard->sendMessage(&message); }

    static inline QProcess* jack = nullptr;
    static inline QString server;
    static inline bool running = false;

    Sink sink;
    std::unique_ptr<RtMidiOut> keyboard;
    std::unique_ptr<RtMidiIn> sound;
    std::shared_ptr<CRtMidiPlatform> platform;
    std::unique_ptr<CMIDI> midi;
};

struct Note {
    // NoteOn reads key 69 on channel 0 at volume 100 from this type.
    int MIDIVal() const { return 69; }
    int Channel() const { return 0; }
    int Volume() const { return 100; }
};

struct MiddleC {
    // Middle C is key 60.
    int MIDIVal() const { return 60; }
    int Channel() const { return 0; }
    int Volume() const { return 100; }
};

TEST_F(RtMidiJackTest, PortsOfTheServerAreListedWithoutOurOwn)
{
    EXPECT_EQ(platform->api(), CRtMidiPlatform::Api::Jack);
    midi->QueryMIDIDevices();
    // Only the two virtual ports of this test are on the server, so each list has one entry, and
    // the output's ID is 0.
    ASSERT_EQ(midi->OutDevices(), 1);
    EXPECT_EQ(midi->OutDeviceFromIndex(1)->Name(), "sound:in");
    EXPECT_EQ(midi->OutDeviceFromIndex(1)->ID(), 0);
    ASSERT_EQ(midi->InDevices(), 1);
    EXPECT_EQ(midi->InDeviceFromIndex(1)->Name(), "keyboard:out");
    midi->OpenMIDIOut(QString());
    midi->OpenMIDIIn(QString());
    // Opening the platform's own ports does not add them to later queries.
    EXPECT_EQ(midi->QueryMIDIOutDevs(), 1);
    EXPECT_EQ(midi->QueryMIDIInDevs(), 1);
}

TEST_F(RtMidiJackTest, NotesGoOutAndComeInThroughRealPorts)
{
    midi->QueryMIDIDevices();
    midi->OpenMIDIOut(QStringLiteral("sound:in"));
    midi->OpenMIDIIn(QStringLiteral("keyboard:out"));
    midi->NoteOn(Note());
    // Key 69, channel 0 and volume 100 leave as the bytes 0x90, 69, 100.
    EXPECT_TRUE(arrives([&] { return sink.has({0x90, 69, 100}); }));

    CMIDIInput input;
    // 0x93 is a note-on on the fourth channel. The key is reported whatever the channel.
    play({0x93, 60, 80});
    qint32 key = 0;
    // The key is stored inside the lambda because reading the input consumes it; a second call
    // returns 0, as the next test shows.
    EXPECT_TRUE(arrives([&] { return (key = input.GetMIDIInput()) != 0; }));
    EXPECT_EQ(key, 60);

    midi->setMIDIThru(true);
    play({0x90, 62, 70});
    // With thru on, the played bytes reach sound:in unchanged and are still reported as input.
    EXPECT_TRUE(arrives([&] { return sink.has({0x90, 62, 70}); }));
    EXPECT_TRUE(arrives([&] { return (key = input.GetMIDIInput()) != 0; }));
    EXPECT_EQ(key, 62);
}

TEST_F(RtMidiJackTest, MiddleCGoesOutAsItsBytesAndOnlyStruckKeysComeIn)
{
    midi->QueryMIDIDevices();
    midi->OpenMIDIOut(QStringLiteral("sound:in"));
    midi->OpenMIDIIn(QStringLiteral("keyboard:out"));
    midi->NoteOn(MiddleC());
    EXPECT_TRUE(arrives([&] { return sink.has({0x90, 0x3C, 0x64}); }));

    CMIDIInput input;
    play({0x90, 64, 0});  // a note-on with velocity 0 is a release
    play({0x80, 65, 40}); // a note-off
    play({0x90, 67, 50}); // the one key struck
    qint32 key = 0;
    EXPECT_TRUE(arrives([&] { return (key = input.GetMIDIInput()) != 0; }));
    EXPECT_EQ(key, 67);
    // The releases left nothing behind, and reading 67 emptied the buffer.
    EXPECT_EQ(input.GetMIDIInput(), 0);
}

TEST_F(RtMidiJackTest, ADeviceThatVanishesIsReportedOnTheNextSend)
{
    midi->QueryMIDIOutDevs();
    midi->OpenMIDIOut(QStringLiteral("sound:in"));
    // Destroying the RtMidiIn removes sound:in from the server while the output stays open on it.
    sound.reset();
    try {
        midi->NoteOn(Note());
        FAIL() << "no error raised";
    } catch (const CError& e) {
        EXPECT_EQ(e.number(), 68);
        EXPECT_EQ(e.description(), "A port in the current MIDI map doesn't exist.");
        EXPECT_EQ(e.detail(), "sound:in");
    }
    // After the error the output is still reported as open.
    EXPECT_TRUE(midi->MIDIOut());
}

TEST(RtMidiNoServerTest, NoServerMeansEmptyListsNotErrors)
{
    // The variable is restored before any skip below, so later tests see the suite's server again.
    const QByteArray saved = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", "aurilo-nobody-here");
    qputenv("JACK_NO_START_SERVER", "1");
    auto platform = std::make_shared<CRtMidiPlatform>(QStringLiteral("aurilo-under-test"));
    // The checks apply only when the platform picked JACK, which here finds no server.
    if (platform->api() == CRtMidiPlatform::Api::Jack) {
        CMIDI midi(platform);
        EXPECT_EQ(midi.QueryMIDIOutDevs(), 0);
        EXPECT_EQ(midi.QueryMIDIInDevs(), 0);
        // Opening the default output with no ports neither throws nor leaves an output open.
        midi.OpenMIDIOut(QString());
        EXPECT_FALSE(midi.MIDIOut());
    }
    qputenv("JACK_DEFAULT_SERVER", saved);
    if (platform->api() == CRtMidiPlatform::Api::Alsa)
        GTEST_SKIP() << "this machine has an ALSA sequencer";
}

} // namespace
