/*
 * Decides where the program's read-only data and its writable files live. Data folders are the
 * executable's folder, the share folder beside its bin, and the compile-time install data folder,
 * kept only if they exist and with duplicates dropped. A folder counts as program data when it has
 * a help folder or a .slb file. Writable files go to the executable's folder when it is writable
 * and not an installed bin folder, and otherwise to the per-user application data folder. Test
 * overrides, kept in function-local statics, are checked first, and profile and history paths are
 * built from the options file's folder.
 */
#include "store/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef AURILO_INSTALL_DATADIR
// Used as the last data folder when the build does not define one.
#define AURILO_INSTALL_DATADIR "/usr/local/share/aurilo"
#endif

namespace {

// An empty string means no override. A function-local static is set up on first use, whatever the
// order of other static initialisation.
QString& programOverride() {
    static QString folder;
    return folder;
}

QString& writableOverride() {
    static QString folder;
    return folder;
}

// A relative folder is resolved against the current directory and "." / ".." parts are collapsed,
// so "bin/../share" becomes an absolute ".../share".
QString clean(const QString& folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// A data folder is recognised by the read-only data the program ships.
bool holdsProgramData(const QString& folder) {
    const QDir dir(folder);
    return dir.exists(QStringLiteral("help")) ||
           !dir.entryList({QStringLiteral("*.slb")}, QDir::Files).isEmpty();
}

// An installed copy runs from PREFIX/bin with its data in PREFIX/share/aurilo.
bool isInstalledExecutableFolder(const QString& folder) {
    // PREFIX/bin holds no data itself, while PREFIX/bin/../share/aurilo does.
    return !holdsProgramData(folder) &&
           holdsProgramData(QDir(folder).filePath(QStringLiteral("../share/aurilo")));
}

// A user name that names another folder would put the profile outside the options folder.
QString profileBaseName(QString userName) {
    // "a/b" becomes "a_b". "." becomes "_" and ".." becomes "__".
    userName.replace(u'/', u'_').replace(u'\\', u'_');
    if (userName == QStringLiteral(".") || userName == QStringLiteral(".."))
        userName.replace(u'.', u'_');
    return userName;
}

} // namespace

QString AppPaths::executableFolder() {
    // Without an application object the application's folder is not known, so the current
    // directory is used instead.
    if (QCoreApplication::instance() == nullptr)
        return clean(QDir::currentPath());
    return clean(QCoreApplication::applicationDirPath());
}

QStringList AppPaths::DataFolders() {
    const QString exe = executableFolder();
    QStringList folders;
    for (const QString& candidate :
         {exe, exe + QStringLiteral("/../share/aurilo"), QStringLiteral(AURILO_INSTALL_DATADIR)}) {
        const QString folder = clean(candidate);
        // Duplicates arise when the executable's ../share folder is the install data folder
        // itself.
        if (QFileInfo(folder).isDir() && !folders.contains(folder))
            folders.append(folder);
    }
    return folders;
}

QString AppPaths::ProgramFolder() {
    if (!programOverride().isEmpty())
        return programOverride();
    for (const QString& folder : DataFolders()) {
        if (holdsProgramData(folder))
            return folder;
    }
    return executableFolder();
}

QString AppPaths::FindDataFile(const QString& relativeName) {
    QStringList folders = DataFolders();
    // An override replaces the whole search list, so only that folder is searched.
    if (!programOverride().isEmpty())
        folders = {programOverride()};
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(relativeName);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString AppPaths::WritableFolder() {
    if (!writableOverride().isEmpty())
        return writableOverride();
    const QString folder = WritableFolderFor(
        executableFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The folder is created on each call, so callers can write files into it directly.
    QDir().mkpath(folder);
    return folder;
}

QString AppPaths::WritableFolderFor(const QString& executableFolder, const QString& userFolder) {
    const QString exe = clean(executableFolder);
    if (QFileInfo(exe).isWritable() && !isInstalledExecutableFolder(exe))
        return exe;
    return clean(userFolder);
}

QString AppPaths::SysFile() {
    return QDir(WritableFolder()).filePath(kSysFileName);
}

QString AppPaths::DefaultOptionsFile() {
    return QDir(WritableFolder()).filePath(kOptionsFileName);
}

QString AppPaths::DevPrgNamesFile() {
    return QDir(WritableFolder()).filePath(kDevPrgNamesFileName);
}

QString AppPaths::ProfileFile(const QString& userName, const QString& optionsFile) {
    // `FolderOf` keeps the trailing separator, so the base name is appended directly. An options
    // path with no separator falls back to the writable folder plus "/".
    QString folder = FolderOf(optionsFile);
    if (folder.isEmpty())
        folder = WritableFolder() + u'/';
    return folder + profileBaseName(userName) + QLatin1String(kProfileSuffix);
}

QString AppPaths::ProfileFile(const QString& userName) {
    return ProfileFile(userName, DefaultOptionsFile());
}

QString AppPaths::HistoryFile(const QString& userName, const QString& optionsFile) {
    QString file = ProfileFile(userName, optionsFile);
    // Strips ".u" from the profile path, so ".../ana.u" becomes ".../ana.history.sqlite".
    file.chop(qsizetype(qstrlen(kProfileSuffix)));
    return file + QLatin1String(kHistorySuffix);
}

QString AppPaths::HistoryFile(const QString& userName) {
    return HistoryFile(userName, DefaultOptionsFile());
}

QString AppPaths::FolderOf(const QString& path) {
    // Either separator counts: for "a/b\c.p" the last one is the backslash, giving "a/b\".
    const qsizetype last = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return last < 0 ? QString() : path.left(last + 1);
}

void AppPaths::setProgramFolder(const QString& folder) {
    programOverride() = folder.isEmpty() ? QString() : clean(folder);
}

void AppPaths::setWritableFolder(const QString& folder) {
    writableOverride() = folder.isEmpty() ? QString() : clean(folder);
}
