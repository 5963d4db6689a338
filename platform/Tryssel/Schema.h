#pragma once

#include <string>
#include <vector>

namespace Tryssel {

/// Kept in the file's user_version. Raise it with every change of the tables.
inline constexpr int SchemaVersion = 3;

struct Column
{
    std::string Name;
    std::string Definition;      ///< type and default; rows of an older database get the default
    std::size_t LongestText = 0; ///< of a text column, in characters: the most that its pages take
};

enum class Rows
{
    Entered, ///< what users enter
    One,     ///< settings, which start as one row of defaults
    Daily    ///< added for every person every day: millions
};

struct Table
{
    std::string Name;
    std::vector<Column> Columns;                   ///< in stored order: rows are read by position
    std::vector<std::vector<std::string>> Indexes; ///< the columns of each index
    Rows Holds = Rows::Entered;
};

/// The tables of the attendance database.
const std::vector<Table>& AttendanceSchema();

} // namespace Tryssel
