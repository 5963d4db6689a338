/*
 * Splits one period's paid time into attended, on leave, absent and lost to lateness or early
 * leave. The punches are first turned into a credited presence, which the rules for missing
 * punches may widen; the figures then come from intersecting that presence, the paid segments and
 * the leave. Time missed at either edge is kept apart from absence, and becomes a lack only as far
 * as it exceeds what the period can spare.
 */
#include "logical/calculation/Durations.h"

#include <algorithm>

namespace Rollcall {

namespace {

// Keeps references to the input and the punches, so it must not outlive them.
class CDurationMeter
{
public:
    // The start is credited before the end. Where both punches are required and both, if missing,
    // count as a fixed 30 minutes, a period from 9:00 to 18:00 without punches first gets 9:30 to
    // 9:30, which the end then stretches to 17:30.
    CDurationMeter(const PeriodInput& input, const Punches& punches)
        : m_period(input.Period), m_leave(input.Records.Leave), m_rules(input.Rules), m_punches(punches),
          m_on(m_period.Work.Start), m_off(m_period.Work.End),
          m_checkInCloses(m_period.Windows.CheckInCloses), m_checkOut{m_off - Minutes(m_period.Param.BeginSignOutTime),
                                                                      m_off + Minutes(m_period.Param.EndSignOutTime)},
          m_presence(CreditEnd(CreditStart(punches.Presence())))
    {
    }

    Durations Measure() const
    {
        const Intervals& segments = m_period.WorkSegments;
        const Intervals attended = IntersectIntervals(m_presence, segments);
        // These pieces lie inside the segments, so when there is one, the first and last segment
        // read below exist too.
        const Intervals onLeave = IntersectIntervals(segments, m_leave);
        const TimeT missing = MissingSeconds();
        // The paid time that may be missed without a lack: of 480 paid minutes with 450 as the
        // least, 30 are spare, so missing 50 gives a lack of 20.
        const TimeT spare = TotalLength(segments) - Minutes(m_period.Param.LeastOnMinutes);
        // The unexcused paid time outside the presence. The missing time is part of it and is
        // taken off, or lateness would count as absence as well.
        const TimeT away = UnexcusedSeconds(m_period.Work) - UnexcusedSeconds(m_presence);
        // A minute is worked or on leave, never both: leave within the presence is not worked.
        return {
            .Attended = TotalLength(attended) - TotalLength(IntersectIntervals(attended, m_leave)),
            .OnLeave = TotalLength(onLeave),
            .Absent = std::max<TimeT>(away - missing, 0),
            .Lack = std::max<TimeT>(missing - spare, 0),
            .LateLeave = LateExcuse(),
            .EarlyLeave = EarlyExcuse(),
            .LeaveCoversStart = !onLeave.empty() && onLeave.front().Start == segments.front().Start,
            .LeaveCoversEnd = !onLeave.empty() && onLeave.back().End == segments.back().End,
        };
    }

private:
    /// Without a duty to check in, the presence begins with the period. Where a missing check-in counts as a fixed
    /// lateness, it begins after that lateness at the latest.
    Interval CreditStart(Interval presence) const
    {
        if (m_punches.In.Status == WorkStatus::NotRequired)
            return {m_on, std::max(presence.End, m_on)};
        if (m_rules.NoCheckInIsAbsent)
            return presence;

        const TimeT latest = m_on + Minutes(m_rules.LateMinutes);
        if (presence.Start != 0)
            return {std::min(presence.Start, latest), presence.End};
        // A fixed lateness that reaches the end of the period leaves nothing to credit.
        return latest < m_off ? Interval{latest, latest} : presence;
    }

    /// The same for the check-out.
    Interval CreditEnd(Interval presence) const
    {
        // Later punches do not extend the presence here, and without a check-in it is an empty
        // moment at the end of the period.
        if (m_punches.Out.Status == WorkStatus::NotRequired)
            return {presence.Start != 0 ? std::min(presence.Start, m_off) : m_off, m_off};
        if (m_rules.NoCheckOutIsAbsent)
            return presence;

        const TimeT earliest = m_off - Minutes(m_rules.LeaveEarlyMinutes);
        if (presence.End != 0)
            return {presence.Start, std::max(presence.End, earliest)};
        return earliest > m_on ? Interval{earliest, earliest} : presence;
    }

    bool BeginsAfterCheckIn() const { return m_presence.Start > m_checkInCloses; }
    bool EndsBeforeCheckOut() const { return m_presence.End < m_checkOut.Start; }

    /// The paid time of the range that no leave covers.
    TimeT UnexcusedSeconds(Interval range) const
    {
        // A range that ends before it starts yields no pieces, so coming early or leaving late
        // counts as 0, not as negative time.
        const Intervals paid = IntersectIntervals(range, m_period.WorkSegments);
        return TotalLength(paid) - TotalLength(IntersectIntervals(paid, m_leave));
    }

    /// The paid time that is lost to lateness and early leave, real or assumed for a missing punch.
    TimeT MissingSeconds() const
    {
        // An edge outside its punch window is not measured as lateness or early leave; the time
        // stays absence unless the assumed parts below claim it.
        TimeT late = BeginsAfterCheckIn() ? 0 : UnexcusedSeconds({m_on, m_presence.Start});
        TimeT early = EndsBeforeCheckOut() ? 0 : UnexcusedSeconds({m_presence.End, m_off});
        // A lone moment speaks for one side only, so the time on its other side is not lateness or
        // early leave.
        if (m_presence.Start == m_presence.End)
            (m_punches.IsCheckOut(m_presence.Start, m_checkOut) ? late : early) = 0;
        return late + early + AssumedLateSeconds() + AssumedEarlySeconds();
    }

    // Applies only where a missing check-in is a fixed lateness but a missing check-out is an
    // absence, and the presence does not begin in time to be measured as real lateness.
    TimeT AssumedLateSeconds() const
    {
        const auto [start, end] = m_presence;
        if (m_rules.NoCheckInIsAbsent || !m_rules.NoCheckOutIsAbsent || (start != 0 && !BeginsAfterCheckIn()))
            return 0;

        const Interval assumed{m_on, std::min(m_on + Minutes(m_rules.LateMinutes), m_off)};
        if (start == 0)
            return UnexcusedSeconds(assumed);
        // The presence may lie within the assumed lateness; the time after it is added only if
        // MissingSeconds has not already taken that as early leave.
        const TimeT beforePresence = UnexcusedSeconds({assumed.Start, std::min(assumed.End, start)});
        return beforePresence + (EndsBeforeCheckOut() ? UnexcusedSeconds({end, assumed.End}) : 0);
    }

    TimeT AssumedEarlySeconds() const
    {
        const auto [start, end] = m_presence;
        if (!m_rules.NoCheckInIsAbsent || m_rules.NoCheckOutIsAbsent || !EndsBeforeCheckOut())
            return 0;

        const Interval assumed{std::max(m_off - Minutes(m_rules.LeaveEarlyMinutes), m_on), m_off};
        // With an end of 0 this is the whole assumed range, so an empty presence needs no case of
        // its own.
        const TimeT afterPresence = UnexcusedSeconds({std::max(assumed.Start, end), assumed.End});
        return afterPresence + (BeginsAfterCheckIn() ? UnexcusedSeconds({assumed.Start, start}) : 0);
    }

    Excuse LateExcuse() const
    {
        const bool isLate = m_presence.Start > m_period.Windows.LateLimit && !BeginsAfterCheckIn();
        return isLate ? FindExcuse({m_on, m_presence.Start}) : Excuse{};
    }

    Excuse EarlyExcuse() const
    {
        const bool isEarly = m_presence.End < m_off - Minutes(m_period.Param.LeaveEarlyTime) && !EndsBeforeCheckOut();
        return isEarly ? FindExcuse({m_presence.End, m_off}) : Excuse{};
    }

    Excuse FindExcuse(Interval missed) const
    {
        // Leave is entered as ending at :59, so each piece but the last is given that second back.
        const Intervals pieces = IntersectIntervals(missed, m_leave);
        // For a lateness from 9:00 to 11:00 with leave until 9:29:59 and again from 10:00, this is
        // 1799 + 3600 + 1 = 5400 seconds, less than 7200 and so partial.
        const TimeT seconds = TotalLength(pieces) + std::max<TimeT>(std::ssize(pieces) - 1, 0);
        return {seconds, seconds < missed.End - missed.Start};
    }

    const PlacedPeriod& m_period;
    const Intervals& m_leave;
    const AttendanceRuleConfigParam& m_rules;
    const Punches& m_punches;
    const TimeT m_on;
    const TimeT m_off;
    const TimeT m_checkInCloses;
    const Interval m_checkOut;
    // Must stay the last member: its initialiser runs CreditStart and CreditEnd, which read those
    // above.
    const Interval m_presence; ///< the time that the person is credited with; 0 to 0 for none
};

} // namespace

Durations CalcDuration(const PeriodInput& input, const Punches& punches)
{
    return CDurationMeter(input, punches).Measure();
}

} // namespace Rollcall
