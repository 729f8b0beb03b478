#include "text/StepErrorReport.h"

#include "base/CError.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "text/MainWindowRef.h"
#include "text/TextIds.h"
#include "text/frmError.h"

#include <QApplication>
#include <QSet>
#include <QTimer>

namespace {

constexpr int kExerciseFailedText = TextId::ErrorPerformingRequestedExercise;

} // namespace

void InstallStepErrorReport()
{
    SetUnexpectedStepReport([](const StepPlace& place, const QString& what) {
        if (&place.category != &lcExercises())
            return;
        static QSet<QString> reported;
        const QString window = QString::fromLatin1(place.window);
        const QString operation = QString::fromLatin1(place.operation);
        if (reported.contains(window + QLatin1Char('/') + operation) ||
            !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        reported.insert(window + QLatin1Char('/') + operation);
        // The report waits for the failing handler to finish: a modal box inside it could
        // run the rest of the exercise under the box.
        const CError error(0, what, QStringLiteral("aurilo"));
        QTimer::singleShot(0, qApp, [error, window, operation] {
            ShowErr(error, kExerciseFailedText, window, operation, MainWindow());
        });
    });
}
