#pragma once

#include "logical/database/DatabaseConnection.h"

#include <algorithm>

namespace Rollcall {

/// Fills `out` with one record per row, after emptying it. `select` runs a query with the row handler it is given.
/// A failure leaves `out` empty.
template <class Record, class Reader, class Select>
[[nodiscard]] bool CollectRows(std::vector<Record>& out, Reader read, Select select)
{
    out.clear();
    if (select([&](const Vandro::CSQLite3Recordset& row) { out.push_back(read(row)); }))
        return true;
    out.clear();
    return false;
}

/// The same for a plain statement.
template <class Record, class Reader>
[[nodiscard]] bool SelectRows(std::string_view statement, const Vandro::SqlValues& values, Reader read,
                              std::vector<Record>& out)
{
    return CollectRows(out, read, [&](const auto& onRow) { return Database().Query(statement, values, onRow); });
}

inline Vandro::SqlValues Concatenate(Vandro::SqlValues first, const Vandro::SqlValues& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Runs the write for every record; all of them are stored or none.
template <class Record, class Write>
[[nodiscard]] bool WriteEach(const std::vector<Record>& records, Write write)
{
    return InTransaction([&] { return std::ranges::all_of(records, write); });
}

} // namespace Rollcall
