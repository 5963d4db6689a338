#include "Tryssel/Schema.h"

namespace Tryssel {

namespace {

Column Text(const char* name, const std::string& byDefault = {})
{
    return {name, "TEXT DEFAULT '" + byDefault + "'"};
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
      Text("WeekEndSign", "NOT SET"), Integer("AllCardReaderValid", 1), Integer("IsFirstSetup", 1),
      Text("CompanyName"), Integer("AuthType", 1)},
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
     {Text("CheckPointID"), Text("CheckPointName"), Integer("CheckPointType", 3), Text("DoorPosition"),
      Text("CheckPointDesc")},
     {{"CheckPointID"}}},
    {"HolidayConfig",
     {Text("HolidayName"), Text("StartDate"), Text("EndDate")},
     {}},
    {"VacateTypeConfig",
     {Text("VacateMainType"), Text("VacateSubType")},
     {}},
    {"TimePeriod",
     {Text("ID"), Text("Name"), Text("EnableDate"), Integer("AddSerial"), Integer("Invalid"), Text("OnTime"),
      Text("OffTime"), Integer("BeginSignInTime", 30), Integer("EndSignInTime", 30),
      Integer("BeginSignOutTime", 30), Integer("EndSignOutTime", 30), Integer("LateTime"),
      Integer("LeaveEarlyTime"), Integer("MustSignIn", 1), Integer("MustSignOut", 1), Integer("LeastOnMinutes"),
      Integer("EnableHourlyPay"), Real("TimeRate", 1), Integer("RoundingUnit", 1), Integer("NoSalaryPeriodValid"),
      Text("BeginNoSalaryPeriod1", "00:00:00"), Text("EndNoSalaryPeriod1", "00:00:00"),
      Text("BeginNoSalaryPeriod2", "00:00:00"), Text("EndNoSalaryPeriod2", "00:00:00"),
      Text("BeginNoSalaryPeriod3", "00:00:00"), Text("EndNoSalaryPeriod3", "00:00:00")},
     {{"ID", "EnableDate"}}},
    {"ShiftBase",
     {Text("ID"), Text("Name"), Text("EnableDate"), Integer("AddTimeT"), Text("StartDate"), Integer("PeriodType"),
      Integer("PeriodCount", 1), Integer("Invalid")},
     {{"ID", "EnableDate"}}},
    {"ShiftDetail",
     {Text("ID"), Integer("SerialNumber"), Text("EnableDate"), Text("TimePeriod")},
     {{"ID", "EnableDate", "SerialNumber"}}},
    {"DepartArrange",
     {Text("DepartID"), Text("ShiftID"), Text("TimePeriods"), Text("StartDate"), Text("EndDate"),
      Text("EnableDate"), Integer("ArrangeType"), Integer("AttendanceValid", 1), Integer("FreeSignIn"),
      Integer("FreeSignOut"), Integer("OvertimeValid", 1), Integer("HolidayValid", 1), Integer("SmartValid"),
      Integer("DefaultArrange", 1), Integer("IsSubSame", 1)},
     {{"DepartID", "EnableDate"}}},
    {"PersonArrange",
     {Text("StaffID"), Text("ShiftID"), Text("TimePeriods"), Text("StartDate"), Text("EndDate"), Text("EnableDate"),
      Integer("ArrangeType"), Integer("AttendanceValid", 1), Integer("FreeSignIn"), Integer("FreeSignOut"),
      Integer("OvertimeValid", 1), Integer("HolidayValid", 1), Integer("SmartValid")},
     {{"StaffID", "EnableDate"}}},
    {"TempArrange",
     {Text("StaffID"), Text("TimePeriodArrange"), Text("TimePeriodSmart"), Text("ArrangeDate"),
      Integer("FreeSignIn"), Integer("FreeSignOut"), Integer("OvertimeValid", 1), Integer("HolidayValid"),
      Integer("SmartValid")},
     {{"StaffID", "ArrangeDate"}, {"ArrangeDate"}}},
    {"VacateInfo",
     {Text("PersonGUID"), Text("DepartmentGUID"), Text("VacateType"), Text("VacateCause"), Text("StartTime"),
      Text("EndTime"), Text("Remark")},
     {{"EndTime"}, {"PersonGUID", "StartTime"}}},
    {"FillCheck",
     {Text("PersonGUID"), Text("DepartmentGUID"), Integer("FillCheckType"), Text("FillCheckDateTime"),
      Text("Remark")},
     {{"FillCheckDateTime"}, {"PersonGUID", "FillCheckDateTime"}}},
    {"AdjustDepartRecode",
     {Text("PerosonGUID"), Integer("LastAdjustTimeT")},
     {{"PerosonGUID"}}},
    {"OriginalRecord",
     {Text("PersonGUID"), Text("DepartmentGUID"), Text("SwipCardTime"), Integer("AuthenticationType"),
      Text("CardID"), Integer("CheckPointType", 3)},
     {{"SwipCardTime"}}, Rows::Daily},
    {"AttendanceDetail",
     {Text("PersonGUID"), Text("DepartmentGUID"), Text("AttendenceDate"), Text("Shift"), Text("Period"),
      Integer("StartWorkStatus"), Integer("EndWorkStatus"), Text("CheckInTime"), Text("CheckOutTime"),
      Integer("LateDuration"), Integer("EarlyDuration"), Integer("AttendanceDuration"), Integer("AbsenceDuration"),
      Integer("VacateDuration"), Integer("OvertimeDuration"), Integer("LackOfTime")},
     {{"AttendenceDate DESC", "PersonGUID"}}, Rows::Daily},
    {"AbnormalStatistics",
     {Text("PersonGUID"), Text("DepartmentGUID"), Text("AttendenceDate"), Text("AbnormalStatus"), Text("StartTime"),
      Text("EndTime")},
     {{"AttendenceDate"}, {"StartTime", "EndTime"}}, Rows::Daily},
    {"OvertimeStatistics",
     {Text("PersonGUID"), Text("DepartmentGUID"), Text("OvertimeDate"), Integer("Duration"), Integer("OvertimeType")},
     {{"OvertimeDate DESC", "PersonGUID"}}, Rows::Daily},
};
// clang-format on

} // namespace

const std::vector<Table>& AttendanceSchema()
{
    return tables;
}

} // namespace Tryssel
