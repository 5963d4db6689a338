/*
 * Turns detail rows into fill check records, using the time periods as they were on each row's
 * day. The periods of a day are read once per call, at its first detail, and reused for the
 * others.
 */
#include "ui/statistics/RapidFillCheck.h"

#include "logical/StaffDirectory.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {
namespace {

bool CanBeFilled(const AttendanceDetailParam& detail)
{
    return CStaffDirectory::Instance()->HasPerson(detail.PersonGUID) &&
           CTimePeriodManager::Instance()->HasTimePeriod(detail.Period);
}

void AddChecks(const AttendanceDetailParam& detail, const TimePeriodParam& period, FillCheckChoice choice,
               RapidFillCheck& out)
{
    const auto add = [&](FillCheckType type, TimeT timeOfDay, TimeT day) {
        out.Records.push_back({detail.PersonGUID, detail.DepartmentGUID, type, CombineDateAndTime(timeOfDay, day)});
    };
    const TimeT day = detail.AttendenceDate;
    // A period whose off time is before its on time ends on the next day: on at 22:00 and off at
    // 06:00 puts the check-out on the morning after.
    if (choice.CheckIn)
        add(FillCheckType::CheckIn, period.OnTime, day);
    if (choice.CheckOut)
        add(FillCheckType::CheckOut, period.OffTime, period.OnTime <= period.OffTime ? day : NextDay(day));
    // Added once per detail, so a day repeats when several details share it.
    out.Days.push_back(day);
}

} // namespace

// Appends to the result without clearing it; after a false return it may already hold the checks
// of earlier details.
bool PlanRapidFillCheck(const std::vector<AttendanceDetailParam>& details, FillCheckChoice choice, RapidFillCheck& out)
{
    std::map<TimeT, std::map<std::string, TimePeriodParam>> periodsOfDay;
    for (const AttendanceDetailParam& detail : details) {
        const auto [entry, isNew] = periodsOfDay.try_emplace(detail.AttendenceDate);
        auto& [day, periods] = *entry;
        if (isNew && !CTimePeriodManager::QueryTimePeriodsAtDate(day, periods))
            return false;
        if (const auto period = periods.find(detail.Period); period != periods.end() && CanBeFilled(detail))
            AddChecks(detail, period->second, choice, out);
    }
    return true;
}

} // namespace Rollcall
