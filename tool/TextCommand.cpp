/*
 * Looks up one text by numeric ID in English or Spanish and prints it as a JSON object with the ID
 * and the escaped text.
 */
#include "text/TextTable.h"
#include "tool/JsonOut.h"
#include "tool/ToolRunner.h"

// text ID [en|es] -> {"id":ID,"text":"..."}
ToolResult RunTextCommand(const QStringList& args)
{
    if (args.isEmpty() || args.size() > 2)
        return ToolUsageError(QStringLiteral("usage: text ID [en|es]"));
    bool ok = false;
    const int id = args[0].toInt(&ok);
    if (!ok)
        return ToolUsageError(QStringLiteral("not a number: ") + args[0]);
    int lang = Lang::English;
    if (args.size() == 2) {
        if (args[1] == QLatin1String("es"))
            lang = Lang::Spanish;
        else if (args[1] != QLatin1String("en"))
            return ToolUsageError(QStringLiteral("language must be en or es: ") + args[1]);
    }
    // The chosen language is set before LoadText and is left in place afterward. The ID is passed
    // on without a range check.
    SetLangSource([lang] { return lang; });
    const QString text = LoadText(id);
    return ToolOk(QStringLiteral("{\"id\":%1,\"text\":%2}").arg(id).arg(JsonString(text)));
}
