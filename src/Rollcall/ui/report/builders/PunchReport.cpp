#include "logical/calculation/DayInputs.h"
#include "ui/report/builders/ReportSources.h"

#include <optional>
#include <unordered_map>

// A month of everybody's details holds far more than the report shows, and the report must stay within the memory that
// writing its workbook takes: of each detail it keeps a few numbers, and of each period's swipes one array, where a set
// would take several times their size.
namespace Rollcall {

namespace {

/// Whose a detail is, and which period of which day: all that the report takes of it.
struct DetailKey
{
    std::uint32_t Person;
    std::uint32_t Department;
    std::uint32_t Period;
    TimeT Day;
};

/// In the order in which ForEachDetailOfPersons visits the details.
struct DetailKeys
{
    CTextNumbers Persons;
    CTextNumbers Departments;
    CTextNumbers Periods;
    std::vector<DetailKey> Keys;
};

bool ReadDetailKeys(const DayRange& days, const PersonSet& persons, DetailKeys& out)
{
    return ForEachDetailOfPersons(days, persons, [&](const AttendanceDetailParam& detail) {
        out.Keys.push_back({.Person = out.Persons.NumberOf(detail.PersonGUID),
                            .Department = out.Departments.NumberOf(detail.DepartmentGUID),
                            .Period = out.Periods.NumberOf(detail.Period),
                            .Day = detail.AttendenceDate});
    });
}

/// Each period of the details as it was on each of their days, by its number; none where it did not exist that day.
using WindowsOfDay = std::map<TimeT, std::vector<std::optional<PeriodWindow>>>;

bool LoadWindows(const DetailKeys& details, WindowsOfDay& out)
{
    for (const DetailKey& key : details.Keys) {
        const auto [windows, isNew] = out.try_emplace(key.Day);
        if (!isNew)
            continue;
        std::map<std::string, PlacedPeriod> placed;
        if (!LoadPlacedPeriods(key.Day, placed))
            return false;
        for (std::uint32_t period = 0; period < details.Periods.Count(); ++period) {
            const auto found = placed.find(details.Periods.TextOf(period));
            windows->second.push_back(found == placed.end() ? std::nullopt
                                                            : std::optional(GetPeriodWindow(found->second)));
        }
    }
    return true;
}

/// An entry of a row that waits for the swipes of its window.
struct OpenEntry
{
    std::size_t Row;
    std::size_t Entry;
    std::uint32_t Person;
    TimeT Opens;
    TimeT Closes;
};

/// A row for each person and day, under the department of its first detail, with an entry for each detail in the
/// order of the details.
std::vector<OpenEntry> AddRows(const DetailKeys& details, const WindowsOfDay& windows,
                               std::vector<PunchReportRow>& rows)
{
    std::vector<std::unordered_map<TimeT, std::size_t>> rowOfPersonAndDay(details.Persons.Count());
    CEmployeeLookup employees;

    std::vector<OpenEntry> open;
    for (const DetailKey& key : details.Keys) {
        const std::optional<PeriodWindow>& window = windows.at(key.Day)[key.Period];
        if (!window)
            continue;
        const auto [row, isNew] = rowOfPersonAndDay[key.Person].try_emplace(key.Day, rows.size());
        if (isNew)
            rows.push_back(
                {employees.Shared(details.Persons.TextOf(key.Person), details.Departments.TextOf(key.Department)),
                 key.Day});
        std::vector<PunchEntry>& entries = rows[row->second].Entries;
        open.push_back({row->second, entries.size(), key.Person, window->Opens, window->Closes});
        entries.push_back({window->Period});
    }
    return open;
}

/// Gives each entry the person's swipes within its window.
bool AddSwipes(const PersonSet& persons, const CTextNumbers& personIDs, const std::vector<OpenEntry>& open,
               std::vector<PunchReportRow>& rows)
{
    if (open.empty())
        return true;
    // Added in the order of their numbers, the persons keep them.
    CSwipeTimesOfPersons swipesOfPerson;
    for (std::uint32_t person = 0; person < personIDs.Count(); ++person)
        swipesOfPerson.Add(personIDs.TextOf(person));
    const TimeT start = std::ranges::min_element(open, {}, &OpenEntry::Opens)->Opens;
    const TimeT end = std::ranges::max_element(open, {}, &OpenEntry::Closes)->Closes;
    if (!ReadSwipeTimes(persons, start, end, swipesOfPerson))
        return false;

    for (const OpenEntry& entry : open) {
        const std::vector<TimeT>& swipes = swipesOfPerson.Of(entry.Person);
        const auto first = std::ranges::lower_bound(swipes, entry.Opens);
        const auto last = std::upper_bound(first, swipes.end(), entry.Closes);
        rows[entry.Row].Entries[entry.Entry].Swipes.assign(first, last);
    }
    return true;
}

} // namespace

bool CReportDataBuilder::BuildPunchReportRows(const DayRange& days, const PersonSet& persons,
                                              std::vector<PunchReportRow>& rows)
{
    {
        DetailKeys details;
        WindowsOfDay windows;
        if (!ReadDetailKeys(days, persons, details) || !LoadWindows(details, windows) ||
            !AddSwipes(persons, details.Persons, AddRows(details, windows, rows), rows))
            return false;
    }

    for (PunchReportRow& row : rows)
        std::ranges::sort(row.Entries, {}, [](const PunchEntry& entry) { return entry.Period.OnTime; });
    SortByEmployeeNumber(rows, [](const PunchReportRow& row) { return row.Date; });
    return true;
}

} // namespace Rollcall
