#pragma once

#include "base/CTimeSource.h"

#include <QElapsedTimer>

// The production clock: QElapsedTimer for intervals and precise Qt timers.
class CRealTimeSource : public CTimeSource {
public:
    CRealTimeSource();
    qint64 elapsedMs() const override;
    QDateTime now() const override;
    std::unique_ptr<CTimer> createTimer() override;

private:
    QElapsedTimer m_elapsed;
};
