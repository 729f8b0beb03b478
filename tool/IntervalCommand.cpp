/*
 * Builds an interval from a parsed starting note, a numeric interval ID and a direction, and
 * reports it as JSON through IntervalJson. The arguments are checked in order, and the first bad
 * one gives a usage error.
 */
#include "theory/CInterval.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <memory>

// interval NOTE ID DIRECTION -> the interval built upward (1) or downward (-1) from NOTE
ToolResult RunIntervalCommand(const QStringList& args)
{
    if (args.size() != 3)
        return ToolUsageError(QStringLiteral("usage: interval NOTE ID DIRECTION"));
    const std::optional<CNote> note1 = ParseNoteArg(args[0]);
    if (!note1)
        return ToolUsageError(QStringLiteral("not a note: ") + args[0]);
    bool ok = false;
    const int id = args[1].toInt(&ok);
    if (!ok)
        return ToolUsageError(QStringLiteral("not a number: ") + args[1]);
    const int direction = args[2].toInt(&ok);
    if (!ok || (direction != 1 && direction != -1))
        return ToolUsageError(QStringLiteral("direction must be 1 or -1: ") + args[2]);

    // The second note starts default-constructed, and the JSON reports both notes as Value leaves
    // them.
    CInterval interval(std::make_shared<CNote>(*note1), std::make_shared<CNote>());
    interval.Value(id, direction);
    return ToolOk(IntervalJson(interval));
}
