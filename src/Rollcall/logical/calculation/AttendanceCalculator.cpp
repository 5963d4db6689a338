#include "logical/calculation/AttendanceCalculator.h"

#include "Fondel/Log.h"
#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/calculation/DayInputs.h"
#include "logical/database/DatabaseConnection.h"
#include "logical/database/WallClock.h"
#include "logical/records/AdjustDepartRecodeManager.h"

namespace Rollcall {

namespace {

struct DayResults
{
    std::vector<std::string> PersonIDs; ///< whose old rows go; a person who is not calculated keeps them
    std::vector<AttendanceDetailParam> Details;
    std::vector<AbnormalStatisticsParam> Anomalies;
    std::vector<OvertimeStatisticsParam> Overtime;
};

// The department is the staff list's, whose schedule was applied: the host may be ahead of it with a move.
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

DayResults CalcStaff(const DayInputs& inputs)
{
    const TimeT day = inputs.Setting.Day;
    const std::vector<StaffRowInfo> staff = CStaffDirectory::Instance()->GetStaffRows();
    DayResults results;
    results.Details.reserve(2 * staff.size()); // room for split shifts
    for (const StaffRowInfo& person : staff) {
        // Days before a move would be judged by, and filed under, the wrong department.
        if (CAdjustDepartRecodeManager::Instance()->GetAdjustTimeInForce(person.PersonGUID) > day)
            continue;
        const std::optional<ArrangeContext> arrange = ChooseArrange(inputs.Schedules, person);
        if (!arrange)
            continue;

        const PersonRecords records = inputs.RecordsOf(person.PersonGUID);
        AddPerson(results, person, day, CalcPersonDay(inputs.Setting, *arrange, records));
    }
    return results;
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
    // Under a clock set wrongly forward, such results would mark everybody absent on days that have not come.
    if (StartOfDay(day) > CWallClock::Instance()->RealToday()) {
        Fondel::Log().Error("Calculation", Fondel::TimeUtil::TimeT2StrDate(day) + " has not come yet.");
        return false;
    }
    return InTransaction([start = StartOfDay(day)] {
        DayInputs inputs;
        return CAdjustDepartRecodeManager::Instance()->StoreUnsavedMoves() && LoadDayInputs(start, inputs) &&
               Store(start, CalcStaff(inputs));
    });
}

} // namespace Rollcall
