#include "history/CHistoryStore.h"
#include "history/HistoryFormat.h"
#include "store/AppPaths.h"
#include "tool/ToolRunner.h"

#include <QFileInfo>
#include <QStringList>

namespace {

const char* const kUsage = "usage: history USER|FILE [--type N] [--csv]";

// A name is a user's; anything that looks like a path is the history file itself.
QString historyFile(const QString& userOrFile)
{
    if (userOrFile.contains(u'/') || userOrFile.endsWith(QLatin1String(AppPaths::kHistorySuffix)))
        return userOrFile;
    return AppPaths::HistoryFile(userOrFile);
}

} // namespace

// history USER [--type N] [--csv] -> the user's finished exercises, oldest first, as JSON
// lines or as CSV with a header
ToolResult RunHistoryCommand(const QStringList& args)
{
    QString user;
    qint32 type = 0;
    bool csv = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--csv")) {
            csv = true;
        } else if (args[i] == QLatin1String("--type")) {
            bool ok = false;
            type = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || type < 1 || type > 28)
                return ToolUsageError(QStringLiteral("--type must be a whole number from 1 to 28"));
        } else if (user.isEmpty() && !args[i].startsWith(QLatin1String("--"))) {
            user = args[i];
        } else {
            return ToolUsageError(QLatin1String(kUsage));
        }
    }
    if (user.isEmpty())
        return ToolUsageError(QLatin1String(kUsage));
    const QString file = historyFile(user);
    // Reading never creates a history that was not there.
    if (!QFileInfo(file).isFile())
        return ToolFailure({QStringLiteral("no history: ") + file});
    CHistoryStore store(file);
    if (!store.Open())
        return ToolFailure({file + QStringLiteral(": ") + store.ErrorText()});
    const QList<HistoryScore> scores = store.Scores(type);
    if (csv)
        return ToolResult{0, HistoryCsv(scores), QString()};
    QString out;
    for (const HistoryScore& score : scores)
        out += HistoryJsonLine(score) + u'\n';
    return ToolResult{0, out, QString()};
}
