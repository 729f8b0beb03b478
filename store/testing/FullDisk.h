#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

// A folder where writing runs out of room, for tests of saves that must fail safely.
// Two ways to get there: a small tmpfs mounted on a temporary folder, filled up (only where
// this process may mount, as root); or a limit on the size of the files this process writes
// (RLIMIT_FSIZE), which fails the write that crosses it inside the system call, as a full
// disk does. Files written before fill() keep their bytes.
class FullDisk {
public:
    enum class Kind { Tmpfs, SizeLimit };

    explicit FullDisk(Kind kind);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The kinds this process can set up, the size limit always among them.
    static QList<Kind> AvailableKinds();
    static const char* Name(Kind kind);

    // False when the tmpfs could not be mounted.
    bool isValid() const { return m_valid; }
    QString filePath(const QString& name) const;

    // From now on a new file can take at most `room` bytes; a tmpfs rounds it down to pages.
    void fill(qint64 room);
    // Lifts the limit (the tmpfs stays full); done by the destructor too.
    void release();
    // What the system says when a write fails here.
    QString reason() const;

private:
    bool mountTmpfs();
    void fillTmpfs(qint64 room);

    Kind m_kind;
    QTemporaryDir m_dir;
    bool m_valid = false;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_oldLimit{};
    void (*m_oldHandler)(int) = nullptr;
};
