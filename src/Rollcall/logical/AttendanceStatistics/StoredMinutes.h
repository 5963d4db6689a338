#pragma once

#include "Vandro/SQLite3Conn.h"

namespace Rollcall {

/// A result's duration. One that no day can have reads as 0, like NULL, so that it cannot swamp or overflow a sum.
inline int ReadMinutes(const Vandro::CSQLite3Recordset& row, int column)
{
    constexpr std::int64_t limit = 1'000'000;
    const std::int64_t minutes = row.GetInt64(column);
    return minutes >= -limit && minutes <= limit ? static_cast<int>(minutes) : 0;
}

} // namespace Rollcall
