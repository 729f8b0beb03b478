#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The built-in synthesizer's audio output, kept open only while there is something to hear:
// it closes after a stretch with no messages and no sounding voice, and the next message opens
// it again before that message is played. Safe from any thread.
class CSynthAudio {
public:
    struct Device {
        // Opens the output; false when it cannot.
        std::function<bool()> open;
        std::function<void()> close;
        // Voices still sounding (a release tail counts).
        std::function<int()> voices;
    };
    // Silence this long closes the output.
    static constexpr qint64 kIdleMs = 3000;
    // While voices still sound past the idle time, how often they are counted again.
    static constexpr qint64 kRecountMs = 500;

    // now gives monotonic milliseconds; the watcher thread waits by the real clock.
    CSynthAudio(Device device, std::function<qint64()> now);
    // Ends the watcher and closes the output.
    ~CSynthAudio();
    CSynthAudio(const CSynthAudio&) = delete;
    CSynthAudio& operator=(const CSynthAudio&) = delete;

    // Opens the output for good; false when it cannot be opened.
    bool start();
    // Closes it and stops reopening it.
    void stop();
    // The output is wanted (start succeeded, no stop since), open or resting.
    bool started() const;
    // The device is open right now.
    bool isOpen() const;
    int opens() const;

    // A message is about to be played: silence ends, and a resting output opens again.
    void activity();
    // Closes a started output once the silence has lasted; milliseconds until the next look,
    // or -1 while there is nothing to watch (closed or stopped).
    qint64 poll();
    // Starts a thread that polls when due and sleeps while the output is closed.
    void watch();

private:
    void watcherLoop();
    void closeLocked();

    Device m_device;
    std::function<qint64()> m_now;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watcher;
    bool m_started = false;
    bool m_open = false;
    bool m_ending = false;
    int m_opens = 0;
    qint64 m_lastActivity = 0;
};
