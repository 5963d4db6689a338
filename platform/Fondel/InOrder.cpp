#include "Fondel/InOrder.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace Fondel {

namespace {

constexpr std::size_t MaxThreads = 8;

/// Set on the threads of the pool, whose own calls make their pieces in turn: a piece that waited for pieces of the
/// same pool could hold every thread of it.
thread_local bool IsPoolThread = false;

QThreadPool& Pool()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool; // never destroyed: a thread may still end after the exit has begun
        made->setMaxThreadCount(static_cast<int>(ThreadsInOrder() - 1));
        made->setExpiryTimeout(30'000);
        return made;
    }();
    return *pool;
}

/// What the calling thread and the threads of the pool share while the pieces are made.
class CPieces
{
public:
    CPieces(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& make)
        : m_count(count), m_ahead(ahead), m_make(make), m_made(count, false)
    {
    }

    /// The work of a thread of the pool: pieces until none is left to take. A thread that starts only after the
    /// caller has returned finds the pieces stopped and leaves them alone.
    void Work()
    {
        IsPoolThread = true;
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [&] { return m_stopped || m_next == m_count || m_next < m_used + m_ahead; });
            if (m_stopped || m_next == m_count)
                return;
            MakeNext(lock);
        }
    }

    /// Waits until piece i is made, making it if nobody has taken it yet.
    void AwaitMade(std::size_t i)
    {
        std::unique_lock lock(m_mutex);
        while (!m_made[i] && !m_failure) {
            if (m_next == i)
                MakeNext(lock);
            else
                m_changed.wait(lock);
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    void Used(std::size_t i)
    {
        const std::lock_guard lock(m_mutex);
        m_used = i + 1;
        m_changed.notify_all();
    }

    /// Stops the threads from taking pieces, and waits for those that make one: `make` is not called after this.
    void Stop()
    {
        std::unique_lock lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_making == 0; });
    }

private:
    void MakeNext(std::unique_lock<std::mutex>& lock)
    {
        const std::size_t i = m_next++;
        ++m_making;
        lock.unlock();
        std::exception_ptr failure;
        try {
            m_make(i);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        --m_making;
        m_made[i] = true;
        if (failure && !m_failure) {
            m_failure = failure;
            m_stopped = true;
        }
        m_changed.notify_all();
    }

    const std::size_t m_count;
    const std::size_t m_ahead;
    const std::function<void(std::size_t)>& m_make;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_next = 0; ///< the first piece that nobody has taken
    std::size_t m_used = 0; ///< the pieces used so far
    std::vector<bool> m_made;
    std::size_t m_making = 0; ///< pieces being made
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

} // namespace

std::size_t ThreadsInOrder()
{
    return std::clamp<std::size_t>(static_cast<std::size_t>(QThread::idealThreadCount()), 1, MaxThreads);
}

std::size_t PiecesAheadInOrder()
{
    return 2 * ThreadsInOrder();
}

void ForEachRunInOrder(std::size_t count, std::size_t perRun, std::size_t ahead,
                       const std::function<void(std::size_t, std::size_t, std::size_t)>& make,
                       const std::function<void(std::size_t)>& use)
{
    ForEachInOrder((count + perRun - 1) / perRun, ahead,
                   [&](std::size_t run) {
                       const std::size_t first = run * perRun;
                       make(first, std::min(first + perRun, count), run % ahead);
                   },
                   [&](std::size_t run) { use(run % ahead); });
}

void ForEachInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& make,
                    const std::function<void(std::size_t)>& use)
{
    const std::size_t helpers = std::min({ThreadsInOrder() - 1, ahead, count});
    if (IsPoolThread || count <= 1 || ahead <= 1 || helpers == 0) {
        for (std::size_t i = 0; i < count; ++i) {
            make(i);
            use(i);
        }
        return;
    }

    // Shared with the threads, since one may start only after the last piece has been used.
    const auto pieces = std::make_shared<CPieces>(count, ahead, make);
    for (std::size_t helper = 0; helper < helpers; ++helper)
        Pool().start([pieces] { pieces->Work(); });
    try {
        for (std::size_t i = 0; i < count; ++i) {
            pieces->AwaitMade(i);
            use(i);
            pieces->Used(i);
        }
    } catch (...) {
        pieces->Stop();
        throw;
    }
    pieces->Stop();
}

} // namespace Fondel
