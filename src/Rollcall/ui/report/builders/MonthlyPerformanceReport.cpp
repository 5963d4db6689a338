/*
 * Builds the monthly performance sheet: a row per person with the entries and code of the days,
 * and a summary of the month. While details are read, they are only filed under person and day.
 * Codes and summary follow in a second pass, since a day's outcome depends on all of its periods
 * together. Persons without any detail in the month get no row.
 */
#include "ui/common/KeptByID.h"
#include "ui/report/builders/DayStatus.h"
#include "ui/report/builders/ReportSources.h"

namespace Rollcall {

namespace {

PerformanceEntry ToEntry(const AttendanceDetailParam& detail)
{
    return {.CheckIn = detail.CheckInTime,
            .CheckOut = detail.CheckOutTime,
            .OvertimeMinutes = detail.OvertimeDuration,
            .LateMinutes = detail.LateDuration,
            .EarlyMinutes = detail.EarlyDuration,
            .WorkedMinutes = detail.AttendanceDuration + detail.OvertimeDuration,
            .Statuses = {detail.StartWorkStatus, detail.EndWorkStatus}};
}

void CountOutcome(const DayStatus& status, PerformanceSummary& summary)
{
    using enum DayOutcome;
    const DayOutcome outcome = status.Outcome;
    // The comparisons add 0 or 1. An overtime day also counts as present, and a day both late and
    // early counts in both of those columns, but a late day is not counted as present.
    summary.PresentDays += outcome == Present || outcome == Overtime;
    summary.OvertimeDays += outcome == Overtime;
    summary.LeaveDays += outcome == Leave;
    summary.AbsentDays += outcome == Absent;
    summary.LateComeDays += outcome == LateCome || outcome == LateAndEarly;
    summary.EarlyLeaveDays += outcome == EarlyLeave || outcome == LateAndEarly;
    summary.ManualDays += status.Manual;
}

/// Gives the day its code and adds it to the summary.
void SettleDay(PerformanceDay& day, DayKind kind, PerformanceSummary& summary)
{
    // Stands before the early return so that weekends without entries count too. A holiday on a
    // weekend has the kind Holiday and is left out.
    summary.WeekendDays += kind == DayKind::Weekend;
    if (day.Entries.empty()) {
        // Only the prefix remains, so an ordinary day without entries has an empty code.
        day.Code = GetDayPrefix(kind);
        return;
    }

    std::vector<WorkStatus> statuses;
    for (const PerformanceEntry& entry : day.Entries) {
        statuses.insert(statuses.end(), entry.Statuses.begin(), entry.Statuses.end());
        summary.OvertimeMinutes += entry.OvertimeMinutes;
        summary.WorkedMinutes += entry.WorkedMinutes;
    }
    // The statuses of all periods are judged at once, so the day adds a single outcome to the
    // summary however many periods it has.
    const DayStatus status = GetDayStatus(statuses, kind);
    day.Code = status.Code();
    CountOutcome(status, summary);
}

} // namespace

void MonthlyPerformanceRow::SortDayEntries()
{
    // By check-in, and by check-out where the check-ins are equal.
    for (PerformanceDay& day : Days)
        std::ranges::sort(day.Entries, {}, [](const PerformanceEntry& e) { return std::pair(e.CheckIn, e.CheckOut); });
}

bool CReportDataBuilder::BuildMonthlyPerformanceRows(const DayRange& month, const PersonSet& persons,
                                                     std::vector<MonthlyPerformanceRow>& rows)
{
    // The kind of a day is the same for everybody, so it is looked up once per day of the month
    // and not per person.
    std::vector<DayKind> kinds;
    std::ranges::transform(month.Days(), std::back_inserter(kinds), GetDayKind);

    // A person's row is made with their first detail. Most details are of the person of the detail before, and one
    // look-up both tells whether the person was chosen and finds their row.
    constexpr std::size_t NotChosen = -1;
    CKeptByID<std::size_t> rowOfPerson;
    const auto visit = [&](const AttendanceDetailParam& detail) {
        const std::size_t row = rowOfPerson.Get(detail.PersonGUID, [&](const std::string& id) {
            if (!persons.contains(id))
                return NotChosen;
            // Days gets one element per day of the month up front, so days without details exist
            // as well. The department shown is that of the person's first detail.
            rows.push_back({GetEmployeeColumns(id, detail.DepartmentGUID), std::vector<PerformanceDay>(kinds.size())});
            return rows.size() - 1;
        });
        if (row != NotChosen)
            rows[row].Days[month.IndexOf(detail.AttendenceDate)].Entries.push_back(ToEntry(detail));
    };
    const bool read = ForEachDetailOfFilters(month, persons, visit);

    // Needs all details to be filed. It settles whatever is in rows, so the caller should pass an
    // empty vector.
    for (MonthlyPerformanceRow& row : rows) {
        row.SortDayEntries();
        for (std::size_t day = 0; day < kinds.size(); ++day)
            SettleDay(row.Days[day], kinds[day], row.Summary);
    }
    SortByEmployeeNumber(rows);
    return read;
}

} // namespace Rollcall
