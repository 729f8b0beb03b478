#pragma once

#include "base/testing/CManualTimeSource.h"

#include <functional>
#include <memory>

// Timers of a manual clock that fire late, as a busy desktop's do: each start adds the
// lateness the test chooses for that start (0-based count of starts of all timers).
class LateTimeSource : public CTimeSource {
public:
    LateTimeSource(CManualTimeSource& clock, std::function<int(int start)> lateness)
        : m_clock(clock), m_lateness(std::move(lateness))
    {
    }

    qint64 elapsedMs() const override { return m_clock.elapsedMs(); }
    QDateTime now() const override { return m_clock.now(); }
    std::unique_ptr<CTimer> createTimer() override
    {
        return std::make_unique<LateTimer>(*this, m_clock.createTimer());
    }

private:
    class LateTimer : public CTimer {
    public:
        LateTimer(LateTimeSource& source, std::unique_ptr<CTimer> inner)
            : m_source(source), m_inner(std::move(inner))
        {
            m_inner->onTimeout = [this] {
                if (onTimeout)
                    onTimeout();
            };
        }
        void start(int intervalMs) override
        {
            m_interval = intervalMs;
            m_inner->start(intervalMs + m_source.m_lateness(m_source.m_starts++));
        }
        void stop() override { m_inner->stop(); }
        bool isActive() const override { return m_inner->isActive(); }
        void setSingleShot(bool singleShot) override { m_inner->setSingleShot(singleShot); }
        int interval() const override { return m_interval; }

    private:
        LateTimeSource& m_source;
        std::unique_ptr<CTimer> m_inner;
        int m_interval = 0;
    };

    CManualTimeSource& m_clock;
    std::function<int(int)> m_lateness;
    int m_starts = 0;
};
