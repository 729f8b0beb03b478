/*
 * Supplies the real clock: elapsed time from a QElapsedTimer started at construction, the
 * wall-clock time, and timers backed by precise QTimers.
 */
#include "base/CRealTimeSource.h"

#include <QTimer>

namespace {

class CQtTimer : public CTimer {
public:
    CQtTimer()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        // onTimeout may be set after construction or left empty; an empty one makes a timeout do
        // nothing.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    // Negative intervals become 0.
    void start(int intervalMs) override { m_timer.start(intervalMs < 0 ? 0 : intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

} // namespace

CRealTimeSource::CRealTimeSource()
{
    m_elapsed.start();
}

qint64 CRealTimeSource::elapsedMs() const
{
    return m_elapsed.elapsed();
}

QDateTime CRealTimeSource::now() const
{
    return QDateTime::currentDateTime();
}

std::unique_ptr<CTimer> CRealTimeSource::createTimer()
{
    // A new timer on each call, owned by the caller.
    return std::make_unique<CQtTimer>();
}
