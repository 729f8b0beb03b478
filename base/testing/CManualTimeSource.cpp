/*
 * Drives test timers by hand. Each timer made by createTimer keeps a pointer to this source and is
 * listed in m_timers until it is destroyed. Whichever of the two dies first cuts the link, so the
 * other never touches it. Due times are absolute milliseconds on the source's clock. advance takes
 * the earliest active timer due within the target, moves time to it, reschedules or deactivates
 * it, and only then calls onTimeout, so a callback sees its own firing time and can restart the
 * timer.
 */
#include "base/testing/CManualTimeSource.h"

#include <algorithm>

class CManualTimer : public CTimer {
public:
    explicit CManualTimer(CManualTimeSource* source) : m_source(source) {}
    ~CManualTimer() override
    {
        if (m_source)
            m_source->detach(this);
    }
    void start(int intervalMs) override
    {
        m_interval = std::max(0, intervalMs);
        // The due time is absolute: a 250 ms start at m_now 300 falls due at 550, and a timer
        // whose source is gone counts from 0.
        m_due = (m_source ? m_source->m_now : 0) + m_interval;
        m_active = true;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    int interval() const override { return m_interval; }

    CManualTimeSource* m_source;
    qint64 m_due = 0;
    int m_interval = 0;
    bool m_active = false;
    bool m_singleShot = false;
};

CManualTimeSource::CManualTimeSource(QDateTime start) : m_start(std::move(start)) {}

CManualTimeSource::~CManualTimeSource()
{
    for (CManualTimer* t : m_timers)
        t->m_source = nullptr;
}

std::unique_ptr<CTimer> CManualTimeSource::createTimer()
{
    auto timer = std::make_unique<CManualTimer>(this);
    m_timers.push_back(timer.get());
    return timer;
}

void CManualTimeSource::detach(CManualTimer* timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

CManualTimer* CManualTimeSource::nextDue(qint64 until) const
{
    CManualTimer* best = nullptr;
    for (CManualTimer* t : m_timers)
        if (t->m_active && t->m_due <= until && (!best || t->m_due < best->m_due))
            best = t;
    return best;
}

void CManualTimeSource::advance(qint64 ms)
{
    const qint64 until = m_now + std::max<qint64>(0, ms);
    // A zero-interval repeating timer would fire forever at one instant; cap the firings.
    int guard = 100000;
    while (CManualTimer* t = nextDue(until)) {
        if (--guard == 0)
            break;
        m_now = std::max(m_now, t->m_due);
        if (t->m_singleShot)
            t->m_active = false;
        else
            t->m_due = m_now + std::max(1, t->m_interval);
        if (t->onTimeout)
            t->onTimeout();
    }
    // Time always ends at the target, even when nothing fell due or the guard cut the loop short.
    m_now = until;
}

int CManualTimeSource::activeTimers() const
{
    return int(std::count_if(m_timers.begin(), m_timers.end(),
                             [](const CManualTimer* t) { return t->m_active; }));
}
