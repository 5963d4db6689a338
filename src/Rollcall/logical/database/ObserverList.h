#pragma once

#include "logical/database/DatabaseConnection.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Rollcall {

/// The observers of one manager, for any thread. The list does not own them.
template <class TObserver>
class CObserverList
{
public:
    /// An observer added twice is called twice.
    bool AddObserver(TObserver* observer)
    {
        if (!observer)
            return false;
        const std::lock_guard lock(m_listMutex);
        m_observers.push_back(observer);
        return true;
    }

    /// Returns at once. A running notification skips the observer unless its turn has come already.
    bool RemoveObserver(TObserver* observer)
    {
        const std::lock_guard lock(m_listMutex);
        if (const auto found = std::ranges::find(m_observers, observer); found != m_observers.end())
            m_observers.erase(found);
        return observer != nullptr;
    }

    /// Also waits for another thread's notification to end, so that the observer may be destroyed afterwards.
    bool UnregisterObserver(TObserver* observer)
    {
        const std::lock_guard lock(m_notifyMutex);
        RemoveObserver(observer);
        return true;
    }

    /// Calls the operation of every observer, in order and on this thread, with a copy of the record. Inside a
    /// transaction that happens once it is stored, and not at all if it is rolled back.
    template <class Operation, class Record>
    void Notify(Operation operation, Record record)
    {
        Database().AfterCommit([this, operation, record = std::move(record)] {
            const std::lock_guard lock(m_notifyMutex);
            for (TObserver* observer : Snapshot()) {
                if (IsListed(observer))
                    (observer->*operation)(record);
            }
        });
    }

private:
    std::vector<TObserver*> Snapshot() const
    {
        const std::lock_guard lock(m_listMutex);
        return m_observers;
    }

    bool IsListed(TObserver* observer) const
    {
        const std::lock_guard lock(m_listMutex);
        return std::ranges::find(m_observers, observer) != m_observers.end();
    }

    std::recursive_mutex m_notifyMutex;
    mutable std::mutex m_listMutex;
    std::vector<TObserver*> m_observers;
};

/// Gives a manager its observer registry.
template <class TObserver>
class CObservable
{
public:
    bool RegisterObserver(TObserver* observer) { return m_observers.AddObserver(observer); }
    bool RemoveObserver(TObserver* observer) { return m_observers.RemoveObserver(observer); }
    bool UnregisterObserver(TObserver* observer) { return m_observers.UnregisterObserver(observer); }

protected:
    CObserverList<TObserver> m_observers;
};

} // namespace Rollcall
