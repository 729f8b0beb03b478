#pragma once

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <functional>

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
