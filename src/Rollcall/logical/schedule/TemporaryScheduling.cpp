#include "logical/schedule/TemporaryScheduling.h"

#include "logical/StaffDirectory.h"
#include "logical/database/DateHelpers.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/InAttendance.h"
#include "logical/schedule/PeriodOverlap.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TempArrangeManager.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace Rollcall {

namespace {

/// Where a new day meets a day that is not new, which may hold a stored temporary schedule.
struct Border
{
    QDate Day;
    AdjacentDay Side;
    const std::vector<std::string>* PeriodIDs;
};

QDate Adjacent(const Border& border)
{
    return border.Day.addDays(border.Side == AdjacentDay::Before ? -1 : 1);
}

/// In the order of the days, the day before first. Days without periods have none.
std::vector<Border> FindBorders(const std::vector<TempArrangeParam>& days)
{
    std::map<QDate, const std::vector<std::string>*> byDate;
    for (const TempArrangeParam& day : days)
        byDate[ToQDate(day.ArrangeDate)] = &day.TimePeriodArrange;

    std::vector<Border> borders;
    for (const auto& [date, periodIDs] : byDate) {
        for (const AdjacentDay side : {AdjacentDay::Before, AdjacentDay::After}) {
            const Border border{date, side, periodIDs};
            if (!periodIDs->empty() && !byDate.contains(Adjacent(border)))
                borders.push_back(border);
        }
    }
    return borders;
}

} // namespace

std::vector<std::string> PersonsInAttendance(const std::vector<std::string>& personIDs)
{
    std::vector<std::string> tracked;
    std::ranges::copy_if(personIDs, std::back_inserter(tracked), [](const std::string& personID) {
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(personID, person);
        const PersonArrangeParam own = CPersonArrangeManager::Instance()->GetPersonArrange(personID);
        const DepartArrangeParam department = CDepartArrangeManager::Instance()->GetDepartArrange(person.DepartmentID);
        return IsInAttendance(&own, &department);
    });
    return tracked;
}

namespace {

bool StoreForPersonsInAttendance(const TemporaryDays& days)
{
    const std::vector<std::string> staffIDs = PersonsInAttendance(days.StaffIDs);
    std::vector<TempArrangeParam> records;
    records.reserve(staffIDs.size() * days.Days.size());
    for (const TempArrangeParam& day : days.Days) {
        for (const std::string& staffID : staffIDs)
            records.emplace_back(day).StaffID = staffID;
    }
    return CTempArrangeManager::Instance()->AddTempArranges(records);
}

} // namespace

std::optional<TemporaryRefusal> CheckTemporaryDays(const TemporaryDays& days)
{
    if (HasMeetingPeriods(PlanOfTemporaryDays(days.Days)))
        return TemporaryRefusal{.Rule = TemporaryRule::PeriodsApart};
    const std::vector<Border> borders = FindBorders(days.Days);
    for (const std::string& staffID : PersonsInAttendance(days.StaffIDs)) {
        for (const Border& border : borders) {
            if (IsConflictWithAdjacentDay(staffID, border.Day, *border.PeriodIDs, border.Side))
                return TemporaryRefusal{.StaffID = staffID, .AdjacentDay = FromQDate(Adjacent(border))};
        }
    }
    return std::nullopt;
}

bool ReplacesTemporaryDays(const TemporaryDays& days)
{
    return std::ranges::any_of(PersonsInAttendance(days.StaffIDs), [&](const std::string& staffID) {
        return std::ranges::any_of(days.Days, [&](const TempArrangeParam& day) {
            return CTempArrangeManager::Instance()->HasTempArrangeAt(staffID, day.ArrangeDate);
        });
    });
}

TemporaryOutcome SaveTemporaryDays(const TemporaryDays& days)
{
    return TemporaryOutcome::CheckedWrite([&] { return CheckTemporaryDays(days); },
                                          [&] { return StoreForPersonsInAttendance(days); });
}

bool DeleteTemporaryDay(const std::string& staffID, TimeT day)
{
    return CTempArrangeManager::Instance()->DeleteTempArrange(staffID, day);
}

} // namespace Rollcall
