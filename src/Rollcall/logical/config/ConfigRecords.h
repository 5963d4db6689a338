#pragma once

#include "Fondel/TimeUtil.h"

#include <cstdint>
#include <string>

namespace Rollcall {

using Fondel::TimeT;

/// Which swipes are collected from the host.
enum class AuthType
{
    All = 1,
    Card = 2,
    FingerPrint = 3,
    Face = 4,
    CardOrFingerPrint = 5,
    CardOrFace = 6,
    FingerPrintOrFace = 7,
    CardOrFingerPrintOrFace = 8
};

struct BaseConfigParam
{
    std::string CompanyName;
    int StartDateOfWeek = 1;  ///< 1 for Monday to 7 for Sunday
    int StartDateOfMonth = 1; ///< 1 to 31
    int ShiftAcross = 1;
    bool IsMonWeekEnd = false;
    bool IsTuesWeekEnd = false;
    bool IsWedWeekEnd = false;
    bool IsThurWeekEnd = false;
    bool IsFriWeekEnd = false;
    bool IsSatWeekEnd = true;
    bool IsSunWeekEnd = true;
    std::uint32_t ReportColor = 0; ///< 0xRRGGBB; marks weekend days in the forms, as does WeekEndSign
    std::string WeekEndSign;
    Rollcall::AuthType AuthType = Rollcall::AuthType::All;

    /// For 0 (Sunday) to 6 (Saturday); false for any other number.
    bool IsWeekEnd(int weekday) const
    {
        const bool flags[] = {IsSunWeekEnd,  IsMonWeekEnd, IsTuesWeekEnd, IsWedWeekEnd,
                              IsThurWeekEnd, IsFriWeekEnd, IsSatWeekEnd};
        return weekday >= 0 && weekday < std::ssize(flags) && flags[weekday];
    }

    bool operator==(const BaseConfigParam&) const = default;
};

/// All numbers are minutes.
struct AttendanceRuleConfigParam
{
    int LeastWorkMinutes = 0;
    int LateMinutes = 60;       ///< what a missing check-in counts as, unless NoCheckInIsAbsent
    int LeaveEarlyMinutes = 60; ///< what a missing check-out counts as, unless NoCheckOutIsAbsent
    bool NoCheckInIsAbsent = true;
    bool NoCheckOutIsAbsent = true;

    // What a new time period starts with.
    bool MustCheckIn = true;
    bool MustCheckOut = true;
    int BeforeCheckIn = 30;
    int AfterCheckIn = 30;
    int BeforeCheckOut = 30;
    int AfterCheckOut = 30;
    int CountLateMinutes = 1;
    int CountLeaveEarlyMinutes = 1;

    int CountOvertimeMinutes = 30; ///< the least overtime that counts
    int OvertimeMaxMinutes = 1440; ///< per day
    int NonworkdaysOvertime = 60;  ///< the least overtime that counts on a rest day
    bool NonworkdaysCountOvertime = false;

    bool operator==(const AttendanceRuleConfigParam&) const = default;
};

enum class CheckPointType
{
    None = 0, ///< a card reader whose swipes do not count
    CheckIn = 1,
    CheckOut = 2,
    Both = 3
};

constexpr bool CountsAsCheckIn(CheckPointType type)
{
    return type == CheckPointType::CheckIn || type == CheckPointType::Both;
}

constexpr bool CountsAsCheckOut(CheckPointType type)
{
    return type == CheckPointType::CheckOut || type == CheckPointType::Both;
}

struct CheckPointParam
{
    std::string CheckPointID; ///< the ID of the host's card reader
    std::string CheckPointName;
    std::string DoorPosition;
    std::string CheckPointDesc;
    Rollcall::CheckPointType CheckPointType = Rollcall::CheckPointType::Both;

    bool operator==(const CheckPointParam&) const = default;
};

/// Identified by its two dates, which both belong to it.
struct HolidayConfigParam
{
    std::string HolidayName;
    TimeT StartDate = 0;
    TimeT EndDate = 0;

    bool operator==(const HolidayConfigParam&) const = default;
};

struct VacateTypeConfigParam
{
    std::string VacateMainType;
    std::string VacateSubType; ///< see SplitSubTypes and JoinSubTypes

    bool operator==(const VacateTypeConfigParam&) const = default;
};

} // namespace Rollcall
