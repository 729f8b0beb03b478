#pragma once

#include "base/CTimer.h"

#include <QDateTime>
#include <memory>

// Everything that waits or reads the clock goes through here, so tests can drive time by hand.
class CTimeSource {
public:
    virtual ~CTimeSource() = default;

    // Monotonic milliseconds since the source was created.
    virtual qint64 elapsedMs() const = 0;
    // Wall-clock date and time (start times of exercises, seeds).
    virtual QDateTime now() const = 0;
    virtual std::unique_ptr<CTimer> createTimer() = 0;

    // The source in force; the real clock unless a test installed another.
    static CTimeSource& current();
    // Installs a source (not owned); nullptr goes back to the real clock.
    static void install(CTimeSource* source);
};
