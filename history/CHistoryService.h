#pragma once

#include "history/HistoryRecord.h"

#include <QList>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class CHistoryStore;
class QObject;

// What a progress view needs from the history at once.
struct HistorySnapshot {
    bool available = false;
    QList<qint32> testTypes;
    QList<HistoryScore> scores;
    QList<ItemTally> weakest;
};

// A user's history store on a thread of its own: a commit waits for the disk, which the
// window thread must never do. Calls return at once; answers come back on the thread that
// made the service, through its event loop.
class CHistoryService {
public:
    static constexpr int kWeakestItems = 10;

    explicit CHistoryService(QString file);
    // Finishes the appends already asked for.
    ~CHistoryService();
    CHistoryService(const CHistoryService&) = delete;
    CHistoryService& operator=(const CHistoryService&) = delete;

    const QString& File() const { return m_file; }
    // Told once, with the reason, when the file turns out unusable or a write fails.
    void setUnavailableHandler(std::function<void(const QString& why)> handler);
    // Opens the file now, so that an unusable one is told at once rather than at the first append.
    void Check();
    void Append(const HistoryScore& score, const QList<ItemReport>& items);
    // The scores of a type (0: every type), the types present and the weakest items.
    void Read(qint32 testType, std::function<void(const HistorySnapshot&)> done);
    // Blocks until everything asked before has been done (shutdown and tests).
    void Wait();

private:
    void post(std::function<void(CHistoryStore&)> job);
    void reportFailure(const QString& why);

    QString m_file;
    QThread m_thread;
    QObject* m_worker;
    QObject* m_receiver;
    // Lives and dies on m_thread.
    std::unique_ptr<CHistoryStore> m_store;
    std::function<void(const QString&)> m_onUnavailable;
    bool m_told = false;
};
