#pragma once

#include "logical/database/DatabaseConnection.h"
#include "logical/database/Entity.h"

#include <boost/thread/lock_types.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

// The managers' copies of their tables, for any thread. Change a cache inside the transaction that changes its
// table: the transaction keeps writers apart, and takes the change back if it is not stored.
namespace Rollcall {

template <class T>
class CCachedValue
{
public:
    explicit CCachedValue(T value = {}) : m_value(std::move(value)) {}

    T Get() const
    {
        const boost::shared_lock lock(m_mutex);
        return m_value;
    }

    /// Takes over the table's content as it was just read. Being no change, this is not taken back.
    void Load(T value) { Exchange(std::move(value)); }

    void Set(T value)
    {
        Database().OnRollback([this, before = Exchange(std::move(value))] { Exchange(before); });
    }

private:
    T Exchange(T value)
    {
        const boost::unique_lock lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }

    mutable boost::shared_mutex m_mutex;
    T m_value;
};

/// Entities of a CEntityOf class, by ID.
template <class TEntity>
class CEntityCache
{
public:
    using Param = typename TEntity::Param;
    using Pointer = Fondel::CRefPtr<TEntity>;

    bool Contains(const std::string& id) const
    {
        const boost::shared_lock lock(m_mutex);
        return m_entities.contains(id);
    }

    std::optional<Param> Find(const std::string& id) const
    {
        const boost::shared_lock lock(m_mutex);
        const auto found = m_entities.find(id);
        return found != m_entities.end() ? std::optional(found->second->GetParam()) : std::nullopt;
    }

    /// Null for an unknown ID. Saves copying a large record.
    Pointer FindEntity(const std::string& id) const
    {
        const boost::shared_lock lock(m_mutex);
        const auto found = m_entities.find(id);
        return found != m_entities.end() ? found->second : nullptr;
    }

    /// The predicate runs under the cache's lock.
    template <class Predicate>
    bool AnyOf(Predicate matches) const
    {
        const boost::shared_lock lock(m_mutex);
        return std::ranges::any_of(m_entities, [&](const auto& entry) { return matches(entry.second->GetParam()); });
    }

    /// In the order of their IDs.
    std::vector<Param> GetAll() const
    {
        const boost::shared_lock lock(m_mutex);
        std::vector<Param> all;
        all.reserve(m_entities.size());
        for (const auto& [id, entity] : m_entities)
            all.push_back(entity->GetParam());
        return all;
    }

    /// Takes over the table's content as it was just read. Being no change, this is not taken back.
    void Load(std::map<std::string, Param> params)
    {
        std::map<std::string, Pointer> entities;
        for (auto& [id, param] : params)
            entities.emplace_hint(entities.end(), id, new TEntity(id, std::move(param)));
        const boost::unique_lock lock(m_mutex);
        m_entities.swap(entities);
    }

    void Put(const std::string& id, Param param) { Change(id, new TEntity(id, std::move(param))); }
    void Erase(const std::string& id) { Change(id, nullptr); }

private:
    void Change(const std::string& id, const Pointer& entity)
    {
        const Pointer before = Exchange(id, entity);
        Database().OnRollback([this, id, before] { Exchange(id, before); });
        if (before)
            Database().AfterCommit([before] { before->Invalidate(); });
    }

    Pointer Exchange(const std::string& id, const Pointer& entity)
    {
        const boost::unique_lock lock(m_mutex);
        Pointer before = std::exchange(m_entities[id], entity);
        if (!entity)
            m_entities.erase(id);
        return before;
    }

    mutable boost::shared_mutex m_mutex;
    std::map<std::string, Pointer> m_entities;
};

} // namespace Rollcall
