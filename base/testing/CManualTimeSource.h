#pragma once

#include "base/CTimeSource.h"

#include <vector>

class CManualTimer;

// A clock for tests: time stands still until advance() moves it, firing due timers in order.
class CManualTimeSource : public CTimeSource {
public:
    explicit CManualTimeSource(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(10, 0)));
    ~CManualTimeSource() override;

    qint64 elapsedMs() const override { return m_now; }
    QDateTime now() const override { return m_start.addMSecs(m_now); }
    std::unique_ptr<CTimer> createTimer() override;

    // Moves time forward by ms, firing every timer that falls due on the way.
    void advance(qint64 ms);
    int activeTimers() const;

private:
    friend class CManualTimer;
    void detach(CManualTimer* timer);
    CManualTimer* nextDue(qint64 until) const;

    QDateTime m_start;
    qint64 m_now = 0;
    std::vector<CManualTimer*> m_timers;
};
