#include "logical/calculation/AttendanceCalculator.h"

#include "Fondel/Log.h"
#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/calculation/DayInputs.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/WallClock.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/records/DepartmentOfDay.h"

#include <algorithm>

namespace Rollcall {

namespace {

struct DayResults
{
    std::vector<std::string> PersonIDs; ///< whose old rows go; a person who is not calculated keeps them
    std::vector<AttendanceDetailParam> Details;
    std::vector<AbnormalStatisticsParam> Anomalies;
    std::vector<OvertimeStatisticsParam> Overtime;
};

// The department is the one whose schedule was applied: the staff list's, which the host may be ahead of with a move,
// or for a day before a move, the one that the day's results named.
void AddPerson(DayResults& results, const StaffRowInfo& person, TimeT day, PersonResults rows)
{
    const auto file = [&]<class Row>(Row& row, TimeT Row::*date, std::vector<Row>& table) {
        row.PersonGUID = person.PersonGUID;
        row.DepartmentGUID = person.DepartmentGUID;
        row.*date = day;
        table.push_back(std::move(row));
    };

    results.PersonIDs.push_back(person.PersonGUID);
    for (AttendanceDetailParam& detail : rows.Details)
        file(detail, &AttendanceDetailParam::AttendenceDate, results.Details);
    for (AbnormalStatisticsParam& anomaly : rows.Anomalies)
        file(anomaly, &AbnormalStatisticsParam::AttendenceDate, results.Anomalies);
    if (rows.Overtime)
        file(*rows.Overtime, &OvertimeStatisticsParam::OvertimeDate, results.Overtime);
}

/// The person as the day is judged by, pointing to the row itself or to `former`, with the department by which the
/// day is judged. Nothing for a person who had not joined yet, or has moved since and has nothing stored that names
/// the department of then: they are added to `moved`. The day runs from its first to its last second, which are worked
/// out once for all persons.
bool Judged(const StaffRowInfo& row, Interval wholeDay, StaffRowInfo& former, const StaffRowInfo*& out,
            std::vector<std::string>& moved)
{
    out = nullptr;
    DepartmentOfDay department;
    if (!JudgeDepartmentOfDay(row, wholeDay.Start, wholeDay.End, department))
        return false;
    switch (department.Judgement) {
    case DepartmentOfDay::Verdict::NotJoinedYet:
        return true;
    case DepartmentOfDay::Verdict::MovedUnnamed:
        moved.push_back(row.PersonGUID);
        return true;
    case DepartmentOfDay::Verdict::Judged:
        break;
    }
    if (department.DepartmentID == row.DepartmentGUID) {
        out = &row;
        return true;
    }
    former = row;
    former.DepartmentGUID = std::move(department.DepartmentID);
    out = &former;
    return true;
}

/// Whether some period of the schedule may take a punch of the day.
bool ReachesInto(const ArrangeContext& arrange, const DaySetting& neighbour, TimeT day)
{
    const auto reaches = [&](const std::string& id) {
        const auto period = neighbour.Periods.find(id);
        if (period == neighbour.Periods.end())
            return false;
        const Interval window = period->second.Windows.Whole();
        return window.Start <= EndOfDay(day) && day <= window.End;
    };
    return std::ranges::any_of(arrange.Periods, reaches) || std::ranges::any_of(arrange.SmartPeriods, reaches);
}

/// What the periods of the day before and after take of the person's punches, as that day is calculated for the
/// person as that day is judged: a smart period only where it is chosen, and a move on the day itself leaves last
/// night to the former department.
bool ClaimedByNeighbours(const DayInputs& inputs, const StaffRowInfo& row, std::vector<Interval>& out)
{
    out.clear();
    for (const NeighbourDay& neighbour : *inputs.Neighbours) {
        StaffRowInfo former;
        const StaffRowInfo* person = nullptr;
        std::vector<std::string> movedWithoutResults;
        const TimeT near = neighbour.Setting.Day;
        if (!Judged(row, {near, EndOfDay(near)}, former, person, movedWithoutResults))
            return false;
        const std::optional<ArrangeContext> arrange =
            person ? ChooseArrange(neighbour.Schedules, *person) : std::nullopt;
        if (!arrange || arrange->IsRestDay() || !ReachesInto(*arrange, neighbour.Setting, inputs.Setting.Day))
            continue;
        const PersonResults results = CalcPersonDay(neighbour.Setting, *arrange, inputs.RecordsOf(person->PersonGUID));
        for (const auto& [id, taken] : results.Taken)
            out.push_back(taken);
    }
    return true;
}

bool CalcStaff(DayInputs& inputs, DayResults& results, std::vector<std::string>& moved)
{
    const TimeT day = inputs.Setting.Day;
    const Interval wholeDay{day, EndOfDay(day)};
    const std::vector<StaffRowInfo> staff = CStaffDirectory::Instance()->GetStaffRows();
    results.Details.reserve(2 * staff.size()); // room for split shifts
    StaffRowInfo former;
    for (const StaffRowInfo& row : staff) {
        const StaffRowInfo* person = nullptr;
        if (!Judged(row, wholeDay, former, person, moved))
            return false;
        if (!person)
            continue;
        std::optional<ArrangeContext> arrange = ChooseArrange(inputs.Schedules, *person);
        if (!arrange)
            continue;
        PersonResults rows = CalcPersonDay(inputs.Setting, *arrange, inputs.RecordsOf(person->PersonGUID));
        // What the days around take is left out of a rest day's punches, which can only shorten its work: they are
        // asked only where the punches make some.
        if (rows.IsRestDay && !rows.Details.empty()) {
            if (!LoadNeighbours(inputs) || !ClaimedByNeighbours(inputs, row, arrange->ClaimedByNeighbours))
                return false;
            rows = CalcPersonDay(inputs.Setting, *arrange, inputs.RecordsOf(person->PersonGUID));
        }
        AddPerson(results, *person, day, std::move(rows));
    }
    return true;
}

bool Store(TimeT day, const DayResults& results)
{
    return CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(day, results.PersonIDs, results.Details) &&
           COvertimeStatisticsManager::ReplaceOvertimeStatisticsOfDay(day, results.PersonIDs, results.Overtime) &&
           CAbnormalStatisticsManager::ReplaceAbnormalStatisticsOfDay(day, results.PersonIDs, results.Anomalies);
}

} // namespace

// The transaction is the engine's lock: nobody changes the inputs between their reading and the storing of the results.
// A move to another department that could not be stored before is stored with the results that leave it out.
bool CAttendanceCalculator::CalcDay(TimeT day) const
{
    std::vector<std::string> movedWithoutResults;
    return CalcDay(day, movedWithoutResults);
}

bool CAttendanceCalculator::CalcDay(TimeT day, std::vector<std::string>& movedWithoutResults) const
{
    movedWithoutResults.clear();
    // Under a clock set wrongly forward, such results would mark everybody absent on days that have not come.
    if (StartOfDay(day) > CWallClock::Instance()->RealToday()) {
        Fondel::Log().Error("Calculation", Fondel::TimeUtil::TimeT2StrDate(day) + " has not come yet.");
        return false;
    }
    return InTransaction([&, start = StartOfDay(day)] {
        DayInputs inputs;
        DayResults results;
        return CAdjustDepartRecodeManager::Instance()->StoreUnsavedMoves() && LoadDayInputs(start, inputs) &&
               CalcStaff(inputs, results, movedWithoutResults) && Store(start, results);
    });
}

} // namespace Rollcall
