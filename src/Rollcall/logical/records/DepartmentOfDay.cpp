#include "logical/records/DepartmentOfDay.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/records/AdjustDepartRecodeManager.h"

#include <algorithm>

namespace Rollcall {

namespace {

/// How far from the day the results of other days are looked for. The results are indexed by date first, so a person
/// who has none, such as one out of attendance, costs a walk through every person's results of the days searched;
/// within a week, any day of a schedule has its row.
constexpr int DaysSearched = 7;

/// The department of the nearer of the two days around, the earlier of two as near; empty without either.
std::string Nearer(const std::optional<DatedDepartment>& before, const std::optional<DatedDepartment>& after, TimeT day)
{
    if (before && (!after || DaysBetween(day, before->Day) <= DaysBetween(after->Day, day)))
        return before->DepartmentID;
    return after ? after->DepartmentID : std::string();
}

/// A swipe collected again after the move is filed under the new department, so only another one names the old.
bool NameDepartmentOfThen(const StaffRowInfo& person, TimeT day, TimeT lastSecond, TimeT moved, std::string& out)
{
    if (!CAttendanceDetailManager::GetDepartmentOfDay(person.PersonGUID, day, out))
        return false;
    if (out.empty() &&
        !COriginalRecordManager::GetDepartmentOfSwipes(person.PersonGUID, day, lastSecond, person.DepartmentGUID, out))
        return false;
    if (!out.empty())
        return true;
    std::optional<DatedDepartment> before;
    std::optional<DatedDepartment> after;
    using Nearest = CAttendanceDetailManager::NearestDay;
    const TimeT untilSearched = std::min(moved, AddDays(day, DaysSearched + 1));
    if (!CAttendanceDetailManager::GetDepartmentOfDays(person.PersonGUID, AddDays(day, -DaysSearched), day,
                                                       Nearest::Latest, before) ||
        !CAttendanceDetailManager::GetDepartmentOfDays(person.PersonGUID, lastSecond + 1, untilSearched,
                                                       Nearest::Earliest, after))
        return false;
    out = Nearer(before, after, day);
    return true;
}

} // namespace

bool JudgeDepartmentOfDay(const StaffRowInfo& person, TimeT day, TimeT lastSecond, DepartmentOfDay& out)
{
    out = {};
    if (person.JoinDate > lastSecond) {
        out.Judgement = DepartmentOfDay::Verdict::NotJoinedYet;
        return true;
    }
    const TimeT moved = CAdjustDepartRecodeManager::Instance()->GetAdjustTimeInForce(person.PersonGUID);
    if (moved <= day) {
        out.DepartmentID = person.DepartmentGUID;
        return true;
    }
    if (!NameDepartmentOfThen(person, day, lastSecond, moved, out.DepartmentID))
        return false;
    if (out.DepartmentID.empty())
        out.Judgement = DepartmentOfDay::Verdict::MovedUnnamed;
    return true;
}

} // namespace Rollcall
