#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

// Where a step of a handler runs: its subsystem, the window or module, and the operation.
struct StepPlace {
    const QLoggingCategory& category;
    const char* window;
    const char* operation;
};

// Receives failures that no caller expected (anything but a CError), for the error report.
using UnexpectedStepReport = std::function<void(const StepPlace& place, const QString& what)>;
// Installs the report; none (the default, and in tests) only logs.
void SetUnexpectedStepReport(UnexpectedStepReport report);

// Logs the failure of a step and hands an unexpected one to the installed report.
void StepFailed(const StepPlace& place, std::exception_ptr error);

// Runs one step of a handler on its own: a failing step is logged (and reported when nobody
// expected it) and the handler goes on with its next step. True when the step succeeded.
template <class F> bool RunStep(const StepPlace& place, F&& step)
{
    try {
        step();
        return true;
    } catch (...) {
        StepFailed(place, std::current_exception());
        return false;
    }
}

// The steps of one window or module, each run through RunStep under the window's name.
class CStepRunner {
public:
    CStepRunner(const QLoggingCategory& (*category)(), const char* window)
        : m_category(category), m_window(window)
    {
    }
    template <class F> bool operator()(const char* operation, F&& step) const
    {
        return RunStep({m_category(), m_window, operation}, std::forward<F>(step));
    }
    // A step too small to name: the log says which window it ran in.
    template <class F> bool operator()(F&& step) const
    {
        return (*this)("step", std::forward<F>(step));
    }

private:
    const QLoggingCategory& (*m_category)();
    const char* m_window;
};
