#include "base/RunStep.h"

#include "base/CError.h"

#include <utility>

namespace {

UnexpectedStepReport& report()
{
    static UnexpectedStepReport instance;
    return instance;
}

} // namespace

void SetUnexpectedStepReport(UnexpectedStepReport report_)
{
    report() = std::move(report_);
}

void StepFailed(const StepPlace& place, std::exception_ptr error)
{
    QString what;
    bool expected = false;
    try {
        std::rethrow_exception(error);
    } catch (const CError& e) {
        // Files and devices fail in ways the program knows and carries on from.
        expected = true;
        // One arg() call: a description holding "%1" must not be taken for a placeholder.
        what = QStringLiteral("%1 (%2) %3 %4")
                   .arg(e.description(), QString::number(e.number()), e.source(), e.detail());
    } catch (const std::exception& e) {
        what = QString::fromLocal8Bit(e.what());
    } catch (...) {
        what = QStringLiteral("unknown exception");
    }
    if (expected) {
        qCWarning(place.category).noquote()
            << place.window << place.operation << "failed:" << what.trimmed();
        return;
    }
    qCCritical(place.category).noquote()
        << place.window << place.operation << "failed unexpectedly:" << what;
    if (report())
        report()(place, what);
}
