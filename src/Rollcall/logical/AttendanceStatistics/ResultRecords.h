#pragma once

#include "Fondel/TimeUtil.h"

#include <string>

// What the calculation stores. A day is held as its first moment.
namespace Rollcall {

using Fondel::TimeT;

/// How the check-in side or the check-out side of a time period went.
enum class WorkStatus
{
    Normal = 0,
    NotRequired = 1,
    Overtime = 2, ///< on both sides: overtime on a rest day
    Late = 3,
    EarlyLeave = 4,
    NoValidPunch = 5,
    FilledCheckIn = 6,
    FilledCheckOut = 7,
    OnLeave = 8
};

enum class OvertimeType
{
    Workday = 0,
    Weekend = 1,
    Holiday = 2,
    RestDay = 3 ///< a day without a schedule that is neither a weekend day nor a holiday
};

/// One time period of a person's day. Identified by person, day, shift and period. Durations are minutes.
struct AttendanceDetailParam
{
    std::string PersonGUID;
    std::string DepartmentGUID;
    TimeT AttendenceDate = 0;
    std::string Shift;  ///< the name under which the schedule is shown
    std::string Period; ///< the time period's ID
    WorkStatus StartWorkStatus = WorkStatus::Normal;
    WorkStatus EndWorkStatus = WorkStatus::Normal;
    TimeT CheckInTime = 0;  ///< 0 for none
    TimeT CheckOutTime = 0; ///< 0 for none
    int LateDuration = 0;
    int EarlyDuration = 0;
    int AttendanceDuration = 0;
    int AbsenceDuration = 0;
    int VacateDuration = 0;
    int OvertimeDuration = 0;
    int LackOfTime = 0; ///< seconds

    bool operator==(const AttendanceDetailParam&) const = default;
};

/// One anomaly. Identified by its person and its two times.
struct AbnormalStatisticsParam
{
    std::string PersonGUID;
    std::string DepartmentGUID;
    TimeT AttendenceDate = 0;
    std::string AbnormalStatus;
    TimeT StartTime = 0;
    TimeT EndTime = 0;

    bool operator==(const AbnormalStatisticsParam&) const = default;
};

/// A person's overtime of one day.
struct OvertimeStatisticsParam
{
    std::string PersonGUID;
    std::string DepartmentGUID;
    TimeT OvertimeDate = 0;
    int Duration = 0; ///< minutes
    Rollcall::OvertimeType OvertimeType = Rollcall::OvertimeType::Workday;

    bool operator==(const OvertimeStatisticsParam&) const = default;
};

} // namespace Rollcall
