#include "platform/os/WorkerPool.h"

#include <QRunnable>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>

struct TPoolHelpers::TShared {
    std::mutex mutex;
    std::condition_variable done;
    std::function<void()> work;
    std::size_t running = 0;
    bool closed = false;
    std::exception_ptr error;
};

namespace {

// Taken by the starting thread after it made a helper and by the helper before it reads
// anything of it: the pool hands its tasks over through Qt's own locks, which a thread
// sanitizer built into this program alone cannot see.
std::mutex& HandOver()
{
    static std::mutex mutex;
    return mutex;
}

class THelper : public QRunnable {
public:
    explicit THelper(std::shared_ptr<TPoolHelpers::TShared> shared) : m_shared(std::move(shared)) {}

    void run() override
    {
        { const std::lock_guard<std::mutex> handOver(HandOver()); }
        TPoolHelpers::TShared& s = *m_shared;
        {
            const std::lock_guard<std::mutex> lock(s.mutex);
            if (s.closed)
                return;
            ++s.running;
        }
        std::exception_ptr error;
        try {
            s.work();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(s.mutex);
        if (error && !s.error)
            s.error = error;
        --s.running;
        s.done.notify_all();
    }

private:
    std::shared_ptr<TPoolHelpers::TShared> m_shared;
};

}  // namespace

QThreadPool& WorkerPool()
{
    static QThreadPool* pool = [] {
        // Never destroyed: threads that are still expiring at exit must find it.
        auto* p = new QThreadPool;
        p->setObjectName(QStringLiteral("WorkerPool"));
        p->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return p;
    }();
    return *pool;
}

std::size_t WorkerPoolHelpers(std::size_t count)
{
    const std::size_t cores = std::size_t(std::max(1, QThread::idealThreadCount()));
    return std::min(cores - 1, count > 0 ? count - 1 : 0);
}

TPoolHelpers::TPoolHelpers(std::size_t count, std::function<void()> work) : m_shared(std::make_shared<TShared>())
{
    m_shared->work = std::move(work);
    QThreadPool& pool = WorkerPool();
    for (std::size_t i = 0; i < count; ++i) {
        auto* helper = new THelper(m_shared);
        { const std::lock_guard<std::mutex> handOver(HandOver()); }
        // No queueing: a helper that would wait for a thread is of no use to this call.
        if (!pool.tryStart(helper)) {
            delete helper;
            break;
        }
        ++m_started;
    }
}

TPoolHelpers::~TPoolHelpers()
{
    try {
        Join();
    } catch (...) {
    }
}

void TPoolHelpers::Join()
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->closed = true;
    m_shared->done.wait(lock, [this] { return m_shared->running == 0; });
    if (m_shared->error)
        std::rethrow_exception(std::exchange(m_shared->error, nullptr));
}

void RunOnWorkerPool(std::size_t helpers, const std::function<void()>& work)
{
    TPoolHelpers pool(helpers, work);
    work();
    pool.Join();
}
