/*
 * Runs the history store on a low-priority worker thread. Every public call queues a job on a
 * worker object living on that thread, and the first job to run creates and opens the store.
 * Answers and failure reports are queued to a receiver object made on the constructing thread, so
 * callbacks run in that thread's event loop. The destructor resets the store with a blocking call
 * queued behind all earlier jobs, and only then stops the thread.
 */
#include "history/CHistoryService.h"

#include "history/CHistoryStore.h"

#include <QMetaObject>
#include <QObject>

CHistoryService::CHistoryService(QString file)
    : m_file(std::move(file)), m_worker(new QObject), m_receiver(new QObject)
{
    m_thread.setObjectName(QStringLiteral("history"));
    // Moving the worker makes every lambda queued on it run on m_thread.
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

CHistoryService::~CHistoryService()
{
    // The connection closes on the thread that opened it.
    QMetaObject::invokeMethod(m_worker, [this] { m_store.reset(); }, Qt::BlockingQueuedConnection);
    // Every earlier job has run by now, because the blocking reset was queued behind them.
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
    delete m_receiver;
}

void CHistoryService::setUnavailableHandler(std::function<void(const QString&)> handler)
{
    m_onUnavailable = std::move(handler);
}

void CHistoryService::post(std::function<void(CHistoryStore&)> job)
{
    QMetaObject::invokeMethod(m_worker, [this, job = std::move(job)] {
        if (!m_store) {
            // The store is created lazily on the worker, so its connection belongs to that thread.
            // If opening fails, the job still runs against the unopened store.
            m_store = std::make_unique<CHistoryStore>(m_file);
            if (!m_store->Open())
                reportFailure(m_store->ErrorText());
        }
        job(*m_store);
    });
}

// Runs on the worker thread; the handler is called on the service's own thread.
void CHistoryService::reportFailure(const QString& why)
{
    QMetaObject::invokeMethod(m_receiver, [this, why] {
        // The first report sets m_told whether or not a handler is set, so at most one report ever
        // reaches a handler.
        if (std::exchange(m_told, true) || !m_onUnavailable)
            return;
        m_onUnavailable(why);
    });
}

void CHistoryService::Check()
{
    // An empty job is enough to trigger the lazy open.
    post([](CHistoryStore&) {});
}

void CHistoryService::Append(const HistoryScore& score, const QList<ItemReport>& items)
{
    post([this, score, items](CHistoryStore& store) {
        if (store.Available() && !store.Append(score, items))
            reportFailure(store.ErrorText());
    });
}

void CHistoryService::Read(qint32 testType, std::function<void(const HistorySnapshot&)> done)
{
    post([this, testType, done = std::move(done)](CHistoryStore& store) {
        HistorySnapshot snapshot;
        snapshot.available = store.Available();
        snapshot.testTypes = store.TestTypes();
        snapshot.scores = store.Scores(testType);
        snapshot.weakest = store.WeakestItems(testType, kWeakestItems);
        // The snapshot is built on the worker and captured by value, so done runs on the
        // receiver's thread.
        QMetaObject::invokeMethod(m_receiver, [done, snapshot] { done(snapshot); });
    });
}

void CHistoryService::Wait()
{
    // Returns once an empty job, queued behind every earlier one, has run.
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}
