/*
 * Keeps the base settings and the attendance rules in memory and writes them through to their two
 * tables. LoadAll fills both caches, repairing the weekend sign on the way; the setters change the
 * cache and the table inside one transaction. The base settings share one row with two flags, so
 * their setters go through ChangeBaseRow, which rewrites the whole row with only the wanted part
 * changed. The row readers and writers rely on the column order of the tables.
 */
#include "logical/config/AttendanceConfigManager.h"

#include "Tryssel/Schema.h"
#include "logical/database/Rows.h"
#include "logical/database/StoredText.h"

#include <QString>

namespace Rollcall {

namespace {

using BaseRow = CAttendanceConfigManager::BaseRow;

constexpr std::size_t CompanyNameLimit = 256;
constexpr std::size_t WeekEndSignBytes = 15;
constexpr std::size_t UnconvertedSignBytes = 10;

constexpr std::string_view UnsetSign = "NOT SET";
constexpr std::string_view UnconvertedSignPrefix = "NEEDC";
constexpr char WhiteStar[] = "\u2606";

/// The longest beginning of whole characters that fits into the bytes.
std::string CutToBytes(std::string_view text, std::size_t bytes)
{
    std::string cut;
    // A character takes at least one byte, so as many characters as bytes is a sufficient start.
    // For six white stars of three bytes each and a limit of 15, the count falls from 15 to 5,
    // where the text first fits.
    for (std::size_t characters = bytes; (cut = CutToCharacters(text, characters)).size() > bytes;)
        --characters;
    return cut;
}

std::string CutSign(std::string_view sign)
{
    return CutToBytes(sign, WeekEndSignBytes);
}

BaseConfigParam CutToLimits(BaseConfigParam config)
{
    config.CompanyName = CutToCharacters(config.CompanyName, CompanyNameLimit);
    config.WeekEndSign = CutSign(config.WeekEndSign);
    return config;
}

/// A new database holds a placeholder for the sign, and an upgraded one a sign that is marked as not yet Unicode.
std::string RepairSign(const std::string& sign)
{
    if (sign == UnsetSign)
        return WhiteStar;
    // The conversion can lengthen the text, since Qt puts a three-byte replacement character in
    // place of bytes that are not valid UTF-8. The sign is therefore cut once before it and again
    // after it.
    if (sign.starts_with(UnconvertedSignPrefix))
        return CutSign(
            QString::fromStdString(CutToBytes(sign.substr(UnconvertedSignPrefix.size()), UnconvertedSignBytes))
                .toStdString());
    return sign;
}

BaseRow ReadBaseRow(const Vandro::CSQLite3Recordset& row)
{
    // The numbers are column positions and must match the order in WriteBaseRow. The company name
    // and the authentication type come after the two flags, at 14 and 15.
    const BaseConfigParam config{.CompanyName = row.GetString(14),
                                 .StartDateOfWeek = row.GetInt(0),
                                 .StartDateOfMonth = row.GetInt(1),
                                 .ShiftAcross = row.GetInt(2),
                                 .IsMonWeekEnd = row.GetInt(3) != 0,
                                 .IsTuesWeekEnd = row.GetInt(4) != 0,
                                 .IsWedWeekEnd = row.GetInt(5) != 0,
                                 .IsThurWeekEnd = row.GetInt(6) != 0,
                                 .IsFriWeekEnd = row.GetInt(7) != 0,
                                 .IsSatWeekEnd = row.GetInt(8) != 0,
                                 .IsSunWeekEnd = row.GetInt(9) != 0,
                                 .ReportColor = static_cast<std::uint32_t>(row.GetInt64(10)),
                                 .WeekEndSign = row.GetString(11),
                                 .AuthType = static_cast<AuthType>(row.GetInt(15))};
    // The limits are applied on reading, so a longer text in the table reaches the cache already
    // cut.
    return {CutToLimits(config), row.GetInt(12) != 0, row.GetInt(13) != 0};
}

// Both tables are written by delete and insert: an update would store nothing in a table that has lost its row.
bool WriteBaseRow(const BaseRow& row)
{
    const BaseConfigParam& config = row.config;
    // Needs a transaction around it: if the insert failed after the delete on its own, the table
    // would be left empty. The values go in by position, so a new column has to be added here and
    // in ReadBaseRow alike.
    return Database().Exec("DELETE FROM BaseConfig") &&
           Database().Exec("INSERT INTO BaseConfig VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {config.StartDateOfWeek, config.StartDateOfMonth, config.ShiftAcross, config.IsMonWeekEnd,
                            config.IsTuesWeekEnd, config.IsWedWeekEnd, config.IsThurWeekEnd, config.IsFriWeekEnd,
                            config.IsSatWeekEnd, config.IsSunWeekEnd, config.ReportColor, config.WeekEndSign,
                            row.allCardReaderValid, row.firstSetup, config.CompanyName, config.AuthType});
}

AttendanceRuleConfigParam ReadRules(const Vandro::CSQLite3Recordset& row)
{
    // Positions again, in the order in which WriteRules inserts them.
    return {.LeastWorkMinutes = row.GetInt(0),
            .LateMinutes = row.GetInt(1),
            .LeaveEarlyMinutes = row.GetInt(2),
            .NoCheckInIsAbsent = row.GetInt(3) != 0,
            .NoCheckOutIsAbsent = row.GetInt(4) != 0,
            .MustCheckIn = row.GetInt(5) != 0,
            .MustCheckOut = row.GetInt(6) != 0,
            .BeforeCheckIn = row.GetInt(7),
            .AfterCheckIn = row.GetInt(8),
            .BeforeCheckOut = row.GetInt(9),
            .AfterCheckOut = row.GetInt(10),
            .CountLateMinutes = row.GetInt(11),
            .CountLeaveEarlyMinutes = row.GetInt(12),
            .CountOvertimeMinutes = row.GetInt(13),
            .OvertimeMaxMinutes = row.GetInt(14),
            .NonworkdaysOvertime = row.GetInt(15),
            .NonworkdaysCountOvertime = row.GetInt(16) != 0};
}

bool WriteRules(const AttendanceRuleConfigParam& rules)
{
    return Database().Exec("DELETE FROM AttendanceRuleConfig") &&
           Database().Exec(
               "INSERT INTO AttendanceRuleConfig VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {rules.LeastWorkMinutes, rules.LateMinutes, rules.LeaveEarlyMinutes, rules.NoCheckInIsAbsent,
                rules.NoCheckOutIsAbsent, rules.MustCheckIn, rules.MustCheckOut, rules.BeforeCheckIn,
                rules.AfterCheckIn, rules.BeforeCheckOut, rules.AfterCheckOut, rules.CountLateMinutes,
                rules.CountLeaveEarlyMinutes, rules.CountOvertimeMinutes, rules.OvertimeMaxMinutes,
                rules.NonworkdaysOvertime, rules.NonworkdaysCountOvertime});
}

} // namespace

CAttendanceConfigManager::CAttendanceConfigManager()
{
    // A constructor cannot return the result, so it is kept for ReadWhenBuilt.
    m_readWhenBuilt = LoadAll();
}

bool CAttendanceConfigManager::LoadAll()
{
    std::vector<BaseRow> baseRows;
    std::vector<AttendanceRuleConfigParam> ruleRows;
    // Both tables are read before either cache is touched, so a failure in the second does not
    // leave the first half loaded.
    if (!SelectRows("SELECT * FROM BaseConfig", {}, ReadBaseRow, baseRows) ||
        !SelectRows("SELECT * FROM AttendanceRuleConfig", {}, ReadRules, ruleRows))
        return false;
    // An empty table leaves the cache as it is, which after construction means the default rules.
    if (!ruleRows.empty())
        m_rules.Load(ruleRows.front());
    if (baseRows.empty())
        return true;

    BaseRow& row = baseRows.front();
    // The repaired sign goes into the row while the stored one is kept for comparison, so that the
    // table is written only when the repair changed something.
    const std::string storedSign = std::exchange(row.config.WeekEndSign, RepairSign(row.config.WeekEndSign));
    // Loaded before the repair is written, so the repaired sign is in use even if storing it
    // fails.
    m_base.Load(row);
    // A repair that cannot be stored is simply made again at the next start.
    if (row.config.WeekEndSign != storedSign)
        std::ignore = InTransaction([&] { return WriteBaseRow(row); });
    return true;
}

bool CAttendanceConfigManager::ChangeBaseRow(const std::function<void(BaseRow&)>& change)
{
    // Starts from the cached row, because the table is rewritten whole: a part that the change
    // does not touch must be written back with its present value.
    return InTransaction([&] {
        BaseRow row = m_base.Get();
        change(row);
        m_base.Set(row);
        return WriteBaseRow(row);
    });
}

bool CAttendanceConfigManager::SetBaseConfig(const BaseConfigParam& config)
{
    // Refused before the transaction begins, so that neither the cache nor the table changes.
    if (!FitsIn(config.CompanyName, Tryssel::Longest::CompanyName) ||
        !FitsIn(config.WeekEndSign, Tryssel::Longest::WeekEndSign))
        return false;
    // Replaces the settings alone; both flags of the row keep their values.
    return ChangeBaseRow([&](BaseRow& row) { row.config = config; });
}

bool CAttendanceConfigManager::SetAllCardReaderValid(bool valid)
{
    return ChangeBaseRow([&](BaseRow& row) { row.allCardReaderValid = valid; });
}

bool CAttendanceConfigManager::SetFirstSetup(bool firstSetup)
{
    return ChangeBaseRow([&](BaseRow& row) { row.firstSetup = firstSetup; });
}

bool CAttendanceConfigManager::SetAttendanceRuleConfig(const AttendanceRuleConfigParam& rules)
{
    // The rules fill their row completely, so unlike the base row nothing has to be read first.
    return InTransaction([&] {
        m_rules.Set(rules);
        return WriteRules(rules);
    });
}

} // namespace Rollcall
