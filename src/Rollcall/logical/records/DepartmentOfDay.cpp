#include "logical/records/DepartmentOfDay.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/records/AdjustDepartRecodeManager.h"

#include <cstdint>

namespace Rollcall {

namespace {

/// The department that the results of the nearest other day before the move name, the earlier of two as near; empty
/// when no such day has results. Days are looked up one by one, each a seek of the index by date and person, so a
/// person away for weeks costs as little as one who has results of the day before.
bool NameByTheNearestDay(const std::string& personID, TimeT day, TimeT moved, std::string& out)
{
    out.clear();
    TimeT first = 0;
    if (!CAttendanceDetailManager::GetFirstDay(first))
        return false;
    if (first == 0)
        return true;
    for (std::int64_t step = 1;; ++step) {
        const TimeT earlier = AddDays(day, -step);
        const TimeT later = AddDays(day, step);
        const bool searchEarlier = earlier >= first;
        const bool searchLater = later < moved;
        if (!searchEarlier && !searchLater)
            return true;
        if (searchEarlier && !CAttendanceDetailManager::GetDepartmentFiledOn(personID, earlier, out))
            return false;
        if (out.empty() && searchLater && !CAttendanceDetailManager::GetDepartmentFiledOn(personID, later, out))
            return false;
        if (!out.empty())
            return true;
    }
}

/// A swipe collected again after the move is filed under the new department, so only another one names the old.
bool NameDepartmentOfThen(const StaffRowInfo& person, TimeT day, TimeT lastSecond, TimeT moved, std::string& out)
{
    if (!CAttendanceDetailManager::GetDepartmentOfDay(person.PersonGUID, day, out))
        return false;
    if (out.empty() &&
        !COriginalRecordManager::GetDepartmentOfSwipes(person.PersonGUID, day, lastSecond, person.DepartmentGUID, out))
        return false;
    return !out.empty() || NameByTheNearestDay(person.PersonGUID, day, moved, out);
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
