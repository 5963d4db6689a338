#pragma once

#include "Fondel/TimeUtil.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Bench {

/// The site's database through SQLite alone, as durable as the plug-in's own connection: the yardstick for the store.
/// A failed statement fails the benchmark.
class CBareDatabase
{
public:
    using Row = std::vector<std::variant<std::int64_t, std::string>>;
    using Rows = std::vector<Row>;

    CBareDatabase();

    /// Runs a statement and fetches every column of every row.
    void Run(const std::string& statement);
    Rows Select(const std::string& statement);
    /// Fetches the details without choosing departments or ordering them.
    void ReadDetailsSince(Fondel::TimeT day);
    /// With one prepared statement, and without copying a value.
    void Insert(const std::string& table, const Rows& rows);

private:
    std::shared_ptr<sqlite3> m_database;
};

} // namespace Bench
