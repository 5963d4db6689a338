#pragma once

#include "logical/database/Cache.h"
#include "logical/database/Rows.h"

namespace Rollcall {

/// A copy of a small table, for any thread. It is read anew with every change, so the two cannot drift apart.
template <class Record>
class CCachedList
{
public:
    using Reader = Record (*)(const Vandro::CSQLite3Recordset&);

    CCachedList(std::string select, Reader read) : m_select(std::move(select)), m_read(read)
    {
        m_readWhenBuilt = Load();
    }

    /// Whether building the list could read its table.
    bool ReadWhenBuilt() const { return m_readWhenBuilt; }

    /// After a failure the list is as it was.
    bool Load()
    {
        List records;
        if (!SelectRows(m_select, {}, m_read, records))
            return false;
        m_records.Load(std::make_shared<const List>(std::move(records)));
        return true;
    }

    /// Runs the statements that change the table; table and list both change, or neither.
    [[nodiscard]] bool Change(const std::function<bool()>& write)
    {
        return InTransaction([&] {
            List records;
            if (!write() || !SelectRows(m_select, {}, m_read, records))
                return false;
            m_records.Set(std::make_shared<const List>(std::move(records)));
            return true;
        });
    }

    std::vector<Record> Get() const { return *m_records.Get(); }

    template <class Predicate>
    bool AnyOf(Predicate matches) const
    {
        return std::ranges::any_of(*m_records.Get(), matches);
    }

private:
    using List = std::vector<Record>;

    const std::string m_select;
    const Reader m_read;
    CCachedValue<std::shared_ptr<const List>> m_records{std::make_shared<const List>()};
    bool m_readWhenBuilt = false;
};

} // namespace Rollcall
