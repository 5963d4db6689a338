#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"

#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/calculation/PlacedPeriod.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

namespace {

/// A period in which leave was taken.
struct PeriodWithLeave
{
    StatisticsSummaryParam* Line;
    std::string PeriodID;
};

using PeriodsWithLeaveByDay = std::map<TimeT, std::vector<PeriodWithLeave>>;

/// A status of the other side, such as a late check-out, says nothing of attendance.
bool IsAttended(WorkStatus status, TimeT punch, const AttendanceDetailParam& detail, WorkStatus late, WorkStatus filled)
{
    if (status == WorkStatus::NoValidPunch || status == WorkStatus::OnLeave)
        return detail.AttendanceDuration > 0 || punch != 0;
    return status == WorkStatus::Normal || status == WorkStatus::NotRequired || status == WorkStatus::Overtime ||
           status == late || status == filled;
}

bool IsAttended(const AttendanceDetailParam& detail)
{
    using enum WorkStatus;
    return IsAttended(detail.StartWorkStatus, detail.CheckInTime, detail, Late, FilledCheckIn) ||
           IsAttended(detail.EndWorkStatus, detail.CheckOutTime, detail, EarlyLeave, FilledCheckOut);
}

void CountPeriod(StatisticsSummaryParam& line, const AttendanceDetailParam& detail)
{
    const WorkStatus start = detail.StartWorkStatus;
    const WorkStatus end = detail.EndWorkStatus;
    const bool isRestDay = start == WorkStatus::Overtime;
    if (!isRestDay) {
        ++line.Due;
        line.Actual += IsAttended(detail);
    }
    line.Late += start == WorkStatus::Late;
    line.Early += end == WorkStatus::EarlyLeave;
    line.Absent += start == WorkStatus::NoValidPunch || end == WorkStatus::NoValidPunch;
    line.Overtime +=
        isRestDay || end == WorkStatus::Overtime || (end == WorkStatus::FilledCheckOut && detail.OvertimeDuration > 0);
}

/// Remembers the line that each person used last; the ordered result is too slow for a lookup per row.
class CLineIndex
{
public:
    explicit CLineIndex(SummaryMap& lines) : m_lines(lines) {}

    StatisticsSummaryParam& LineOf(const AttendanceDetailParam& detail)
    {
        StatisticsSummaryParam*& line = m_latestOfPerson[detail.PersonGUID];
        if (!line || line->DepartmentGUID != detail.DepartmentGUID) {
            line = &m_lines[{detail.PersonGUID, detail.DepartmentGUID}];
            line->PersonGUID = detail.PersonGUID;
            line->DepartmentGUID = detail.DepartmentGUID;
        }
        return *line;
    }

private:
    SummaryMap& m_lines;
    std::unordered_map<std::string, StatisticsSummaryParam*> m_latestOfPerson;
};

void CountLeave(StatisticsSummaryParam& line, Interval work, const std::vector<VacateInfoRecord>& leave)
{
    for (const VacateInfoRecord& record : leave) {
        if (record.StartTime <= work.End && record.EndTime >= work.Start) {
            ++line.VacateCounts[record.VacateType];
            ++line.VacateCounts[record.VacateCause];
        }
    }
}

bool CountLeave(const std::string& departmentID, const std::string& personID, const PeriodsWithLeaveByDay& days)
{
    if (days.empty())
        return true;

    std::vector<VacateInfoRecord> records;
    const TimeT endOfLastNight = EndOfDay(NextDay(days.rbegin()->first));
    if (!CVacateInfoManager::QueryVacateInfo(departmentID, personID, days.begin()->first, endOfLastNight, records))
        return false;
    RecordsByPerson<VacateInfoRecord> leave;
    for (const VacateInfoRecord& record : records)
        leave[record.PersonGUID].push_back(record);

    for (const auto& [day, periodsWithLeave] : days) {
        std::map<std::string, TimePeriodParam> periods;
        if (!CTimePeriodManager::QueryTimePeriodsAtDate(day, periods))
            return false;
        for (const auto& [line, periodID] : periodsWithLeave) {
            if (const auto period = periods.find(periodID); period != periods.end())
                CountLeave(*line, PlaceOnDay(period->second, day).Work, leave[line->PersonGUID]);
        }
    }
    return true;
}

} // namespace

bool CStatisticsSummaryCalculator::CalcSummary(const std::string& departmentID, const std::string& personID,
                                               TimeT start, TimeT end, SummaryMap& out)
{
    out.clear();
    CLineIndex index(out);
    PeriodsWithLeaveByDay withLeave;
    const auto count = [&](const AttendanceDetailParam& detail) {
        StatisticsSummaryParam& line = index.LineOf(detail);
        CountPeriod(line, detail);
        if (detail.VacateDuration > 0)
            withLeave[detail.AttendenceDate].push_back({&line, detail.Period});
    };

    if (CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, personID, start, end, count) &&
        CountLeave(departmentID, personID, withLeave))
        return true;
    out.clear();
    return false;
}

} // namespace Rollcall
