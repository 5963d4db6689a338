#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace Rollcall {

/// The host's department or person objects that one observer follows, by key, for any thread.
template <class TObject, class TObserver>
class CBorrowedObjects
{
public:
    using Borrow = std::function<TObject*(const std::string& key)>;
    using GiveBack = std::function<void(TObject*)>;

    CBorrowedObjects(TObserver* observer, Borrow borrow, GiveBack giveBack)
        : m_observer(observer), m_borrow(std::move(borrow)), m_giveBack(std::move(giveBack))
    {
    }

    /// Does nothing for a key that is followed already or unknown to the host.
    void Follow(const std::string& key)
    {
        const std::lock_guard lock(m_mutex);
        const auto [entry, isNew] = m_objects.try_emplace(key);
        if (!isNew)
            return;
        if (TObject* object = m_borrow(key)) {
            object->AddObserver(m_observer);
            entry->second = object;
        } else {
            m_objects.erase(entry);
        }
    }

    /// Makes room for that many keys in all, so that following them does not rearrange the bookkeeping.
    void Reserve(std::size_t count)
    {
        const std::lock_guard lock(m_mutex);
        m_objects.reserve(count);
    }

    // Both wait for a running notification, and hence release without the lock.

    void Drop(const std::string& key)
    {
        std::unique_lock lock(m_mutex);
        const auto entry = m_objects.extract(key);
        lock.unlock();
        if (entry)
            Release(entry.mapped());
    }

    void DropAll()
    {
        std::unique_lock lock(m_mutex);
        const auto objects = std::exchange(m_objects, {});
        lock.unlock();
        for (const auto& [key, object] : objects)
            Release(object);
    }

private:
    void Release(TObject* object)
    {
        object->RemoveObserver(m_observer);
        m_giveBack(object);
    }

    TObserver* const m_observer;
    const Borrow m_borrow;
    const GiveBack m_giveBack;
    std::mutex m_mutex;
    std::unordered_map<std::string, TObject*> m_objects;
};

} // namespace Rollcall
