#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Pellucor {

/// Observers that any thread may add and remove, also from inside a notification. One thread notifies at a time.
template <class Observer>
class CObserverSet
{
public:
    void Add(Observer* observer)
    {
        const std::lock_guard lock(m_mutex);
        if (!Contains(observer))
            m_observers.push_back(observer);
    }

    /// Waits while another thread is calling this observer, and for nothing else.
    void Remove(Observer* observer)
    {
        std::unique_lock lock(m_mutex);
        std::erase(m_observers, observer);
        m_returned.wait(lock, [&] { return m_called != observer || m_caller == std::this_thread::get_id(); });
    }

    void Notify(void (Observer::*callback)(const typename Observer::Param&), const typename Observer::Param& param)
    {
        std::unique_lock lock(m_mutex);
        m_caller = std::this_thread::get_id();
        for (Observer* observer : std::vector(m_observers)) {
            if (!Contains(observer))
                continue;
            m_called = observer;
            lock.unlock();
            (observer->*callback)(param);
            lock.lock();
            m_called = nullptr;
            m_returned.notify_all();
        }
    }

private:
    bool Contains(Observer* observer) const { return std::ranges::find(m_observers, observer) != m_observers.end(); }

    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<Observer*> m_observers;
    Observer* m_called = nullptr;
    std::thread::id m_caller;
};

} // namespace Pellucor
