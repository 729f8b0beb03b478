#pragma once

#include <functional>

// A timer obtained from the current time source; fires onTimeout on the UI thread.
class CTimer {
public:
    virtual ~CTimer() = default;
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setSingleShot(bool singleShot) = 0;
    virtual int interval() const = 0;

    std::function<void()> onTimeout;
};
