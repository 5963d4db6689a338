#pragma once

#include "Pellucor/ObserverSet.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pellucor {

/// The departments or the persons of the register, found by ID, by name and by the department that holds them.
/// Any thread may read while one thread writes. Lists keep the order in which the records were added.
template <class Record, std::string Record::*Holder, class Interface, class Observer>
class CRegisterTable
{
public:
    /// What the plug-in borrows. It lasts as long as the table, so that a borrowed one outlives its deletion.
    struct Entry : Interface
    {
        void AddObserver(Observer* observer) override { Observers.Add(observer); }
        void RemoveObserver(Observer* observer) override { Observers.Remove(observer); }

        CObserverSet<Observer> Observers;
        Record Value;
        std::size_t Serial = 0;
    };

    Entry* FindEntry(const std::string& id)
    {
        const std::shared_lock lock(m_mutex);
        const auto found = m_byID.find(id);
        return found == m_byID.end() ? nullptr : found->second;
    }

    bool Find(const std::string& id, Record& out) const
    {
        const std::shared_lock lock(m_mutex);
        const auto found = m_byID.find(id);
        if (found != m_byID.end())
            out = found->second->Value;
        return found != m_byID.end();
    }

    std::vector<Record> HeldBy(const std::string& departmentID) const { return HeldByAny({departmentID}); }
    std::vector<Record> HeldByAny(const std::vector<std::string>& ids) const { return Select(m_byHolder, ids); }
    std::vector<Record> Named(const std::string& name) const { return Select(m_byName, {name}); }

    std::vector<Record> All() const
    {
        const std::shared_lock lock(m_mutex);
        std::vector<Record> records;
        for (const Entry& entry : m_entries) {
            if (!entry.Value.ID.empty())
                records.push_back(entry.Value);
        }
        return records;
    }

    /// Adds the record, or replaces the one with its ID.
    Entry& Put(const Record& record)
    {
        const std::unique_lock lock(m_mutex);
        Entry*& entry = m_byID[record.ID];
        if (entry) {
            Unindex(*entry);
        } else {
            entry = &m_entries.emplace_back();
            entry->Serial = m_entries.size();
        }
        entry->Value = record;
        List(m_byHolder[record.*Holder], *entry);
        List(m_byName[record.Name], *entry);
        return *entry;
    }

    void Remove(const std::string& id)
    {
        const std::unique_lock lock(m_mutex);
        Entry& entry = *m_byID.at(id);
        m_byID.erase(id);
        Unindex(entry);
        entry.Value = {};
    }

private:
    /// The records of one key by serial, ascending. Records come mostly in that order, so a list takes them
    /// at its end, and one is read faster than a tree of nodes.
    using Listed = std::vector<std::pair<std::size_t, const Record*>>;
    using Index = std::unordered_map<std::string, Listed>;

    static Listed::iterator Position(Listed& listed, std::size_t serial)
    {
        return std::ranges::lower_bound(listed, serial, {}, &Listed::value_type::first);
    }

    static void List(Listed& listed, const Entry& entry)
    {
        const auto position = Position(listed, entry.Serial);
        if (position != listed.end() && position->first == entry.Serial)
            position->second = &entry.Value;
        else
            listed.insert(position, {entry.Serial, &entry.Value});
    }

    static void Unlist(Listed& listed, std::size_t serial)
    {
        if (const auto position = Position(listed, serial); position != listed.end() && position->first == serial)
            listed.erase(position);
    }

    std::vector<Record> Select(const Index& index, const std::vector<std::string>& keys) const
    {
        const std::shared_lock lock(m_mutex);
        std::vector<std::pair<std::size_t, const Record*>> bySerial;
        for (const std::string& key : keys) {
            if (const auto found = index.find(key); found != index.end())
                bySerial.insert(bySerial.end(), found->second.begin(), found->second.end());
        }
        std::ranges::sort(bySerial);

        std::vector<Record> records;
        records.reserve(bySerial.size());
        for (const Record* record : std::views::values(bySerial))
            records.push_back(*record);
        return records;
    }

    void Unindex(const Entry& entry)
    {
        Unlist(m_byHolder[entry.Value.*Holder], entry.Serial);
        Unlist(m_byName[entry.Value.Name], entry.Serial);
    }

    mutable std::shared_mutex m_mutex;
    std::deque<Entry> m_entries; ///< a deleted one has an empty record
    std::unordered_map<std::string, Entry*> m_byID;
    Index m_byHolder;
    Index m_byName;
};

} // namespace Pellucor
