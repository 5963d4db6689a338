#include "logical/schedule/TemporaryScheduling.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/StaffDirectory.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/InAttendance.h"
#include "logical/schedule/PeriodOverlap.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TempArrangeManager.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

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

/// Whether the calculation would judge a past day of a person by a temporary schedule: by the schedules in force on
/// that day, and the department that the day is judged by, the one that its results name where the person has moved
/// since. Later days are judged by the schedules as they stand, as no schedule is stored ahead; so is a past day of a
/// person whose schedule, department's schedule and department have not changed since.
class CPastDays
{
public:
    bool IsInAttendance(const std::string& staffID, TimeT day)
    {
        if (day >= Today())
            return true;
        Versions& versions = VersionsOf(day);
        const bool hasMoved = CAdjustDepartRecodeManager::Instance()->GetAdjustTimeInForce(staffID) > day;
        if (!hasMoved && versions.ChangedPersons.empty() && versions.ChangedDepartments.empty())
            return true;
        PersonInfo person;
        CStaffDirectory::Instance()->GetPersonInfo(staffID, person);
        std::string departmentID = person.DepartmentID;
        if (!versions.Read || (!hasMoved && !versions.ChangedPersons.contains(staffID) &&
                               !versions.ChangedDepartments.contains(departmentID)))
            return true;

        std::string departmentOfDay;
        if (hasMoved && CAttendanceDetailManager::GetDepartmentOfDay(staffID, day, departmentOfDay) &&
            !departmentOfDay.empty())
            departmentID = std::move(departmentOfDay);
        if (!versions.InForceRead) {
            versions.InForceRead = true;
            // A day whose schedules cannot be read is decided as the pages decide it.
            versions.Read = CPersonArrangeManager::QueryPersonArrangesAtDate(day, versions.OfPersons) &&
                            CDepartArrangeManager::QueryDepartArrangesAtDate(day, versions.OfDepartments);
            if (!versions.Read)
                return true;
        }
        return Rollcall::IsInAttendance(Find(versions.OfPersons, staffID), Find(versions.OfDepartments, departmentID));
    }

private:
    struct Versions
    {
        std::set<std::string> ChangedPersons;     ///< with a schedule stored from a later time
        std::set<std::string> ChangedDepartments; ///< likewise
        bool InForceRead = false;
        std::map<std::string, PersonArrangeParam> OfPersons;
        std::map<std::string, DepartArrangeParam> OfDepartments;
        bool Read = true;
    };

    Versions& VersionsOf(TimeT day)
    {
        const auto [versions, isNew] = m_versionsOfDay.try_emplace(day);
        if (isNew) {
            const auto changed = [&](std::string_view statement, std::set<std::string>& out) {
                return Database().Query(statement, {Fondel::TimeUtil::TimeT2StrDatetime(day)},
                                        [&](const Vandro::CSQLite3Recordset& row) { out.insert(row.GetString(0)); });
            };
            versions->second.Read = changed("SELECT DISTINCT StaffID FROM PersonArrange WHERE EnableDate > ?",
                                            versions->second.ChangedPersons) &&
                                    changed("SELECT DISTINCT DepartID FROM DepartArrange WHERE EnableDate > ?",
                                            versions->second.ChangedDepartments);
        }
        return versions->second;
    }

    template <class TParam>
    static const TParam* Find(const std::map<std::string, TParam>& versions, const std::string& ownerID)
    {
        const auto version = versions.find(ownerID);
        return version == versions.end() ? nullptr : &version->second;
    }

    std::map<TimeT, Versions> m_versionsOfDay;
};

/// The days to store: those of persons in attendance now, as the pages ask, on days that the calculation would judge
/// by them.
std::vector<TempArrangeParam> RecordsInAttendance(const TemporaryDays& days)
{
    const std::vector<std::string> staffIDs = PersonsInAttendance(days.StaffIDs);
    CPastDays pastDays;
    std::vector<TempArrangeParam> records;
    records.reserve(staffIDs.size() * days.Days.size());
    for (const TempArrangeParam& day : days.Days) {
        for (const std::string& staffID : staffIDs) {
            if (pastDays.IsInAttendance(staffID, StartOfDay(day.ArrangeDate)))
                records.emplace_back(day).StaffID = staffID;
        }
    }
    return records;
}

bool StoreForPersonsInAttendance(const TemporaryDays& days)
{
    return CTempArrangeManager::Instance()->AddTempArranges(RecordsInAttendance(days));
}

} // namespace

std::optional<TemporaryRefusal> CheckTemporaryDays(const TemporaryDays& days)
{
    if (HasMeetingPeriods(PlanOfTemporaryDays(days.Days)))
        return TemporaryRefusal{.Rule = TemporaryRule::PeriodsApart};
    std::set<std::pair<std::string, QDate>> stored;
    for (const TempArrangeParam& record : RecordsInAttendance(days))
        stored.emplace(record.StaffID, ToQDate(record.ArrangeDate));
    const std::vector<Border> borders = FindBorders(days.Days);
    for (const std::string& staffID : PersonsInAttendance(days.StaffIDs)) {
        for (const Border& border : borders) {
            if (stored.contains({staffID, border.Day}) &&
                IsConflictWithAdjacentDay(staffID, border.Day, *border.PeriodIDs, border.Side))
                return TemporaryRefusal{.StaffID = staffID, .AdjacentDay = FromQDate(Adjacent(border))};
        }
    }
    return std::nullopt;
}

bool ReplacesTemporaryDays(const TemporaryDays& days)
{
    return std::ranges::any_of(RecordsInAttendance(days), [](const TempArrangeParam& record) {
        return CTempArrangeManager::Instance()->HasTempArrangeAt(record.StaffID, record.ArrangeDate);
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
