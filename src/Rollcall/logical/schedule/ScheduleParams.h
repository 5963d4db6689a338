#pragma once

#include "Fondel/TimeUtil.h"

#include <map>
#include <string>
#include <vector>

namespace Rollcall {

using Fondel::TimeT;

inline constexpr int MaxTimePeriods = 32;
inline constexpr int MaxShifts = 64;

/// One working span of a day. Of its times only the time of day counts (see FromQTime).
struct TimePeriodParam
{
    std::string ID;
    std::string Name;
    TimeT AddSerial = 0; ///< the moment of creation, set by the store
    TimeT OnTime = 0;
    TimeT OffTime = 0;

    // The check-in and check-out windows, in minutes before and after the on and off times.
    std::uint16_t BeginSignInTime = 0;
    std::uint16_t EndSignInTime = 0;
    std::uint16_t BeginSignOutTime = 0;
    std::uint16_t EndSignOutTime = 0;

    std::uint16_t LateTime = 0;       ///< minutes after OnTime up to which a check-in is not late
    std::uint16_t LeaveEarlyTime = 0; ///< minutes before OffTime from which a check-out is not early

    // The three unpaid rests, deducted when NoSalaryPeriodValid is set.
    TimeT BeginNoSalaryPeriod1 = 0;
    TimeT EndNoSalaryPeriod1 = 0;
    TimeT BeginNoSalaryPeriod2 = 0;
    TimeT EndNoSalaryPeriod2 = 0;
    TimeT BeginNoSalaryPeriod3 = 0;
    TimeT EndNoSalaryPeriod3 = 0;

    bool MustSignIn = true;
    bool MustSignOut = true;
    bool NoSalaryPeriodValid = false;
    bool EnableHourlyPay = false; ///< worked minutes are rounded down to RoundingUnit and multiplied by TimeRate
    std::uint16_t LeastOnMinutes = 0;
    std::uint16_t RoundingUnit = 1;
    float TimeRate = 1.0F;

    bool operator==(const TimePeriodParam&) const = default;
};

/// One line of the list of time periods.
struct TimePeriodBrief
{
    std::string ID;
    std::string Name;
    TimeT AddSerial = 0;
    TimeT OnTime = 0;
    TimeT OffTime = 0;
};

enum class CycleUnit
{
    Day = 0,
    Week = 1, ///< the cycle begins on a Monday
    Month = 2
};

struct ShiftBaseParam
{
    std::string ID;
    std::string Name;
    TimeT StartDate = 0; ///< not the origin of the cycle: that is the start date of the schedule
    TimeT AddTimeT = 0;  ///< the moment of creation, set by the store
    CycleUnit PeriodType = CycleUnit::Day;
    std::uint16_t PeriodCount = 1;

    bool operator==(const ShiftBaseParam&) const = default;
};

/// One day of a shift's cycle.
struct ShiftDetailParam
{
    std::string ID;                 ///< the shift's
    std::uint16_t SerialNumber = 0; ///< the day of the cycle, from 1
    std::vector<std::string> TimePeriods;

    bool operator==(const ShiftDetailParam&) const = default;
};

/// A shift with its days in cycle order.
struct ShiftParam
{
    ShiftBaseParam Base;
    std::vector<ShiftDetailParam> Details;

    bool operator==(const ShiftParam&) const = default;
};

enum class ArrangeKind
{
    None = 0,
    FollowDepartment = 1, ///< for persons only
    Shift = 2
};

/// What the schedules of persons and of departments have in common.
struct ArrangeParam
{
    std::string ShiftID;
    TimeT StartDate = 0; ///< the first day, from which the shift's cycle counts
    TimeT EndDate = 0;   ///< the last day
    ArrangeKind ArrangeType = ArrangeKind::None;
    bool AttendanceValid = true; ///< attendance is calculated at all
    bool FreeSignIn = false;
    bool FreeSignOut = false;
    bool OvertimeValid = true;
    bool HolidayValid = true; ///< holidays are rest days
    bool SmartValid = false;  ///< TimePeriods are tried when the shift's own do not fit the swipes
    std::vector<std::string> TimePeriods;

    bool WorksShift() const { return AttendanceValid && ArrangeType == ArrangeKind::Shift; }
    /// Dates that were never set are stored as the day of time 0, which begins at or before 0 in every zone.
    bool HasDates() const { return StartDate > 0; }

    bool operator==(const ArrangeParam&) const = default;
};

struct PersonArrangeParam : ArrangeParam
{
    std::string StaffID;

    bool operator==(const PersonArrangeParam&) const = default;
};

struct DepartArrangeParam : ArrangeParam
{
    std::string DepartID;
    bool DefaultArrange = true; ///< persons of the department who have no schedule follow this one
    bool IsSubSame = true;      ///< sub-departments take a copy

    bool operator==(const DepartArrangeParam&) const = default;
};

/// One person's schedule for a single day, which goes before every other.
struct TempArrangeParam
{
    std::string StaffID;
    TimeT ArrangeDate = 0;
    bool FreeSignIn = false;
    bool FreeSignOut = false;
    bool OvertimeValid = true;
    bool HolidayValid = false; ///< a holiday stays a day off all the same
    bool SmartValid = false;
    std::vector<std::string> TimePeriodArrange;
    std::vector<std::string> TimePeriodSmart;

    bool operator==(const TempArrangeParam&) const = default;
};

/// One person's temporary schedules by ArrangeDate.
using TempArrangesByDay = std::map<TimeT, TempArrangeParam>;

struct TempArrangeNotifyParam
{
    std::string StaffID;
    bool HasTempArrange = false;
};

} // namespace Rollcall
