#pragma once

#include <atomic>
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
/// is tried first, for the next cell most often asks for it again. Threads may look values up at once while none is
/// added: each thread remembers the last value that it found.
template <class Value>
class CKeptByID
{
public:
    CKeptByID() = default;
    CKeptByID(const CKeptByID&) = delete;
    CKeptByID& operator=(const CKeptByID&) = delete;

    /// The value of the ID; `make(id)` gives it the first time.
    template <class Make>
    const Value& Get(const std::string& id, const Make& make)
    {
        if (const Entry* last = Last(); last && last->ID == id)
            return last->Kept;
        const std::size_t hash = std::hash<std::string_view>{}(id);
        Slot* slot = m_slots.empty() ? nullptr : &SlotOf(id, hash);
        // Only an ID without a value changes the table.
        if (!slot || slot->Entry == Empty) {
            if (2 * (m_entries.size() + 1) > m_slots.size()) {
                Grow();
                slot = &SlotOf(id, hash);
            }
            m_entries.push_back(Entry{id, make(id)});
            *slot = {hash, static_cast<std::uint32_t>(m_entries.size() - 1)};
        }
        return Remember(m_entries[slot->Entry]).Kept;
    }

    /// The value of an ID that was given one, or null; it may be changed in its place.
    Value* Find(std::string_view id)
    {
        if (Entry* last = Last(); last && last->ID == id)
            return &last->Kept;
        if (m_slots.empty())
            return nullptr;
        const Slot& slot = SlotOf(id, std::hash<std::string_view>{}(id));
        if (slot.Entry == Empty)
            return nullptr;
        return &Remember(m_entries[slot.Entry]).Kept;
    }

    void Clear()
    {
        m_number = NextNumber();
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

    /// What a thread found last, in the table of that number.
    struct Found
    {
        std::uint64_t Table = 0;
        Entry* Last = nullptr;
    };

    struct Slot
    {
        std::size_t Hash = 0;
        std::uint32_t Entry = Empty;
    };

    /// Each table, and each table again after Clear, has a number of its own, so that no thread takes what it found in
    /// another, or in this one before it was cleared.
    static std::uint64_t NextNumber()
    {
        static std::atomic<std::uint64_t> numbers{0};
        return ++numbers;
    }

    Entry* Last() const { return s_found.Table == m_number ? s_found.Last : nullptr; }

    Entry& Remember(Entry& entry) const
    {
        s_found = {m_number, &entry};
        return entry;
    }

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
    std::uint64_t m_number = NextNumber();
    static inline thread_local Found s_found;
};

} // namespace Rollcall
