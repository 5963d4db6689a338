/*
 * Condenses stored attendance details into one line per person and department, in up to three
 * passes. The first streams the details, counts what they show themselves and sets aside, by day,
 * the periods with leave taken and those whose leave may hide a shortfall. The second matches the
 * former with the leave records, the third matches the latter with the stored anomalies; both
 * place the period on its day to learn its working hours. The lists set aside point into the
 * result map, so no line may be erased until the last pass is done.
 */
#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"

#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AnomalyKind.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/DetailMeaning.h"
#include "logical/calculation/PlacedPeriod.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/TimePeriodManager.h"

namespace Rollcall {

namespace {

/// A period in which leave was taken.
struct PeriodWithLeave
{
    // Points into the result map, whose elements stay where they are while further lines are
    // added.
    StatisticsSummaryParam* Line;
    std::string PeriodID;
};

using PeriodsWithLeaveByDay = std::map<TimeT, std::vector<PeriodWithLeave>>;

/// A side that shows an absence or leave was attended when it has a punch or the period has work time. A status of
/// the other side, such as a late check-out, says nothing of attendance.
bool IsAttended(WorkStatus status, PunchSide side, TimeT punch, const AttendanceDetailParam& detail)
{
    const DetailMeaning meaning = MeaningOf(status, side);
    // For example, a side on leave without a punch still counts as attended when the period holds
    // 30 minutes of work.
    if (meaning.Absent || meaning.Leave)
        return detail.AttendanceDuration > 0 || punch != 0;
    return meaning.Attended || meaning.Overtime || meaning.Late || meaning.Early;
}

// One attended side is enough for the whole period.
bool IsAttended(const AttendanceDetailParam& detail)
{
    return IsAttended(detail.StartWorkStatus, PunchSide::CheckIn, detail.CheckInTime, detail) ||
           IsAttended(detail.EndWorkStatus, PunchSide::CheckOut, detail.CheckOutTime, detail);
}

/// What a period fell short in; each counts once for the period.
struct Shortfall
{
    bool Late = false;
    bool Early = false;
    bool Absent = false;

    // Joins rather than adds, so that a lateness known from both the detail and an anomaly still
    // counts once.
    Shortfall operator|(Shortfall other) const
    {
        return {Late || other.Late, Early || other.Early, Absent || other.Absent};
    }
};

Shortfall ShownShortfall(const AttendanceDetailParam& detail)
{
    const DetailMeaning meaning = MeaningOf(detail);
    return {meaning.Late, meaning.Early, meaning.Absent};
}

void AddShortfall(StatisticsSummaryParam& line, Shortfall shortfall)
{
    // Each flag adds 0 or 1.
    line.Late += shortfall.Late;
    line.Early += shortfall.Early;
    line.Absent += shortfall.Absent;
}

/// A side that shows leave may hide a lateness, an early leave or an absence of which leave covered only part; the
/// anomalies of the period tell. Without a punch and without minutes missed, the leave covered everything.
bool MayHideShortfall(const AttendanceDetailParam& detail)
{
    // Leave with a check-in at 10:00 gives true, and the anomalies are consulted; leave with no
    // punch and no minutes missed gives false, which spares that lookup.
    return MeaningOf(detail).Leave && (detail.CheckInTime != 0 || detail.CheckOutTime != 0 || detail.LateDuration > 0 ||
                                       detail.EarlyDuration > 0 || detail.AbsenceDuration > 0);
}

/// Overtime on the check-in side is a rest day's.
void CountPeriod(StatisticsSummaryParam& line, const AttendanceDetailParam& detail)
{
    const DetailMeaning end = MeaningOf(detail.EndWorkStatus, PunchSide::CheckOut);
    const bool isRestDay = MeaningOf(detail.StartWorkStatus, PunchSide::CheckIn).Overtime;
    // A rest day's period is not due, so it must not count as attended either; this keeps Actual
    // from exceeding Due.
    if (!isRestDay) {
        ++line.Due;
        line.Actual += IsAttended(detail);
    }
    // Adds at most 1, whichever conditions hold. A filled check-out counts only if overtime
    // minutes are stored with it.
    line.Overtime += isRestDay || end.Overtime || (end.Filled && detail.OvertimeDuration > 0);
}

/// Remembers the line that each person used last; the ordered result is too slow for a lookup per row.
class CLineIndex
{
public:
    explicit CLineIndex(SummaryMap& lines) : m_lines(lines) {}

    StatisticsSummaryParam& LineOf(const AttendanceDetailParam& detail)
    {
        // A person seen for the first time gets a null pointer here. The reference lets the
        // assignment below update the index itself.
        StatisticsSummaryParam*& line = m_latestOfPerson[detail.PersonGUID];
        if (!line || line->DepartmentGUID != detail.DepartmentGUID) {
            // Finds the existing line again when a person returns to a department: rows of
            // departments A, A, B, A search the map three times, and the last one goes on with the
            // counts of the first two.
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
        // Both ends are included: leave from 09:00 to 12:00 also touches a period that starts at
        // 12:00.
        if (record.StartTime <= work.End && record.EndTime >= work.Start) {
            ++line.VacateCounts[record.VacateType];
            ++line.VacateCounts[record.VacateCause];
        }
    }
}

/// A period whose shortfall is still to be found in its anomalies.
struct PeriodOnLeave
{
    StatisticsSummaryParam* Line;
    std::string PeriodID;
    Shortfall Shown;
};

using PeriodsOnLeaveByDay = std::map<TimeT, std::vector<PeriodOnLeave>>;

/// The anomalies of a person's day.
using AnomaliesByPersonDay = std::map<std::pair<std::string, TimeT>, std::vector<AbnormalStatisticsParam>>;

/// The anomalies that a period writes run from its on time or up to its off time.
class CShortfallFinder
{
public:
    // Fetches the three texts once, so that the search itself only compares strings.
    CShortfallFinder()
        : m_late(AnomalyText(AnomalyKind::Late)), m_early(AnomalyText(AnomalyKind::Early)),
          m_absentee(AnomalyText(AnomalyKind::Absentee))
    {
    }

    Shortfall Find(const std::vector<AbnormalStatisticsParam>& anomalies, Interval work) const
    {
        Shortfall found;
        for (const AbnormalStatisticsParam& anomaly : anomalies) {
            // The times tell which period of the day an anomaly belongs to. With work from 09:00
            // to 18:00, a lateness has to start at 09:00 and an early leave has to end at 18:00,
            // while an absence may touch either end. A lateness from 14:00 belongs to another
            // period.
            const bool fromOn = anomaly.StartTime == work.Start;
            const bool toOff = anomaly.EndTime == work.End;
            found.Late = found.Late || (fromOn && anomaly.AbnormalStatus == m_late);
            found.Early = found.Early || (toOff && anomaly.AbnormalStatus == m_early);
            found.Absent = found.Absent || ((fromOn || toOff) && anomaly.AbnormalStatus == m_absentee);
        }
        return found;
    }

private:
    const std::string m_late;
    const std::string m_early;
    const std::string m_absentee;
};

bool CountShortfallBehindLeave(const std::string& departmentID, const std::string& personID,
                               const PeriodsOnLeaveByDay& days)
{
    // Besides saving the queries, this guards the uses of the first and last day below, which need
    // at least one entry.
    if (days.empty())
        return true;

    std::vector<AbnormalStatisticsParam> records;
    // A period of the last day may run past midnight, so the search reaches to the end of the
    // following day.
    const TimeT endOfLastNight = EndOfDay(NextDay(days.rbegin()->first));
    if (!CAbnormalStatisticsManager::QueryAbnormalStatistics(departmentID, personID, days.begin()->first,
                                                             endOfLastNight, records))
        return false;
    AnomaliesByPersonDay anomalies;
    for (const AbnormalStatisticsParam& record : records) {
        // The search spans everything from the first day to the last, including days on which
        // nobody has an open period; those are dropped. The key is the attendance day, so an
        // anomaly after midnight stays with the day that its period belongs to.
        if (days.contains(record.AttendenceDate))
            anomalies[{record.PersonGUID, record.AttendenceDate}].push_back(record);
    }

    const CShortfallFinder finder;
    for (const auto& [day, periodsOnLeave] : days) {
        // Grouping by day lets one query of the time periods serve everybody's entries of that
        // day.
        std::map<std::string, TimePeriodParam> periods;
        if (!CTimePeriodManager::QueryTimePeriodsAtDate(day, periods))
            return false;
        for (const auto& [line, periodID, shown] : periodsOnLeave) {
            const auto period = periods.find(periodID);
            const auto ofDay = anomalies.find({line->PersonGUID, day});
            // When the period is not found or the day has no anomalies, what the detail showed
            // still has to be counted, as the first pass left it out.
            if (period == periods.end() || ofDay == anomalies.end())
                AddShortfall(*line, shown);
            else
                AddShortfall(*line, shown | finder.Find(ofDay->second, PlaceOnDay(period->second, day).Work));
        }
    }
    return true;
}

bool CountLeave(const std::string& departmentID, const std::string& personID, const PeriodsWithLeaveByDay& days)
{
    if (days.empty())
        return true;

    std::vector<VacateInfoRecord> records;
    // Reaches past the last day for the same reason as in CountShortfallBehindLeave: leave during
    // a night period may begin after midnight.
    const TimeT endOfLastNight = EndOfDay(NextDay(days.rbegin()->first));
    if (!CVacateInfoManager::QueryVacateInfo(departmentID, personID, days.begin()->first, endOfLastNight, records))
        return false;
    // Grouped by person, so that each period is compared with that person's leave only.
    RecordsByPerson<VacateInfoRecord> leave;
    for (const VacateInfoRecord& record : records)
        leave[record.PersonGUID].push_back(record);

    for (const auto& [day, periodsWithLeave] : days) {
        std::map<std::string, TimePeriodParam> periods;
        if (!CTimePeriodManager::QueryTimePeriodsAtDate(day, periods))
            return false;
        for (const auto& [line, periodID] : periodsWithLeave) {
            // A period that is not found on that day has no known hours, so no leave is counted
            // for it. A person without leave records simply gets an empty list.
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
    // Has to come before the first pass, because from then on pointers to the lines are held.
    out.clear();
    CLineIndex index(out);
    PeriodsWithLeaveByDay withLeave;
    PeriodsOnLeaveByDay onLeave;
    const auto count = [&](const AttendanceDetailParam& detail) {
        StatisticsSummaryParam& line = index.LineOf(detail);
        CountPeriod(line, detail);
        // Each detail takes exactly one of these branches, so its shown shortfall is counted
        // either now or in the last pass, never twice.
        if (MayHideShortfall(detail))
            onLeave[detail.AttendenceDate].push_back({&line, detail.Period, ShownShortfall(detail)});
        else
            AddShortfall(line, ShownShortfall(detail));
        // Independent of the choice above: a period can be in both lists.
        if (detail.VacateDuration > 0)
            withLeave[detail.AttendenceDate].push_back({&line, detail.Period});
    };

    // The order matters, as the first call fills the lists that the other two read. The first
    // failure skips the rest.
    if (CAttendanceDetailManager::ForEachAttendanceDetail(departmentID, personID, start, end, count) &&
        CountLeave(departmentID, personID, withLeave) && CountShortfallBehindLeave(departmentID, personID, onLeave))
        return true;
    // Lines counted by an earlier pass would look like finished results, so none are handed out.
    out.clear();
    return false;
}

} // namespace Rollcall
