/*
 * Resolves help topics to page files. The language folder is found by probing each search root for
 * its contents page, the result is cached, and topic paths are mapped inside that folder.
 * SetHelpSearchRoots clears the cache and SetHelpFile refreshes it, so a change of roots or
 * language takes effect only through those two calls.
 */
#include "app/help/HelpFiles.h"

#include "text/TextTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

const QString kContentsPage = QStringLiteral("index.htm");

QStringList g_rootsOverride;
// The cached folder. An empty result is cached too, so a failed search is not repeated until
// SetHelpFile or SetHelpSearchRoots runs.
std::optional<QString> g_helpFile;

QStringList defaultRoots()
{
    // Beside the executable (build tree, portable copy), then the prefix it was installed under.
    const QString exe = QCoreApplication::applicationDirPath();
    return {exe + QStringLiteral("/help"),
            QDir::cleanPath(exe + QStringLiteral("/../share/aurilo/help")),
            QStringLiteral(AURILO_HELP_SHARE_DIR)};
}

QString findHelpFolder(const QString& name)
{
    for (const QString& root : HelpSearchRoots()) {
        const QString folder = QDir(root).filePath(name);
        if (QFileInfo::exists(QDir(folder).filePath(kContentsPage)))
            return QDir::cleanPath(folder);
    }
    return QString();
}

bool isFileInside(const QString& path, const QString& folder)
{
    // The trailing slash keeps a sibling folder such as "aureng2" from matching "aureng".
    return path.startsWith(folder + QLatin1Char('/')) && QFileInfo(path).isFile();
}

} // namespace

QStringList HelpSearchRoots()
{
    return g_rootsOverride.isEmpty() ? defaultRoots() : g_rootsOverride;
}

void SetHelpSearchRoots(const QStringList& roots)
{
    g_rootsOverride = roots;
    g_helpFile.reset();
}

QString HelpFileName(int lang)
{
    return lang == Lang::English ? QStringLiteral("aureng") : QStringLiteral("auresp");
}

void SetHelpFile()
{
    g_helpFile = findHelpFolder(HelpFileName(CurrentLang()));
}

QString HelpFile()
{
    if (!g_helpFile)
        SetHelpFile();
    return *g_helpFile;
}

QString HelpContentsPage()
{
    const QString folder = HelpFile();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(kContentsPage);
}

QString HelpPage(const QString& topic)
{
    const QString folder = HelpFile();
    if (folder.isEmpty())
        return QString();
    // Topic paths are written with backslashes, as inside a compiled help file.
    QString relative = topic;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes are stripped so filePath joins the topic under the folder instead of taking
    // it as an absolute path. For example, "\015\015.htm" becomes "015/015.htm".
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    if (relative.isEmpty())
        return HelpContentsPage();
    // cleanPath folds any "..", so "\..\auresp\015\015.htm" resolves outside the folder, fails the
    // check and gives the contents page instead.
    const QString page = QDir::cleanPath(QDir(folder).filePath(relative));
    return isFileInside(page, folder) ? page : HelpContentsPage();
}
