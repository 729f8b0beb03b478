/*
 * Keeps the synthesizer output open only while wanted and recently used, all under one mutex.
 * m_started records that output is wanted, and m_open records that the device is actually open.
 * activity resets the idle clock and reopens a resting device. poll closes it once kIdleMs have
 * passed with no activity and no sounding voice. watcherLoop runs poll on its own thread and
 * sleeps on m_wake until start or activity opens the device again.
 */
#include "midi/backends/CSynthAudio.h"

#include <algorithm>
#include <chrono>

CSynthAudio::CSynthAudio(Device device, std::function<qint64()> now)
    : m_device(std::move(device)), m_now(std::move(now))
{
}

CSynthAudio::~CSynthAudio()
{
    {
        std::lock_guard lock(m_mutex);
        // m_ending is set under the lock so the watcher sees it in either of its waits; the
        // watcher is joined before stop so it cannot poll during the close.
        m_ending = true;
    }
    m_wake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
    stop();
}

bool CSynthAudio::start()
{
    std::lock_guard lock(m_mutex);
    if (m_started)
        return true;
    if (!m_open && !m_device.open())
        return false;
    if (!m_open)
        ++m_opens;
    m_open = true;
    m_started = true;
    m_lastActivity = m_now();
    // Wakes a watcher that is waiting for the output to be started and open.
    m_wake.notify_all();
    return true;
}

void CSynthAudio::stop()
{
    std::lock_guard lock(m_mutex);
    m_started = false;
    closeLocked();
}

bool CSynthAudio::started() const
{
    std::lock_guard lock(m_mutex);
    return m_started;
}

bool CSynthAudio::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

int CSynthAudio::opens() const
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

void CSynthAudio::activity()
{
    std::lock_guard lock(m_mutex);
    m_lastActivity = m_now();
    if (!m_started || m_open)
        return;
    // A failed reopen leaves the output resting; the next message tries again.
    if (!m_device.open())
        return;
    m_open = true;
    ++m_opens;
    m_wake.notify_all();
}

qint64 CSynthAudio::poll()
{
    qint64 since = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_started || !m_open)
            return -1;
        // Example: last activity at 10000 and now 11200 gives since 1200, so the next look is in
        // 1800 ms.
        since = m_now() - m_lastActivity;
        if (since < kIdleMs)
            return kIdleMs - since;
    }
    // Counted without our lock: the synthesizer may be busy loading samples for a while.
    const int voices = m_device.voices ? m_device.voices() : 0;
    // Checked again, because activity or stop may have run while the voices were counted.
    std::lock_guard lock(m_mutex);
    if (!m_started || !m_open)
        return -1;
    since = m_now() - m_lastActivity;
    if (since < kIdleMs)
        return kIdleMs - since;
    // Past the idle time but voices are still sounding, as in a release tail, so the output stays
    // open and they are counted again in 500 ms.
    if (voices > 0)
        return kRecountMs;
    closeLocked();
    return -1;
}

void CSynthAudio::watch()
{
    std::lock_guard lock(m_mutex);
    if (!m_watcher.joinable())
        m_watcher = std::thread([this] { watcherLoop(); });
}

void CSynthAudio::watcherLoop()
{
    for (;;) {
        const qint64 wait = poll();
        std::unique_lock lock(m_mutex);
        if (m_ending)
            return;
        if (wait < 0)
            m_wake.wait(lock, [this] { return m_ending || (m_started && m_open); });
        else
            m_wake.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(wait, 1)),
                            [this] { return m_ending; });
        if (m_ending)
            return;
    }
}

void CSynthAudio::closeLocked()
{
    // Must be called with m_mutex held; a second call does nothing.
    if (!m_open)
        return;
    m_device.close();
    m_open = false;
}
