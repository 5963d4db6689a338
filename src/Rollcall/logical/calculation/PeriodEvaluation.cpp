/*
 * Turns the punches and measured durations of one period into a detail row, its anomalies and two
 * judgements of how it went. The row is filled first and may show leave; a separate pair of
 * statuses then decides which anomalies are reported. Real lateness and early leave come before
 * the conversion of missing punches, absence after it, and a lack last, since each step depends on
 * what the earlier ones left. The fit is taken before the conversion and the state after it.
 */
#include "logical/calculation/PeriodEvaluation.h"

#include "logical/AttendanceStatistics/AnomalyKind.h"
#include "logical/calculation/Durations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Rollcall {

namespace {

// A missing punch on either side outweighs lateness or early leave on the other.
DayState StateOf(WorkStatus start, WorkStatus end)
{
    if (start == WorkStatus::NoValidPunch || end == WorkStatus::NoValidPunch)
        return DayState::Absent;
    const bool isShort = start == WorkStatus::Late || end == WorkStatus::EarlyLeave;
    return isShort ? DayState::LateOrEarly : DayState::Normal;
}

WorkStatus WithLeave(WorkStatus status, bool isOnLeave)
{
    return isOnLeave && status != WorkStatus::NotRequired ? WorkStatus::OnLeave : status;
}

// The editor takes rates to the hundredth, which a float holds only nearly: 1.05 is 1.0499999. Multiplied as such,
// 480 minutes would be paid as 503.
int PaidMinutes(int attended, const TimePeriodParam& period)
{
    // Rounds down to the unit before the rate applies: 487 minutes with a unit of 15 become 480,
    // and at a rate of 1.5 are paid as 480 * 150 / 100 = 720.
    if (!period.EnableHourlyPay)
        return attended;
    // A unit of 0 would divide by zero in the remainder.
    const int unit = std::max<int>(period.RoundingUnit, 1);
    const std::int64_t hundredths = std::llround(static_cast<double>(period.TimeRate) * 100);
    return static_cast<int>((attended - attended % unit) * hundredths / 100);
}

/// Turns the punches and durations of a period into its rows.
class CSettlement
{
public:
    CSettlement(const PeriodInput& input, const Punches& punches, const Durations& durations)
        : m_input(input), m_windows(input.Period.Windows), m_rules(input.Rules), m_punches(punches),
          m_presence(punches.Presence()), m_durations(durations)
    {
    }

    // Callable only on a temporary, because the row and the anomalies are moved out and a second
    // call would find them spent.
    PeriodResult Settle() &&
    {
        FillDetail();
        CountOvertime();
        ChooseJudgedStatuses();
        const DayState fit = StateOf(m_start, m_end);
        // Must precede the conversion, which sets the same statuses and reports them itself;
        // otherwise an assumed lateness would be reported twice.
        ReportLateAndEarly();
        ConvertMissingPunches();
        ReportAbsence();
        CountLack();
        const DayState state = StateOf(m_start, m_end);
        return {std::move(m_detail), std::move(m_anomalies), fit, state};
    }

private:
    TimeT AssumedCheckIn() const { return m_windows.On + Minutes(m_rules.LateMinutes); }
    TimeT AssumedCheckOut() const { return m_windows.Off - Minutes(m_rules.LeaveEarlyMinutes); }

    void FillDetail()
    {
        m_detail.Period = m_input.Period.Param.ID;
        m_detail.StartWorkStatus = WithLeave(m_punches.In.Status, m_durations.LeaveCoversStart);
        m_detail.EndWorkStatus = WithLeave(m_punches.Out.Status, m_durations.LeaveCoversEnd);
        m_detail.AttendanceDuration = PaidMinutes(WholeMinutes(m_durations.Attended), m_input.Period.Param);
        m_detail.AbsenceDuration = WholeMinutes(m_durations.Absent);
        m_detail.VacateDuration = WholeMinutes(m_durations.OnLeave);

        const auto [checkIn, checkOut] = m_presence;
        m_detail.CheckInTime = checkIn;
        m_detail.CheckOutTime = checkOut;
        // A lone punch is shown on one side only, and the other shows 0 for no punch.
        if (checkIn == checkOut)
            (m_punches.IsCheckOut(checkIn, m_windows.CheckOut()) ? m_detail.CheckInTime : m_detail.CheckOutTime) = 0;
    }

    /// Overtime does not begin before the person has come.
    TimeT Arrival() const
    {
        if (m_detail.StartWorkStatus == WorkStatus::NotRequired)
            return m_windows.On;
        // Where a missing check-in is only a fixed lateness, nobody counts as having come later
        // than that.
        return m_rules.NoCheckInIsAbsent ? m_presence.Start : std::min(m_presence.Start, AssumedCheckIn());
    }

    void CountOvertime()
    {
        // A reference into the row, so the change to overtime below shows there. A filled
        // check-out earns overtime too but keeps its own status.
        WorkStatus& status = m_detail.EndWorkStatus;
        if (!m_input.Arrange.OvertimeValid || (status != WorkStatus::Normal && status != WorkStatus::FilledCheckOut))
            return;
        // With the end at 18:00 and a last punch at 19:30, someone there since morning has 90
        // minutes, and someone who came at 18:30 has 60.
        const int minutes = WholeMinutes(m_presence.End - std::max(m_windows.Off, Arrival()));
        if (minutes < m_rules.CountOvertimeMinutes)
            return;

        m_detail.OvertimeDuration = std::min<int>(minutes, m_rules.OvertimeMaxMinutes);
        if (m_detail.OvertimeDuration > 0 && status == WorkStatus::Normal)
            status = WorkStatus::Overtime;
    }

    /// Leave that does not cover all the missed time still shows in the row, but hides neither the anomaly nor the
    /// lateness, early leave or absence by which the day is judged. Each side is judged on its own.
    void ChooseJudgedStatuses()
    {
        m_start = m_detail.StartWorkStatus;
        m_end = m_detail.EndWorkStatus;
        // Any whole minute of absence means that leave did not cover the period, so both sides are
        // judged by their punches.
        if (m_detail.AbsenceDuration > 0) {
            m_start = m_punches.In.Status;
            m_end = m_punches.Out.Status;
            return;
        }
        if (m_start == WorkStatus::OnLeave && m_durations.LateLeave.IsPartial)
            m_start = m_punches.In.Status;
        if (m_end == WorkStatus::OnLeave && m_durations.EarlyLeave.IsPartial)
            m_end = m_punches.Out.Status;
    }

    void ReportLateAndEarly()
    {
        if (m_start == WorkStatus::Late)
            ReportLate(m_presence.Start, m_durations.LateLeave.Seconds);
        if (m_end == WorkStatus::EarlyLeave)
            ReportEarly(m_presence.End, m_durations.EarlyLeave.Seconds);
    }

    void ReportLate(TimeT checkIn, TimeT excusedSeconds)
    {
        Report(AnomalyKind::Late, {m_windows.On, checkIn});
        // The anomaly spans all of the lateness, but the duration leaves out the leave: from 9:00
        // to 9:50 with 20 minutes of leave counts as 30.
        m_detail.LateDuration = std::max(WholeMinutes(checkIn - m_windows.On - excusedSeconds), 0);
    }

    void ReportEarly(TimeT checkOut, TimeT excusedSeconds)
    {
        Report(AnomalyKind::Early, {checkOut, m_windows.Off});
        m_detail.EarlyDuration = std::max(WholeMinutes(m_windows.Off - checkOut - excusedSeconds), 0);
    }

    /// The rules may count a missing punch as a fixed lateness or early leave instead of an absence.
    void ConvertMissingPunches()
    {
        // Both flags are kept for EndOfAbsence and StartOfAbsence, as the statuses no longer tell
        // a converted punch from a real lateness or early leave.
        m_checkInConverted = !m_rules.NoCheckInIsAbsent && m_start == WorkStatus::NoValidPunch;
        m_checkOutConverted = !m_rules.NoCheckOutIsAbsent && m_end == WorkStatus::NoValidPunch;
        if (m_checkInConverted) {
            Convert(m_start, m_detail.StartWorkStatus, WorkStatus::Late);
            // No leave is deducted from an assumed lateness; it counts in full.
            ReportLate(AssumedCheckIn(), 0);
        }
        if (m_checkOutConverted) {
            Convert(m_end, m_detail.EndWorkStatus, WorkStatus::EarlyLeave);
            ReportEarly(AssumedCheckOut(), 0);
        }

        // No absence remains when neither missing punch counts as one, or when the converted side
        // is the only one without a punch in its window.
        if ((!m_rules.NoCheckInIsAbsent && !m_rules.NoCheckOutIsAbsent) ||
            (m_checkInConverted && m_windows.CheckOut().Contains(m_presence.End)) ||
            (m_checkOutConverted && m_windows.CheckIn().Contains(m_presence.Start)))
            m_detail.AbsenceDuration = 0;
    }

    // The judged status changes in any case, while leave stays visible in the row.
    static void Convert(WorkStatus& judged, WorkStatus& shown, WorkStatus converted)
    {
        judged = converted;
        if (shown != WorkStatus::OnLeave)
            shown = converted;
    }

    // Reports at most one absence: when both punches are missing, the first branch covers the
    // period.
    void ReportAbsence()
    {
        if (m_start == WorkStatus::NoValidPunch)
            Report(AnomalyKind::Absentee, {m_windows.On, EndOfAbsence()});
        else if (m_end == WorkStatus::NoValidPunch)
            Report(AnomalyKind::Absentee, {StartOfAbsence(), m_windows.Off});
    }

    /// For a period without a valid check-in.
    TimeT EndOfAbsence() const
    {
        // With neither punch valid and at most one moment on record, there is no presence to end
        // the absence before the period does.
        if (m_end == WorkStatus::NoValidPunch && m_presence.Start == m_presence.End)
            return m_windows.Off;
        // The absence stops where the assumed early leave begins: from 9:00 to 18:00 with 30
        // minutes and no punches, it ends at 17:30. The lower bound keeps a long early leave from
        // ending it before it starts.
        const TimeT latest = m_checkOutConverted ? std::max(AssumedCheckOut(), m_windows.On) : m_windows.Off;
        return m_presence.Start != 0 ? std::min(m_presence.Start, latest) : latest;
    }

    /// For a period without a valid check-out.
    TimeT StartOfAbsence() const
    {
        const TimeT earliest = m_checkInConverted ? std::min(AssumedCheckIn(), m_windows.Off) : m_windows.On;
        // Without any punch the presence ends at 0, so the earliest start applies.
        return std::max(m_presence.End, earliest);
    }

    /// A lack adds to an absence, and is an anomaly of its own only where there is no other.
    void CountLack()
    {
        const TimeT lack = m_durations.Lack;
        if (lack == 0)
            return;
        // Tests the row and not the measured absence, since the conversion may have cleared it.
        if (m_detail.AbsenceDuration > 0) {
            // The seconds are added before rounding: 90 and 90 make 3 minutes, where rounding each
            // first would give 2.
            m_detail.AbsenceDuration = WholeMinutes(m_durations.Absent + lack);
        } else if (m_anomalies.empty()) {
            // Kept in seconds, unlike the durations in minutes around it.
            m_detail.LackOfTime = static_cast<int>(lack);
            m_detail.AbsenceDuration = WholeMinutes(lack);
        }
        if (m_anomalies.empty()) {
            // The lack has no place of its own in the day, so it is laid after the last punch, or
            // at the start of the period when there is none.
            const TimeT start = m_presence.End != 0 ? m_presence.End : m_windows.On;
            Report(AnomalyKind::LackOfTime, {start, start + lack});
        }
    }

    void Report(AnomalyKind kind, Interval span)
    {
        AbnormalStatisticsParam& anomaly = m_anomalies.emplace_back();
        anomaly.AbnormalStatus = AnomalyText(kind);
        anomaly.StartTime = span.Start;
        anomaly.EndTime = span.End;
    }

    const PeriodInput& m_input;
    const PeriodWindows& m_windows;
    const AttendanceRuleConfigParam& m_rules;
    const Punches& m_punches;
    // The presence as punched, without the credit that the durations include for missing punches.
    const Interval m_presence;
    const Durations& m_durations;

    AttendanceDetailParam m_detail;
    std::vector<AbnormalStatisticsParam> m_anomalies;
    // The statuses by which the anomalies are found; the detail row may show leave in their place.
    WorkStatus m_start = WorkStatus::Normal;
    // By the judged statuses, not those of the row, the anomalies and both states are decided.
    WorkStatus m_end = WorkStatus::Normal;
    bool m_checkInConverted = false;
    bool m_checkOutConverted = false;
};

} // namespace

// The punches and durations are locals that outlive the settlement, which only refers to them.
PeriodResult CalcTimePeriod(const PeriodInput& input)
{
    const Punches punches = FindPunches(input);
    const Durations durations = CalcDuration(input, punches);
    PeriodResult result = CSettlement(input, punches, durations).Settle();
    result.Taken = punches.Taken(input.Period.Work);
    return result;
}

} // namespace Rollcall
