#include "logical/schedule/TemporaryScheduling.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/PeriodOverlap.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TempArrangeManager.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace Rollcall {

namespace {

/// One person's new days: the periods of each.
using NewDays = std::map<TimeT, std::vector<std::string>>;

bool IsInAttendance(const std::string& personID)
{
    return CPersonArrangeManager::Instance()->GetPersonArrange(personID).AttendanceValid;
}

std::vector<TempArrangeParam> DaysInAttendance(const std::vector<TempArrangeParam>& days)
{
    std::unordered_map<std::string, bool> tracked;
    std::vector<TempArrangeParam> kept;
    std::ranges::copy_if(days, std::back_inserter(kept), [&](const TempArrangeParam& day) {
        const auto [person, isNew] = tracked.try_emplace(day.StaffID);
        if (isNew)
            person->second = IsInAttendance(day.StaffID);
        return person->second;
    });
    return kept;
}

/// The persons in the order in which their first day comes.
std::vector<std::pair<std::string, NewDays>> GroupByPerson(const std::vector<TempArrangeParam>& days)
{
    std::vector<std::pair<std::string, NewDays>> persons;
    std::unordered_map<std::string, std::size_t> places;
    for (const TempArrangeParam& day : days) {
        const auto [place, isNew] = places.try_emplace(day.StaffID, persons.size());
        if (isNew)
            persons.emplace_back(day.StaffID, NewDays{});
        persons[place->second].second[StartOfDay(day.ArrangeDate)] = day.TimePeriodArrange;
    }
    return persons;
}

std::optional<TimeT> FindAdjacentConflict(const std::string& staffID, const NewDays& days)
{
    for (const auto& [day, periodIDs] : days) {
        for (const AdjacentDay side : {AdjacentDay::Before, AdjacentDay::After}) {
            const TimeT adjacent = AddDays(day, side == AdjacentDay::Before ? -1 : 1);
            if (!days.contains(adjacent) && IsConflictWithAdjacentDay(staffID, ToQDate(day), periodIDs, side))
                return adjacent;
        }
    }
    return std::nullopt;
}

std::optional<TemporaryRefusal> FindAdjacentConflict(const std::vector<TempArrangeParam>& days)
{
    for (const auto& [staffID, own] : GroupByPerson(days)) {
        if (const std::optional<TimeT> adjacent = FindAdjacentConflict(staffID, own))
            return TemporaryRefusal{staffID, *adjacent};
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> PersonsInAttendance(const std::vector<std::string>& personIDs)
{
    std::vector<std::string> tracked;
    std::ranges::copy_if(personIDs, std::back_inserter(tracked), IsInAttendance);
    return tracked;
}

std::optional<TemporaryRefusal> CheckTemporaryDays(const std::vector<TempArrangeParam>& days)
{
    return FindAdjacentConflict(DaysInAttendance(days));
}

bool ReplacesTemporaryDays(const std::vector<TempArrangeParam>& days)
{
    return std::ranges::any_of(DaysInAttendance(days), [](const TempArrangeParam& day) {
        return CTempArrangeManager::Instance()->HasTempArrangeAt(day.StaffID, day.ArrangeDate);
    });
}

TemporaryOutcome SaveTemporaryDays(const std::vector<TempArrangeParam>& days)
{
    const std::vector<TempArrangeParam> tracked = DaysInAttendance(days);
    if (const std::optional<TemporaryRefusal> refusal = FindAdjacentConflict(tracked))
        return TemporaryOutcome::Refused(*refusal);
    return TemporaryOutcome::Written(CTempArrangeManager::Instance()->AddTempArranges(tracked));
}

} // namespace Rollcall
