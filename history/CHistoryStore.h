#pragma once

#include "history/HistoryRecord.h"

#include <QList>
#include <QString>

// A user's practice history in one SQLite file: a table of scores and a table of the items
// each exercise asked. A file that cannot be opened, is locked, is corrupt or was made by a
// newer program leaves the store unavailable and is never written. Use one store from one
// thread: its connection belongs to the thread that opened it.
class CHistoryStore {
public:
    // The schema this program writes; older files are migrated step by step when opened.
    static constexpr int kSchemaVersion = 2;
    static constexpr int kDefaultBusyTimeoutMs = 2000;

    explicit CHistoryStore(QString file, int busyTimeoutMs = kDefaultBusyTimeoutMs);
    ~CHistoryStore();
    CHistoryStore(const CHistoryStore&) = delete;
    CHistoryStore& operator=(const CHistoryStore&) = delete;

    // Opens, checks and migrates the file (creating it when missing); false leaves the store
    // unavailable with the reason in ErrorText. Later calls answer from the first.
    bool Open();
    bool Available() const { return m_open; }
    const QString& File() const { return m_file; }
    // Why the store is unavailable or the last append failed; empty when nothing failed.
    const QString& ErrorText() const { return m_error; }

    // One transaction: the score and its items are kept together or not at all.
    bool Append(const HistoryScore& score, const QList<ItemReport>& items);

    // Oldest first; testType 0 means every type.
    QList<HistoryScore> Scores(qint32 testType = 0) const;
    // The exercise types present, in number order.
    QList<qint32> TestTypes() const;
    // Items with a miss or a tell, weakest first (share of weak answers, then their count).
    QList<ItemTally> WeakestItems(qint32 testType = 0, int limit = 10) const;

private:
    bool check();
    bool migrate(int fromVersion);
    bool fail(const QString& what, const QString& why);

    QString m_file;
    QString m_connection;
    int m_busyTimeoutMs;
    bool m_tried = false;
    bool m_open = false;
    QString m_error;
};
