/*
 * Decides whether changed settings may be stored, but stores nothing itself. The checks compare a
 * candidate with the stored records that the caller passes in, and return the first fault found or
 * nullopt, so the order of the tests decides which fault is reported. The rest supports those
 * checks or prepares data for callers: the limits of the minute fields, the leave types to list,
 * and the days that a change of holidays affects.
 */
#include "logical/config/SettingsRules.h"

#include "Tryssel/Schema.h"
#include "logical/calculation/Recalculation.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/database/StoredText.h"

#include <set>

namespace Rollcall {

namespace {

// Applies to one main type, while MaxSubTypes counts those of all together. Being the higher of
// the two, it cuts only lists that are already past that rule.
constexpr std::size_t MaxListedSubTypes = 40;

constexpr int WholeDayMinutes = 1440;
constexpr int WorkingDayMinutes = 480;

bool HaveSameDates(const HolidayConfigParam& first, const HolidayConfigParam& second)
{
    return first.StartDate == second.StartDate && first.EndDate == second.EndDate;
}

bool ShareADay(const HolidayConfigParam& first, const HolidayConfigParam& second)
{
    // Two ranges share a day when neither ends before the other starts. For 1 to 3 May and 3 to 5
    // May the differences are 0 and 4 days, so they overlap on the 3rd.
    return DaysBetween(first.EndDate, second.StartDate) >= 0 && DaysBetween(second.EndDate, first.StartDate) >= 0;
}

std::set<TimeT> RecalculableDaysOf(const std::vector<HolidayConfigParam>& holidays)
{
    // The set merges repeated days and sorts them, and DaysAffected needs sorted input.
    std::set<TimeT> days;
    for (const HolidayConfigParam& holiday : holidays)
        std::ranges::copy(RecalculableDaysOfRange(holiday.StartDate, holiday.EndDate), std::inserter(days, days.end()));
    return days;
}

} // namespace

std::span<int AttendanceRuleConfigParam::*const> RulesMinutes()
{
    // In the order of the record, which is that of the rules page's fields.
    static constexpr int AttendanceRuleConfigParam::*minutes[] = {
        &AttendanceRuleConfigParam::LeastWorkMinutes,       &AttendanceRuleConfigParam::LateMinutes,
        &AttendanceRuleConfigParam::LeaveEarlyMinutes,      &AttendanceRuleConfigParam::BeforeCheckIn,
        &AttendanceRuleConfigParam::AfterCheckIn,           &AttendanceRuleConfigParam::BeforeCheckOut,
        &AttendanceRuleConfigParam::AfterCheckOut,          &AttendanceRuleConfigParam::CountLateMinutes,
        &AttendanceRuleConfigParam::CountLeaveEarlyMinutes, &AttendanceRuleConfigParam::CountOvertimeMinutes,
        &AttendanceRuleConfigParam::OvertimeMaxMinutes,     &AttendanceRuleConfigParam::NonworkdaysOvertime};
    // The array is static, so the span stays valid after the return.
    return minutes;
}

std::optional<CheckPointFault> CheckCheckPoint(const CheckPointParam& candidate, const std::string& modifiedID,
                                               const std::vector<CheckPointParam>& stored)
{
    if (candidate.CheckPointID.empty())
        return CheckPointFault::NoCardReader;
    if (candidate.CheckPointName.empty())
        return CheckPointFault::NoName;
    if (!FitsIn(candidate.CheckPointName, Tryssel::Longest::Name))
        return CheckPointFault::NameTooLong;
    if (!FitsIn(candidate.DoorPosition, Tryssel::Longest::Name))
        return CheckPointFault::DoorPositionTooLong;
    if (!FitsIn(candidate.CheckPointDesc, Tryssel::Longest::Remark))
        return CheckPointFault::DescriptionTooLong;
    for (const CheckPointParam& other : stored) {
        // The record being replaced must not clash with itself, or saving it under its own name
        // would be refused.
        if (other.CheckPointID == modifiedID)
            continue;
        if (other.CheckPointID == candidate.CheckPointID)
            return CheckPointFault::CardReaderTaken;
        if (other.CheckPointName == candidate.CheckPointName)
            return CheckPointFault::NameTaken;
    }
    return std::nullopt;
}

std::optional<HolidayFault> CheckRoomForHoliday(const std::vector<HolidayConfigParam>& stored)
{
    // With 255 stored one more is accepted, with 256 none.
    if (std::ssize(stored) >= MaxHolidays)
        return HolidayFault::TooMany;
    return std::nullopt;
}

std::optional<HolidayFault> CheckHoliday(const HolidayConfigParam& candidate,
                                         const std::optional<HolidayConfigParam>& modified,
                                         const std::vector<HolidayConfigParam>& stored)
{
    if (candidate.HolidayName.empty())
        return HolidayFault::NoName;
    if (!FitsIn(candidate.HolidayName, Tryssel::Longest::Name))
        return HolidayFault::NameTooLong;
    // Equal dates pass: they make a holiday of one day.
    if (candidate.StartDate > candidate.EndDate)
        return HolidayFault::StartsAfterEnd;
    // Holds for a modified holiday too, even when its dates stay as they are stored.
    if (candidate.StartDate < GetThreeMonthsAgo())
        return HolidayFault::StartsTooEarly;
    const bool overlaps = std::ranges::any_of(stored, [&](const HolidayConfigParam& other) {
        // The holiday being replaced is recognised by its dates and left out, so it can be moved
        // onto days that it covers already.
        return !(modified && HaveSameDates(other, *modified)) && ShareADay(candidate, other);
    });
    if (overlaps)
        return HolidayFault::Overlaps;
    return std::nullopt;
}

std::vector<TimeT> DaysAffected(const std::vector<HolidayConfigParam>& before,
                                const std::vector<HolidayConfigParam>& after)
{
    std::vector<TimeT> days;
    // Days that are a holiday both before and after drop out, since nothing changes for them.
    // Moving a holiday from 1 to 3 May to 2 to 4 May leaves the 1st and the 4th, if both can be
    // recalculated.
    std::ranges::set_symmetric_difference(RecalculableDaysOf(before), RecalculableDaysOf(after),
                                          std::back_inserter(days));
    return days;
}

std::vector<VacateMainType> ListedVacateTypes(const std::vector<VacateTypeConfigParam>& stored)
{
    std::vector<VacateMainType> listed;
    for (const auto& [name, subTypeText] : stored) {
        // Of repeated main types the first one stored is listed, and the sub types of the later
        // ones are not merged into it.
        if (name.empty() || listed.size() == MaxMainTypes ||
            std::ranges::count(listed, name, &VacateMainType::name) > 0)
            continue;
        std::vector<std::string> subTypes = SplitSubTypes(subTypeText);
        // Without the minimum, resize would pad a shorter list with empty names.
        subTypes.resize(std::min(subTypes.size(), MaxListedSubTypes));
        listed.push_back({name, std::move(subTypes)});
    }
    return listed;
}

std::optional<VacateTypeFault> CheckRoomForMainType(const std::vector<VacateTypeConfigParam>& stored)
{
    // Counts the listed types, not the rows, so a row with an empty or repeated name takes up no
    // room.
    if (std::ssize(ListedVacateTypes(stored)) >= MaxMainTypes)
        return VacateTypeFault::TooManyMainTypes;
    return std::nullopt;
}

std::optional<VacateTypeFault> CheckRoomForSubType(const std::vector<VacateTypeConfigParam>& stored)
{
    int count = 0;
    // Here all rows count, including those that ListedVacateTypes leaves out.
    for (const VacateTypeConfigParam& type : stored)
        count += static_cast<int>(SplitSubTypes(type.VacateSubType).size());
    if (count >= MaxSubTypes)
        return VacateTypeFault::TooManySubTypes;
    return std::nullopt;
}

std::optional<VacateTypeFault> CheckVacateTypeName(const std::string& name, const std::string& oldName,
                                                   const std::vector<VacateTypeConfigParam>& stored)
{
    if (name.empty())
        return VacateTypeFault::NoName;
    if (!FitsIn(name, Tryssel::Longest::Name))
        return VacateTypeFault::NameTooLong;
    // Keeping the old name is accepted without a search, which would otherwise find the type
    // itself. For a new type `oldName` is empty and the name is not, so the search takes place.
    const bool taken =
        name != oldName && std::ranges::any_of(stored, [&](const VacateTypeConfigParam& type) {
            return type.VacateMainType == name || std::ranges::count(SplitSubTypes(type.VacateSubType), name) > 0;
        });
    if (taken)
        return VacateTypeFault::NameTaken;
    return std::nullopt;
}

int MostMinutes(int AttendanceRuleConfigParam::*minutes)
{
    using Rules = AttendanceRuleConfigParam;
    // These two fields stand in for a missing check-in or check-out, so they stop at 480 minutes.
    // The other fields may reach 1440.
    return minutes == &Rules::LateMinutes || minutes == &Rules::LeaveEarlyMinutes ? WorkingDayMinutes : WholeDayMinutes;
}

std::optional<RulesRefusal> CheckAttendanceRules(const AttendanceRuleConfigParam& rules,
                                                 const AttendanceRuleConfigParam& stored)
{
    for (int AttendanceRuleConfigParam::*minutes : RulesMinutes()) {
        // A stored maximum of 2000 overtime minutes does not block saving other fields, but
        // changing it to 1500 is refused, as that is still above 1440.
        const bool kept = rules.*minutes == stored.*minutes;
        if (!kept && (rules.*minutes < 0 || rules.*minutes > MostMinutes(minutes)))
            return RulesRefusal{RulesFault::MinutesOutOfRange, minutes};
    }
    // Unlike the ranges, this pair is checked even when both numbers are unchanged. With
    // AfterCheckIn at 30, a CountLateMinutes of 30 passes and 31 is refused.
    if (rules.MustCheckIn && rules.CountLateMinutes > rules.AfterCheckIn)
        return RulesRefusal{RulesFault::LateBeyondCheckIn};
    if (rules.MustCheckOut && rules.CountLeaveEarlyMinutes > rules.BeforeCheckOut)
        return RulesRefusal{RulesFault::EarlyBeyondCheckOut};
    return std::nullopt;
}

} // namespace Rollcall
