/*
 * Plans and stores temporary schedules for a list of persons on a list of days. PlanTemporaryDays
 * takes the persons one by one and sorts their days into records to store and days passed over
 * with a reason; CDaysJudged keeps what it reads per day for these tests. CheckPlan then looks for
 * periods that meet, among the new days and against stored neighbours. The check, the replace
 * question and the save all start from such a plan, so they agree on which days count; the save
 * alone also refuses an empty one.
 */
#include "logical/schedule/TemporaryScheduling.h"

#include "logical/StaffDirectory.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/DepartmentOfDay.h"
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
    // The pointers lead into the caller's days, so the borders hold only while that vector is
    // unchanged. Where two entries share a date, the later one in the list counts.
    std::map<QDate, const std::vector<std::string>*> byDate;
    for (const TempArrangeParam& day : days)
        byDate[ToQDate(day.ArrangeDate)] = &day.TimePeriodArrange;

    std::vector<Border> borders;
    for (const auto& [date, periodIDs] : byDate) {
        for (const AdjacentDay side : {AdjacentDay::Before, AdjacentDay::After}) {
            const Border border{date, side, periodIDs};
            // A neighbour that is itself new gives no border, even if it has no periods. New days
            // 10, 11 and 13 with periods leave four borders: before 10, after 11, before 13 and
            // after 13.
            if (!periodIDs->empty() && !byDate.contains(Adjacent(border)))
                borders.push_back(border);
        }
    }
    return borders;
}

} // namespace

namespace {

/// The person as the staff list has them.
StaffRowInfo RowOf(const std::string& personID, PersonInfo& person)
{
    CStaffDirectory::Instance()->GetPersonInfo(personID, person);
    return {.PersonGUID = personID, .DepartmentGUID = person.DepartmentID, .JoinDate = person.JoinDate};
}

bool IsInAttendanceNow(const StaffRowInfo& person)
{
    const PersonArrangeParam own = CPersonArrangeManager::Instance()->GetPersonArrange(person.PersonGUID);
    const DepartArrangeParam department = CDepartArrangeManager::Instance()->GetDepartArrange(person.DepartmentGUID);
    return IsInAttendance(&own, &department);
}

} // namespace

std::vector<std::string> PersonsInAttendance(const std::vector<std::string>& personIDs)
{
    std::vector<std::string> tracked;
    // A repeated ID comes out as often as it went in.
    std::ranges::copy_if(personIDs, std::back_inserter(tracked), [](const std::string& personID) {
        PersonInfo person;
        return IsInAttendanceNow(RowOf(personID, person));
    });
    return tracked;
}

namespace {

/// Whether the calculation would judge a day of a person by a temporary schedule. A past day is judged by the
/// schedules in force on that day and the department that the day is judged by; later days by the schedules as they
/// stand, as no schedule is stored ahead, and so is a past day of a person whose schedule, department's schedule and
/// department have not changed since.
class CDaysJudged
{
public:
    /// False when the store cannot be read; otherwise `out` holds why the day is passed over, if it is.
    bool Judge(const StaffRowInfo& person, TimeT day, std::optional<PassedOverReason>& out)
    {
        // True with an empty `out` means that the day can take the schedule.
        out.reset();
        Versions& versions = VersionsOf(day);
        DepartmentOfDay department;
        // A failed read is remembered in Read, so later questions about the same day fail too,
        // without another query.
        if (!versions.Read || !JudgeDepartmentOfDay(person, day, versions.LastSecond, department))
            return false;
        switch (department.Judgement) {
        case DepartmentOfDay::Verdict::NotJoinedYet:
            out = PassedOverReason::NotJoinedYet;
            return true;
        case DepartmentOfDay::Verdict::MovedUnnamed:
            out = PassedOverReason::MovedUnnamed;
            return true;
        case DepartmentOfDay::Verdict::Judged:
            break;
        }
        // Today and later days end here, and so do past days on which nothing differed from now.
        // This relies on the caller having found the person in attendance now; PlanTemporaryDays
        // does so before it asks.
        if (!versions.IsPast ||
            (department.DepartmentID == person.DepartmentGUID && !versions.ChangedPersons.contains(person.PersonGUID) &&
             !versions.ChangedDepartments.contains(department.DepartmentID)))
            return true;

        if (!versions.InForceRead) {
            // Put off until a person with a change needs it, then done once for the day, as the
            // maps serve the other persons too.
            versions.InForceRead = true;
            versions.Read = CPersonArrangeManager::QueryPersonArrangesAtDate(day, versions.OfPersons) &&
                            CDepartArrangeManager::QueryDepartArrangesAtDate(day, versions.OfDepartments);
            if (!versions.Read)
                return false;
        }
        // A person or department without a version in force on the day is absent from its map and
        // goes in as null.
        if (!IsInAttendance(Find(versions.OfPersons, person.PersonGUID),
                            Find(versions.OfDepartments, department.DepartmentID)))
            out = PassedOverReason::OutOfAttendanceThen;
        return true;
    }

private:
    struct Versions
    {
        TimeT LastSecond = 0;
        bool IsPast = false;
        std::set<std::string> ChangedPersons;     ///< with a schedule stored from a later time
        std::set<std::string> ChangedDepartments; ///< likewise
        bool InForceRead = false;
        std::map<std::string, PersonArrangeParam> OfPersons;
        std::map<std::string, DepartArrangeParam> OfDepartments;
        // Stays true for today and later days, for which no versions are read.
        bool Read = true;
    };

    Versions& VersionsOf(TimeT day)
    {
        // The entry is made on the first question about a day, so the two statements below run
        // once per past day: 30 persons on 5 past days ask up to 150 times but cause 10 of these
        // queries. References to entries stay valid while further days are added to the map.
        const auto [versions, isNew] = m_versionsOfDay.try_emplace(day);
        if (isNew) {
            versions->second.LastSecond = EndOfDay(day);
            versions->second.IsPast = day < Today();
            if (!versions->second.IsPast)
                return versions->second;
            // Compares with the start of the day: a version that took effect at exactly that
            // moment held all day and is no change.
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

/// What storing the days would write, and whom and what it passes over.
struct TemporaryPlan
{
    bool Read = true;
    std::vector<TempArrangeParam> Records;
    std::vector<PassedOverDay> PassedOver;
};

TemporaryPlan PlanTemporaryDays(const TemporaryDays& days)
{
    TemporaryPlan plan;
    // An upper bound: 3 persons on 4 days give at most 12 records.
    plan.Records.reserve(days.StaffIDs.size() * days.Days.size());
    CDaysJudged judged;
    for (const std::string& staffID : days.StaffIDs) {
        PersonInfo info;
        const StaffRowInfo person = RowOf(staffID, info);
        if (!IsInAttendanceNow(person)) {
            // One entry stands for all days of the person, so Day keeps its 0.
            plan.PassedOver.push_back({.StaffID = staffID, .Reason = PassedOverReason::OutOfAttendance});
            continue;
        }
        for (const TempArrangeParam& day : days.Days) {
            const TimeT date = StartOfDay(day.ArrangeDate);
            std::optional<PassedOverReason> reason;
            if (!judged.Judge(person, date, reason)) {
                // The lists stay as far as they got; CheckPlan and the save look at Read before
                // they use the records.
                plan.Read = false;
                return plan;
            }
            if (reason)
                plan.PassedOver.push_back({.StaffID = staffID, .Day = date, .Reason = *reason});
            else
                plan.Records.emplace_back(day).StaffID = staffID;
        }
    }
    return plan;
}

std::optional<TemporaryRefusal> CheckPlan(const TemporaryDays& days, const TemporaryPlan& plan)
{
    // Depends on the new days alone, so this refusal comes even when a read failed or everybody is
    // passed over.
    if (HasMeetingPeriods(PlanOfTemporaryDays(days.Days)))
        return TemporaryRefusal{.Rule = TemporaryRule::PeriodsApart};
    // No refusal here does not mean that the days fit, as the neighbours were not looked at. The
    // save tests Read again before it writes.
    if (!plan.Read)
        return std::nullopt;
    // Days that are passed over are not written, so their neighbours do not matter.
    std::set<std::pair<std::string, QDate>> stored;
    for (const TempArrangeParam& record : plan.Records)
        stored.emplace(record.StaffID, ToQDate(record.ArrangeDate));
    const std::vector<Border> borders = FindBorders(days.Days);
    for (const std::string& staffID : days.StaffIDs) {
        for (const Border& border : borders) {
            // The borders are sorted by date, so the first hit is the person's earliest. The
            // refusal leaves Rule at its default, AdjacentDayApart.
            if (stored.contains({staffID, border.Day}) &&
                IsConflictWithAdjacentDay(staffID, border.Day, *border.PeriodIDs, border.Side))
                return TemporaryRefusal{.StaffID = staffID, .AdjacentDay = FromQDate(Adjacent(border))};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TemporaryRefusal> CheckTemporaryDays(const TemporaryDays& days)
{
    return CheckPlan(days, PlanTemporaryDays(days));
}

bool ReplacesTemporaryDays(const TemporaryDays& days)
{
    // A stored schedule on a day that is passed over does not count, since it would not be
    // replaced.
    return std::ranges::any_of(PlanTemporaryDays(days).Records, [](const TempArrangeParam& record) {
        return CTempArrangeManager::Instance()->HasTempArrangeAt(record.StaffID, record.ArrangeDate);
    });
}

TemporaryOutcome SaveTemporaryDays(const TemporaryDays& days)
{
    TemporaryPlan plan;
    TemporaryOutcome outcome;
    // Assigns the base part alone. PassedOver belongs to the derived type and is added below,
    // because the plan that it comes from is filled by the first of the two functions.
    static_cast<StoreOutcome<TemporaryRefusal>&>(outcome) = TemporaryOutcome::CheckedWrite(
        [&] {
            plan = PlanTemporaryDays(days);
            std::optional<TemporaryRefusal> refusal = CheckPlan(days, plan);
            // After a failed read an empty list says nothing about the days, so Read is tested
            // too; the write function then returns false.
            if (!refusal && plan.Read && plan.Records.empty())
                refusal = TemporaryRefusal{.Rule = TemporaryRule::NothingToStore};
            return refusal;
        },
        [&] { return plan.Read && CTempArrangeManager::Instance()->AddTempArranges(plan.Records); });
    // Handed over whatever the outcome, so that a caller refused with NothingToStore still learns
    // the reasons.
    outcome.PassedOver = std::move(plan.PassedOver);
    return outcome;
}

bool DeleteTemporaryDay(const std::string& staffID, TimeT day)
{
    return CTempArrangeManager::Instance()->DeleteTempArrange(staffID, day);
}

} // namespace Rollcall
