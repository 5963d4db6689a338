#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Tryssel {

/// Kept in the file's user_version. Raise it with every change of the tables.
inline constexpr int SchemaVersion = 3;

/// The most characters of each kind of text that is entered: its pages take no more, its store operations refuse more,
/// and a restore refuses a database that holds more.
namespace Longest {
inline constexpr std::size_t ID = 64;      ///< of the register, or made by the program
inline constexpr std::size_t Name = 64;    ///< of a holiday, leave type, shift, time period, check point, status
inline constexpr std::size_t Remark = 256; ///< of leave, a fill check, a check point's description
inline constexpr std::size_t CompanyName = 128;
inline constexpr std::size_t WeekEndSign = 2;
} // namespace Longest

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
