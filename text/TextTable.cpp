/*
 * Looks texts up by number in the compiled table after adding the current language's offset. The
 * language source, the miss hook and the program title are kept as file-scope state.
 */
#include "text/TextTable.h"

#include "text/TextTableData.h"

#include <algorithm>

namespace {

std::function<int()> g_langSource;
std::function<void(const QString&)> g_errorHook;
QString g_appTitle;

const TextEntry* find(int tableId)
{
    const TextEntry* end = kTextEntries + kTextEntryCount;
    // Binary search, valid only because entries are sorted by id; when an id appears twice, its
    // first entry is found.
    const TextEntry* it = std::lower_bound(kTextEntries, end, tableId,
                                           [](const TextEntry& e, int id) { return e.id < id; });
    return it != end && it->id == tableId ? it : nullptr;
}

} // namespace

int CurrentLang()
{
    return g_langSource ? g_langSource() : Lang::English;
}

void SetLangSource(std::function<int()> source)
{
    g_langSource = std::move(source);
}

void SetTextErrorHook(std::function<void(const QString&)> hook)
{
    g_errorHook = std::move(hook);
}

bool TextExists(int tableId)
{
    return find(tableId) != nullptr;
}

QString RawText(int tableId)
{
    const TextEntry* e = find(tableId);
    return e ? QString::fromUtf8(e->utf8) : QString();
}

QList<int> AllTextIds()
{
    QList<int> ids;
    ids.reserve(kTextEntryCount);
    for (int i = 0; i < kTextEntryCount; ++i)
        ids.append(kTextEntries[i].id);
    return ids;
}

QString LoadText(int id)
{
    // The offset is added unchecked: an unconfigured language (-1) reads id - 1, as designed.
    const TextEntry* e = find(id + CurrentLang());
    if (e)
        return QString::fromUtf8(e->utf8);
    if (g_errorHook)
        g_errorHook(QStringLiteral("Error accessing program string resources. ID: ") +
                    QString::number(id));
    return QString();
}

const QString& AppTitle()
{
    // Empty until LoadAppTitle has run.
    return g_appTitle;
}

void LoadAppTitle()
{
    g_appTitle = LoadText(kAppTitleTextId);
}
