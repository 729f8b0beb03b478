/*
 * Answers the function command. It separates the two switches from the four positional arguments,
 * checks each positional value against its range, and prints as JSON the question that
 * MakeFunctionQuestion builds from them. Switches may appear anywhere among the arguments.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/FunctionQuestion.h"
#include "exercises/functions/FunctionTables.h"
#include "tool/FunctionJson.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QStringList>

namespace {

// A whole number in low..high, or nothing.
std::optional<int> numberIn(const QString& text, int low, int high)
{
    // E.g. "8" with range 1..7, or "x", which toInt cannot read, both give nothing.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

// function SCALE_TYPE TONIC FAMILY DEGREE [--limit-key] [--identification] -> the question as
// the harmonic-function exercises ask it
ToolResult RunFunctionCommand(const QStringList& args)
{
    const QString usage = QStringLiteral(
        "usage: function SCALE_TYPE TONIC FAMILY DEGREE [--limit-key] [--identification]");
    FunctionQuestionOptions options;
    QStringList positional;
    for (const QString& arg : args) {
        // Switches are matched before the "--" test, so any other argument starting with "--" is
        // refused rather than taken as positional.
        if (arg == QLatin1String("--limit-key"))
            options.limitKey = true;
        else if (arg == QLatin1String("--identification"))
            options.identification = true;
        else if (arg.startsWith(QLatin1String("--")))
            return ToolUsageError(QStringLiteral("unknown option: ") + arg);
        else
            positional.append(arg);
    }
    if (positional.size() != 4)
        return ToolUsageError(usage);
    // The scale type runs from FunctionScales::Major to FunctionScales::MelodicMinor.
    const std::optional<int> scaleType =
        numberIn(positional[0], FunctionScales::Major, FunctionScales::MelodicMinor);
    if (!scaleType)
        return ToolUsageError(QStringLiteral("scale type must be 1..4: ") + positional[0]);
    const std::optional<CNote> tonic = ParseNoteArg(positional[1]);
    if (!tonic)
        return ToolUsageError(QStringLiteral("not a note: ") + positional[1]);
    // Families are numbered from 0 up to HarmonicFamilies::Count - 1.
    const std::optional<int> family = numberIn(positional[2], 0, HarmonicFamilies::Count - 1);
    if (!family)
        return ToolUsageError(QStringLiteral("family must be 0..5: ") + positional[2]);
    const std::optional<int> degree = numberIn(positional[3], 1, 7);
    if (!degree)
        return ToolUsageError(QStringLiteral("degree must be 1..7: ") + positional[3]);
    return ToolOk(FunctionQuestionJson(
        MakeFunctionQuestion(*scaleType, *tonic, *family, *degree, options)));
}
