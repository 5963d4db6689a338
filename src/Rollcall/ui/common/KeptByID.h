#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Rollcall {

/// Values made once for each ID and kept in place until Clear. A look-up reads one slot of a flat table and, where
/// its hash matches, the entry beside it, rather than a chain of nodes scattered over the memory; the last value found
/// is tried first, for the next cell most often asks for it again. For one thread.
template <class Value>
class CKeptByID
{
public:
    /// The value of the ID; `make(id)` gives it the first time.
    template <class Make>
    const Value& Get(const std::string& id, const Make& make)
    {
        if (m_last && m_last->ID == id)
            return m_last->Kept;
        if (2 * (m_entries.size() + 1) > m_slots.size())
            Grow();
        const std::size_t hash = std::hash<std::string_view>{}(id);
        Slot& slot = SlotOf(id, hash);
        if (slot.Entry == Empty) {
            m_entries.push_back(Entry{id, make(id)});
            slot = {hash, static_cast<std::uint32_t>(m_entries.size() - 1)};
        }
        m_last = &m_entries[slot.Entry];
        return m_last->Kept;
    }

    /// The value of an ID that was given one, or null; it may be changed in its place.
    Value* Find(std::string_view id)
    {
        if (m_last && m_last->ID == id)
            return &m_last->Kept;
        if (m_slots.empty())
            return nullptr;
        const Slot& slot = SlotOf(id, std::hash<std::string_view>{}(id));
        if (slot.Entry == Empty)
            return nullptr;
        m_last = &m_entries[slot.Entry];
        return &m_last->Kept;
    }

    void Clear()
    {
        m_last = nullptr;
        m_entries.clear();
        m_slots.clear();
    }

private:
    static constexpr std::uint32_t Empty = UINT32_MAX;
    static constexpr std::size_t FirstSlotCount = 64;

    struct Entry
    {
        std::string ID;
        Value Kept;
    };

    struct Slot
    {
        std::size_t Hash = 0;
        std::uint32_t Entry = Empty;
    };

    /// The slot of the ID, or the empty one where it would go.
    Slot& SlotOf(std::string_view id, std::size_t hash)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
            Slot& slot = m_slots[place];
            if (slot.Entry == Empty || (slot.Hash == hash && m_entries[slot.Entry].ID == id))
                return slot;
        }
    }

    /// Doubles the slots, which are never more than half full.
    void Grow()
    {
        std::vector<Slot> grown(m_slots.empty() ? FirstSlotCount : 2 * m_slots.size());
        for (const Slot& slot : m_slots) {
            if (slot.Entry == Empty)
                continue;
            std::size_t place = slot.Hash & (grown.size() - 1);
            while (grown[place].Entry != Empty)
                place = (place + 1) & (grown.size() - 1);
            grown[place] = slot;
        }
        m_slots = std::move(grown);
    }

    std::deque<Entry> m_entries; ///< a deque, so that a value stays in place as more are added
    std::vector<Slot> m_slots;
    Entry* m_last = nullptr;
};

} // namespace Rollcall
