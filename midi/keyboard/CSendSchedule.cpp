#include "midi/keyboard/CSendSchedule.h"

#include <chrono>

#include <pthread.h>
#include <sched.h>

namespace {
// Below the audio threads of JACK and FluidSynth, above everything that is not real-time.
constexpr int kRealTimePriority = 40;

// A note is late by however long a busy machine keeps the thread waiting for a processor:
// with the right to real-time scheduling it waits for none. Without it, the thread stays as
// it is.
void preferOnTime()
{
    sched_param param{};
    param.sched_priority = kRealTimePriority;
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}
} // namespace

CSendSchedule::InheritingMutex::InheritingMutex()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_setprotocol(&attributes, PTHREAD_PRIO_INHERIT);
    pthread_mutex_init(&m_mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

CSendSchedule::InheritingMutex::~InheritingMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

CSendSchedule::CSendSchedule(std::function<qint64()> now, bool threaded) : m_now(std::move(now))
{
    if (threaded)
        m_thread = std::thread([this] { run(); });
}

CSendSchedule::~CSendSchedule()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CSendSchedule::post(std::vector<Timed> messages, Sender send, int sentThrough)
{
    std::lock_guard lock(m_mutex);
    sendDueLocked(m_now());
    m_queue.assign(messages.begin(), messages.end());
    m_send = std::move(send);
    m_sentThrough = sentThrough;
    m_wake.notify_all();
}

void CSendSchedule::flushDue()
{
    std::lock_guard lock(m_mutex);
    sendDueLocked(m_now());
}

void CSendSchedule::flushThrough(int step)
{
    if (m_sentThrough.load() >= step)
        return;
    flushDue();
}

int CSendSchedule::cancel()
{
    std::lock_guard lock(m_mutex);
    sendDueLocked(m_now());
    m_queue.clear();
    m_send = nullptr;
    return m_sentThrough;
}

int CSendSchedule::waiting() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_queue.size());
}

int CSendSchedule::sentThrough() const
{
    return m_sentThrough.load();
}

void CSendSchedule::sendDueLocked(qint64 now)
{
    if (!m_queue.empty() && now - m_queue.front().dueMs > kResyncMs) {
        const qint64 shift = now - m_queue.front().dueMs;
        for (Timed& timed : m_queue)
            timed.dueMs += shift;
    }
    while (!m_queue.empty() && m_queue.front().dueMs <= now) {
        // A step goes out whole, so a stop between two of its messages cannot split a chord.
        const int step = m_queue.front().step;
        while (!m_queue.empty() && m_queue.front().step == step) {
            if (m_send)
                m_send(m_queue.front().message);
            m_queue.pop_front();
        }
        m_sentThrough = step;
    }
}

void CSendSchedule::run()
{
    preferOnTime();
    std::unique_lock lock(m_mutex);
    while (!m_ending) {
        if (m_queue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const qint64 wait = m_queue.front().dueMs - m_now();
        if (wait > 0) {
            // The clock counts whole milliseconds: the wake-up may come a fraction early and
            // simply waits again.
            m_wake.wait_for(lock, std::chrono::milliseconds(wait));
            continue;
        }
        sendDueLocked(m_now());
    }
}
