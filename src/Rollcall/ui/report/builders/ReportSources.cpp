/*
 * Reads attendance details and swipe times for a chosen set of persons and joins them with the
 * time periods of their days. GetPersonFilters decides which queries are sent, and details or
 * swipes of persons outside the set are dropped afterwards, except in ForEachDetailOfFilters.
 * QueryPeriodDetails has to fill the details before AddSwipes runs, because the windows it stores
 * decide which swipes are read and which detail gets them. A failed read ends the work with false
 * and can leave the output partly filled.
 */
#include "ui/report/builders/ReportSources.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/calculation/DayInputs.h"

#include <unordered_set>

namespace Rollcall {

namespace {

/// Beyond this, one pass over everybody's rows is cheaper than a statement for each person.
constexpr std::size_t MaxPersonsQueriedSingly = 50;

using PlacedPeriods = std::map<std::string, PlacedPeriod>;

PeriodDetail WithPeriod(AttendanceDetailParam detail, const PlacedPeriod& placed)
{
    PeriodWindow window = GetPeriodWindow(placed);
    return {.Detail = std::move(detail),
            .Period = std::move(window.Period),
            .WindowOpens = window.Opens,
            .WindowCloses = window.Closes};
}

} // namespace

// Work from 09:00 to 18:00 with a BeginSignInTime of 30 and an EndSignOutTime of 60 gives a window
// from 08:30 to 19:00.
PeriodWindow GetPeriodWindow(const PlacedPeriod& placed)
{
    const TimePeriodParam& period = placed.Param;
    return {.Period = {period.Name, period.OnTime, period.OffTime},
            .Opens = placed.Work.Start - Minutes(period.BeginSignInTime),
            .Closes = placed.Work.End + Minutes(period.EndSignOutTime)};
}

std::string GetRootDepartmentID()
{
    DepartmentInfo root;
    if (const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager())
        organisation->GetRootDepartment(root);
    return root.ID;
}

std::vector<std::string> GetPersonFilters(const PersonSet& persons)
{
    // With no filters the loops of the callers run zero times and report success, so a host
    // without an organisation yields empty results and no error.
    if (GetRootDepartmentID().empty())
        return {};
    // 50 persons give 50 filters, 51 give the single empty one. An empty set gives no filter at
    // all, and so never reads everybody.
    if (persons.size() > MaxPersonsQueriedSingly)
        return {std::string()};
    return {persons.begin(), persons.end()};
}

bool ForEachDetailOfFilters(const DayRange& days, const PersonSet& persons,
                            const std::function<void(const AttendanceDetailParam&)>& visit)
{
    // Stops at the first query that fails; by then `visit` may already have seen details of
    // earlier persons.
    return std::ranges::all_of(GetPersonFilters(persons), [&](const std::string& person) {
        return CAttendanceDetailManager::ForEachAttendanceDetail(GetRootDepartmentID(), person, days.First, days.Last,
                                                                 visit);
    });
}

bool ForEachDetailOfPersons(const DayRange& days, const PersonSet& persons,
                            const std::function<void(const AttendanceDetailParam&)>& visit)
{
    // Tested once for each detail of a pass that may cover everybody, hence a hash set beside the
    // ordered one.
    const std::unordered_set<std::string> chosen(persons.begin(), persons.end());
    return ForEachDetailOfFilters(days, persons, [&](const AttendanceDetailParam& detail) {
        if (chosen.contains(detail.PersonGUID))
            visit(detail);
    });
}

PersonInfo FindPerson(const std::string& personID)
{
    PersonInfo person;
    CStaffDirectory::Instance()->GetPersonInfo(personID, person);
    return person;
}

EmployeeColumns GetEmployeeColumns(const std::string& personID, const std::string& departmentID)
{
    return GetEmployeeColumns(FindPerson(personID), departmentID);
}

EmployeeColumns GetEmployeeColumns(const PersonInfo& person, const std::string& departmentID)
{
    // The department is the one passed in, so a row can show the department of its detail even
    // after the person has moved.
    return {.Number = person.JobNumber,
            .NumberValue = JobNumberOf(person),
            .Name = person.Name,
            .Department = GetDepartmentName(departmentID),
            .Designation = person.Designation,
            .IsMale = person.Gender == corvane::PersonGender::Male,
            .JoiningDate = person.JoinDate};
}

std::string GetDepartmentName(const std::string& departmentID)
{
    const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager();
    return organisation ? organisation->GetDepartmentName(departmentID) : std::string();
}

// The returned reference stays valid as long as the lookup lives, since growing an unordered_map
// does not move its elements. A person with details in two departments gets two records.
const std::shared_ptr<const EmployeeColumns>& CEmployeeLookup::Shared(const std::string& personID,
                                                                      const std::string& departmentID)
{
    auto& departments = m_known[personID];
    // Searched before emplacing, because the arguments of emplace would build the columns even for
    // a known pair.
    const auto known = departments.find(departmentID);
    if (known != departments.end())
        return known->second;
    return departments
        .emplace(departmentID, std::make_shared<const EmployeeColumns>(GetEmployeeColumns(personID, departmentID)))
        .first->second;
}

FirstInLastOutRow PeriodDetail::ToRow(CEmployeeLookup& employees) const
{
    // Filled by position: check-in and check-out have the same type, so swapping them would still
    // compile.
    return {employees.Shared(Detail.PersonGUID, Detail.DepartmentGUID), Detail.AttendenceDate, Period,
            Detail.CheckInTime, Detail.CheckOutTime};
}

namespace {

/// The details that ForEachDetailOfPersons visits, in the same order, without copying each.
bool QueryDetailsOfPersons(const DayRange& days, const PersonSet& persons, std::vector<AttendanceDetailParam>& out)
{
    const std::unordered_set<std::string> chosen(persons.begin(), persons.end());
    std::vector<AttendanceDetailParam> ofPerson;
    for (const std::string& person : GetPersonFilters(persons)) {
        // Has to replace what `ofPerson` holds: after an element-wise move it still contains the
        // moved-from details of the previous person.
        if (!CAttendanceDetailManager::QueryAttendanceDetail(GetRootDepartmentID(), person, days.First, days.Last,
                                                             ofPerson))
            return false;
        std::erase_if(ofPerson,
                      [&](const AttendanceDetailParam& detail) { return !chosen.contains(detail.PersonGUID); });
        // The first batch hands over its whole buffer, so the single pass over everybody moves no
        // detail one by one.
        if (out.empty())
            out = std::move(ofPerson);
        else
            std::ranges::move(ofPerson, std::back_inserter(out));
    }
    return true;
}

} // namespace

bool QueryPeriodDetails(const DayRange& days, const PersonSet& persons, std::vector<PeriodDetail>& out)
{
    std::vector<AttendanceDetailParam> details;
    if (!QueryDetailsOfPersons(days, persons, details))
        return false;

    out.reserve(details.size());
    // Periods are loaded once for each distinct day: 100 persons over 31 days need at most 31
    // loads.
    std::map<TimeT, PlacedPeriods> periodsOfDay;
    for (AttendanceDetailParam& detail : details) {
        const auto [periods, isNew] = periodsOfDay.try_emplace(detail.AttendenceDate);
        if (isNew && !LoadPlacedPeriods(detail.AttendenceDate, periods->second))
            return false;
        // A detail whose period is not among those of its day is left out, so `out` can gain fewer
        // entries than were read.
        if (const auto period = periods->second.find(detail.Period); period != periods->second.end())
            out.push_back(WithPeriod(std::move(detail), period->second));
    }
    return true;
}

bool ReadSwipeTimes(const PersonSet& persons, TimeT start, TimeT end, CSwipeTimesOfPersons& swipes)
{
    // The department that a swipe was recorded under is the person's at its collection, which may have changed since
    // the day: a person's own swipes belong to the detail whatever it says.
    const auto addSwipe = [&](std::string_view personID, TimeT time) {
        // Persons must be added to `swipes` before the read; a swipe of anyone else finds no list
        // and is dropped.
        if (std::vector<TimeT>* ofPerson = swipes.Find(personID))
            ofPerson->push_back(time);
    };
    const bool read = std::ranges::all_of(GetPersonFilters(persons), [&](const std::string& person) {
        return COriginalRecordManager::ForEachSwipeTime(GetRootDepartmentID(), person, start, end, addSwipe);
    });
    if (!read)
        return false;
    // Sorting comes first because unique removes only adjacent equals: 18:02, 09:01, 09:01 becomes
    // 09:01, 18:02. The binary searches for a window also need this order.
    for (std::uint32_t person = 0; person < swipes.Count(); ++person) {
        std::vector<TimeT>& times = swipes.Of(person);
        std::ranges::sort(times);
        const auto [first, last] = std::ranges::unique(times);
        times.erase(first, last);
    }
    return true;
}

bool AddSwipes(const PersonSet& persons, std::vector<PeriodDetail>& details)
{
    // Without details there is no earliest or latest window to dereference below.
    if (details.empty())
        return true;
    // One span covers all windows: 08:30 to 12:30 and 13:00 to 19:00 are read as 08:30 to 19:00,
    // and a swipe at 12:45 then falls into neither.
    const TimeT start = std::ranges::min_element(details, {}, &PeriodDetail::WindowOpens)->WindowOpens;
    const TimeT end = std::ranges::max_element(details, {}, &PeriodDetail::WindowCloses)->WindowCloses;

    // Each person's swipes are gathered and sorted first, so that a window takes its swipes as one run of them.
    CSwipeTimesOfPersons swipesOfPerson;
    // Runs parallel to `details`, so handing out the swipes needs no second search by ID.
    std::vector<std::uint32_t> personOfDetail;
    personOfDetail.reserve(details.size());
    for (const PeriodDetail& detail : details)
        personOfDetail.push_back(swipesOfPerson.Add(detail.Detail.PersonGUID));
    if (!ReadSwipeTimes(persons, start, end, swipesOfPerson))
        return false;

    for (std::size_t at = 0; at < details.size(); ++at) {
        PeriodDetail& detail = details[at];
        const std::vector<TimeT>& swipes = swipesOfPerson.Of(personOfDetail[at]);
        // Both ends of the window count: for 08:30 to 12:30, swipes at 08:29, 08:30, 12:30 and
        // 12:31 leave the middle two. Where windows overlap, each detail gets its own copy of the
        // shared swipes.
        const auto first = std::ranges::lower_bound(swipes, detail.WindowOpens);
        detail.Swipes.assign(first, std::upper_bound(first, swipes.end(), detail.WindowCloses));
    }
    return true;
}

} // namespace Rollcall
