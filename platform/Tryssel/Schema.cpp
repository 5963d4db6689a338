#include "Tryssel/Schema.h"

namespace Tryssel {

namespace {

// The most characters of each kind of text, as the pages that enter and show them take them.
using Longest::CompanyName;
using Longest::ID;
using Longest::Name;
using Longest::Remark;
constexpr std::size_t Sign = 15;              // of weekend days: Longest::WeekEndSign on the page, but 15 bytes
                                              // stored, as an older version's "NEEDC" and ten bytes still to convert
constexpr std::size_t Time = 19;              // "2026-03-09 07:58:12", and shorter dates and times
constexpr std::size_t Card = 300;             // as the swipe files take it
constexpr std::size_t IDList = 32 * (ID + 1); // of time periods, each followed by ","
constexpr std::size_t NameList = 32 * (Name + 1); // of leave subtypes, each followed by ";"
// of a result: "Department Shift Schedule(", a shift's name and ")"
constexpr std::size_t ScheduleName = 2 * Name;

Column Text(const char* name, std::size_t longest, const std::string& byDefault = {})
{
    return {name, "TEXT DEFAULT '" + byDefault + "'", longest};
}

Column Integer(const char* name, int byDefault = 0)
{
    return {name, "INTEGER DEFAULT " + std::to_string(byDefault)};
}

Column Real(const char* name, int byDefault)
{
    return {name, "REAL DEFAULT " + std::to_string(byDefault)};
}

// Swipes and results are indexed by time first, so that storing a day touches only that day's pages. An index that
// begins with the person would spread every day over the whole history, merely to speed up deleting a person.

// clang-format off
const std::vector<Table> tables = {
    {"BaseConfig",
     {Integer("StartDateOfWeek", 1), Integer("StartDateOfMonth", 1), Integer("ShiftAcross", 1),
      Integer("IsMonWeekEnd"), Integer("IsTuesWeekEnd"), Integer("IsWedWeekEnd"), Integer("IsThurWeekEnd"),
      Integer("IsFriWeekEnd"), Integer("IsSatWeekEnd", 1), Integer("IsSunWeekEnd", 1), Integer("ReportColor"),
      Text("WeekEndSign", Sign, "NOT SET"), Integer("AllCardReaderValid", 1), Integer("IsFirstSetup", 1),
      Text("CompanyName", CompanyName), Integer("AuthType", 1)},
     {}, Rows::One},
    {"AttendanceRuleConfig",
     {Integer("LeastWorkMinutes"), Integer("LateMinutes", 60), Integer("LeaveEarlyMinutes", 60),
      Integer("NoCheckInIsAbsent", 1), Integer("NoCheckOutIsAbsent", 1), Integer("MustCheckIn", 1),
      Integer("MustCheckOut", 1), Integer("BeforeCheckIn", 30), Integer("AfterCheckIn", 30),
      Integer("BeforeCheckOut", 30), Integer("AfterCheckOut", 30), Integer("CountLateMinutes", 1),
      Integer("CountLeaveEarlyMinutes", 1), Integer("CountOvertimeMinutes", 30),
      Integer("OvertimeMaxMinutes", 1440), Integer("NonworkdaysOvertime", 60), Integer("NonworkdaysCountOvertime")},
     {}, Rows::One},
    {"CheckPoint",
     {Text("CheckPointID", ID), Text("CheckPointName", Name), Integer("CheckPointType", 3), Text("DoorPosition", Name),
      Text("CheckPointDesc", Remark)},
     {{"CheckPointID"}}},
    {"HolidayConfig",
     {Text("HolidayName", Name), Text("StartDate", Time), Text("EndDate", Time)},
     {}},
    {"VacateTypeConfig",
     {Text("VacateMainType", Name), Text("VacateSubType", NameList)},
     {}},
    {"TimePeriod",
     {Text("ID", ID), Text("Name", Name), Text("EnableDate", Time), Integer("AddSerial"), Integer("Invalid"),
      Text("OnTime", Time), Text("OffTime", Time), Integer("BeginSignInTime", 30), Integer("EndSignInTime", 30),
      Integer("BeginSignOutTime", 30), Integer("EndSignOutTime", 30), Integer("LateTime"), Integer("LeaveEarlyTime"),
      Integer("MustSignIn", 1), Integer("MustSignOut", 1), Integer("LeastOnMinutes"), Integer("EnableHourlyPay"),
      Real("TimeRate", 1), Integer("RoundingUnit", 1), Integer("NoSalaryPeriodValid"),
      Text("BeginNoSalaryPeriod1", Time, "00:00:00"), Text("EndNoSalaryPeriod1", Time, "00:00:00"),
      Text("BeginNoSalaryPeriod2", Time, "00:00:00"), Text("EndNoSalaryPeriod2", Time, "00:00:00"),
      Text("BeginNoSalaryPeriod3", Time, "00:00:00"), Text("EndNoSalaryPeriod3", Time, "00:00:00")},
     {{"ID", "EnableDate"}}},
    {"ShiftBase",
     {Text("ID", ID), Text("Name", Name), Text("EnableDate", Time), Integer("AddTimeT"), Text("StartDate", Time),
      Integer("PeriodType"), Integer("PeriodCount", 1), Integer("Invalid")},
     {{"ID", "EnableDate"}}},
    {"ShiftDetail",
     {Text("ID", ID), Integer("SerialNumber"), Text("EnableDate", Time), Text("TimePeriod", IDList)},
     {{"ID", "EnableDate", "SerialNumber"}}},
    {"DepartArrange",
     {Text("DepartID", ID), Text("ShiftID", ID), Text("TimePeriods", IDList), Text("StartDate", Time),
      Text("EndDate", Time), Text("EnableDate", Time), Integer("ArrangeType"), Integer("AttendanceValid", 1),
      Integer("FreeSignIn"), Integer("FreeSignOut"), Integer("OvertimeValid", 1), Integer("HolidayValid", 1),
      Integer("SmartValid"), Integer("DefaultArrange", 1), Integer("IsSubSame", 1)},
     {{"DepartID", "EnableDate"}}},
    {"PersonArrange",
     {Text("StaffID", ID), Text("ShiftID", ID), Text("TimePeriods", IDList), Text("StartDate", Time),
      Text("EndDate", Time), Text("EnableDate", Time), Integer("ArrangeType"), Integer("AttendanceValid", 1),
      Integer("FreeSignIn"), Integer("FreeSignOut"), Integer("OvertimeValid", 1), Integer("HolidayValid", 1),
      Integer("SmartValid")},
     {{"StaffID", "EnableDate"}}},
    {"TempArrange",
     {Text("StaffID", ID), Text("TimePeriodArrange", IDList), Text("TimePeriodSmart", IDList),
      Text("ArrangeDate", Time), Integer("FreeSignIn"), Integer("FreeSignOut"), Integer("OvertimeValid", 1),
      Integer("HolidayValid"), Integer("SmartValid")},
     {{"StaffID", "ArrangeDate"}, {"ArrangeDate"}}},
    {"VacateInfo",
     {Text("PersonGUID", ID), Text("DepartmentGUID", ID), Text("VacateType", Name), Text("VacateCause", Name),
      Text("StartTime", Time), Text("EndTime", Time), Text("Remark", Remark)},
     {{"EndTime"}, {"PersonGUID", "StartTime"}}},
    {"FillCheck",
     {Text("PersonGUID", ID), Text("DepartmentGUID", ID), Integer("FillCheckType"), Text("FillCheckDateTime", Time),
      Text("Remark", Remark)},
     {{"FillCheckDateTime"}, {"PersonGUID", "FillCheckDateTime"}}},
    {"AdjustDepartRecode",
     {Text("PerosonGUID", ID), Integer("LastAdjustTimeT")},
     {{"PerosonGUID"}}},
    // The days whose stored swipes were collected after the day had ended, and so are all of them.
    {"CollectedDay",
     {Text("CollectedDate", Time)},
     {}},
    {"OriginalRecord",
     {Text("PersonGUID", ID), Text("DepartmentGUID", ID), Text("SwipCardTime", Time), Integer("AuthenticationType"),
      Text("CardID", Card), Integer("CheckPointType", 3)},
     {{"SwipCardTime"}}, Rows::Daily},
    {"AttendanceDetail",
     {Text("PersonGUID", ID), Text("DepartmentGUID", ID), Text("AttendenceDate", Time), Text("Shift", ScheduleName),
      Text("Period", ID), Integer("StartWorkStatus"), Integer("EndWorkStatus"), Text("CheckInTime", Time),
      Text("CheckOutTime", Time), Integer("LateDuration"), Integer("EarlyDuration"), Integer("AttendanceDuration"),
      Integer("AbsenceDuration"), Integer("VacateDuration"), Integer("OvertimeDuration"), Integer("LackOfTime")},
     {{"AttendenceDate DESC", "PersonGUID"}}, Rows::Daily},
    {"AbnormalStatistics",
     {Text("PersonGUID", ID), Text("DepartmentGUID", ID), Text("AttendenceDate", Time), Text("AbnormalStatus", Name),
      Text("StartTime", Time), Text("EndTime", Time)},
     {{"AttendenceDate"}, {"StartTime", "EndTime"}}, Rows::Daily},
    {"OvertimeStatistics",
     {Text("PersonGUID", ID), Text("DepartmentGUID", ID), Text("OvertimeDate", Time), Integer("Duration"),
      Integer("OvertimeType")},
     {{"OvertimeDate DESC", "PersonGUID"}}, Rows::Daily},
};
// clang-format on

} // namespace

const std::vector<Table>& AttendanceSchema()
{
    return tables;
}

} // namespace Tryssel
