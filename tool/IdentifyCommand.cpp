#include "theory/CInterval.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <memory>

// identify NOTE NOTE -> the interval the two notes form, in the order given
ToolResult RunIdentifyCommand(const QStringList& args)
{
    if (args.size() != 2)
        return ToolUsageError(QStringLiteral("usage: identify NOTE NOTE"));
    std::shared_ptr<CNote> notes[2];
    for (int i = 0; i < 2; ++i) {
        const std::optional<CNote> parsed = ParseNoteArg(args[i]);
        if (!parsed)
            return ToolUsageError(QStringLiteral("not a note: ") + args[i]);
        notes[i] = std::make_shared<CNote>(*parsed);
    }
    return ToolOk(IntervalJson(CInterval(notes[0], notes[1])));
}
