#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

// The player's messages with the times they are due, sent by a thread of their own so that
// a busy window thread does not make notes late. Anyone may also flush what is due; either
// way each message goes out once, in order, and a step's messages go out together.
class CSendSchedule {
public:
    struct Timed {
        qint64 dueMs = 0;
        // The sequence step (1-based) the message belongs to.
        int step = 0;
        quint32 message = 0;
    };
    using Sender = std::function<void(quint32 message)>;
    // Lateness beyond this is a stalled program, not a late thread: the rest keeps its spacing
    // from the late message instead of rushing out at once.
    static constexpr qint64 kResyncMs = 250;

    // now gives monotonic milliseconds (the time source's); threaded starts the sending thread,
    // otherwise only flushDue sends.
    CSendSchedule(std::function<qint64()> now, bool threaded);
    ~CSendSchedule();
    CSendSchedule(const CSendSchedule&) = delete;
    CSendSchedule& operator=(const CSendSchedule&) = delete;

    // Replaces what is waiting (what is already due goes out first, through the old sender).
    // messages are in due order.
    void post(std::vector<Timed> messages, Sender send, int sentThrough);
    // Sends everything due by now.
    void flushDue();
    // Sends what is due when step has not gone yet; does not touch the lock otherwise, so the
    // window thread never holds up the sending thread at a step's due time.
    void flushThrough(int step);
    // Sends what is due, drops the rest; returns the last step whose messages have all gone.
    int cancel();
    // Messages still waiting.
    int waiting() const;
    // The last step whose messages have all gone.
    int sentThrough() const;

private:
    // A mutex that lends its waiter's priority to its holder: the window thread, holding it
    // when the sending thread wakes, must not keep it waiting behind every other process.
    class InheritingMutex {
    public:
        InheritingMutex();
        ~InheritingMutex();
        InheritingMutex(const InheritingMutex&) = delete;
        InheritingMutex& operator=(const InheritingMutex&) = delete;
        void lock() { pthread_mutex_lock(&m_mutex); }
        void unlock() { pthread_mutex_unlock(&m_mutex); }
        bool try_lock() { return pthread_mutex_trylock(&m_mutex) == 0; }

    private:
        pthread_mutex_t m_mutex;
    };

    void run();
    void sendDueLocked(qint64 now);

    std::function<qint64()> m_now;
    mutable InheritingMutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Timed> m_queue;
    Sender m_send;
    std::atomic<int> m_sentThrough{0};
    bool m_ending = false;
    std::thread m_thread;
};
