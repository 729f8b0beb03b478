#pragma once

#include <QString>
#include <QStringList>

// The one place that decides where the program's files live.
// Read-only data (help, progression libraries): next to the executable, then the install
// prefix's share/aurilo. Writable files (system file, options, profiles, instrument names):
// the executable's folder when it is writable and not an installed prefix's bin (a portable
// copy, the build tree), else the per-user data folder. Folders are returned without a
// trailing separator.
class AppPaths {
public:
    static constexpr const char* kSysFileName = "auriloev.s";
    static constexpr const char* kOptionsFileName = "auriloev.p";
    static constexpr const char* kDevPrgNamesFileName = "aurilo.dpn";
    static constexpr const char* kProfileSuffix = ".u";
    static constexpr const char* kHistorySuffix = ".history.sqlite";

    static QString ProgramFolder();
    static QString WritableFolder();
    // The writable folder for an executable in executableFolder; userFolder when it is installed.
    static QString WritableFolderFor(const QString& executableFolder, const QString& userFolder);
    // Existing read-only data folders in search order.
    static QStringList DataFolders();
    // The first data folder holding relativeName, as a full path; empty when none does.
    static QString FindDataFile(const QString& relativeName);

    static QString SysFile();
    static QString DefaultOptionsFile();
    static QString DevPrgNamesFile();
    // The user's profile in the options file's folder (the writable folder when it names none).
    static QString ProfileFile(const QString& userName, const QString& optionsFile);
    static QString ProfileFile(const QString& userName);
    // The user's practice history, beside the profile and named the same way.
    static QString HistoryFile(const QString& userName, const QString& optionsFile);
    static QString HistoryFile(const QString& userName);

    // The path up to and including its last separator ("/" or "\"); empty when it has none.
    static QString FolderOf(const QString& path);

    // Tests point the folders at temporary ones; an empty text restores the resolution.
    static void setProgramFolder(const QString& folder);
    static void setWritableFolder(const QString& folder);

private:
    static QString executableFolder();
};
