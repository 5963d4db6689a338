/*
 * Turns one person's schedule, punches and leave for a day into detail, anomaly and overtime rows.
 * A rest day is judged by its first check-in and last check-out alone; a work day is evaluated
 * period by period, with smart periods as a substitute, and falls back to the rest-day rules if it
 * has no periods and none is chosen. Nothing is read or stored here.
 */
#include "logical/calculation/DayEvaluation.h"

#include "logical/calculation/PeriodEvaluation.h"

#include <QCoreApplication>

#include <algorithm>

namespace Rollcall {

namespace {

/// A day has one overtime row, for the total of its periods.
void SumUpOvertime(PersonResults& results, const DaySetting& setting, OvertimeType onOrdinaryDay)
{
    OvertimeStatisticsParam& overtime = results.Overtime.emplace();
    for (const AttendanceDetailParam& detail : results.Details)
        overtime.Duration += detail.OvertimeDuration;
    // The limit applies to the day's total as well: with a maximum of 180, periods of 120 and 90
    // minutes give 180, not 210.
    overtime.Duration = std::min<int>(overtime.Duration, setting.Rules.OvertimeMaxMinutes);
    overtime.OvertimeType = setting.IsHoliday   ? OvertimeType::Holiday
                            : setting.IsWeekEnd ? OvertimeType::Weekend
                                                : onOrdinaryDay;
}

PersonResults CalcNoArrangeDay(const DaySetting& setting, const ArrangeContext& arrange, const PersonRecords& records)
{
    const AttendanceRuleConfigParam& rules = setting.Rules;
    // The flag is set even when no rows follow. Together with a detail row it tells the caller to
    // work out the neighbours' claims and calculate again.
    PersonResults results{.IsRestDay = true};
    if (!rules.NonworkdaysCountOvertime)
        return results;

    // A fill check stands for the swipe that it corrects.
    std::vector<Swipe> own(records.Swipes.begin(), records.Swipes.end());
    own.insert(own.end(), records.FillChecks.begin(), records.FillChecks.end());
    // The list is empty in the caller's first pass. In the second it removes, for example, a
    // morning check-out that ends last night's shift, which would otherwise count as work on this
    // day.
    std::erase_if(own, [&](const Swipe& punch) {
        return std::ranges::any_of(arrange.ClaimedByNeighbours,
                                   [&](const Interval& taken) { return taken.Contains(punch.time); });
    });
    const Interval wholeDay{setting.Day, EndOfDay(setting.Day)};
    const TimeT checkIn = FirstCheckIn(own, wholeDay);
    const TimeT checkOut = LastCheckOut(own, wholeDay);
    // A missing check-in is 0. Work of exactly the minimum counts: with 60 minutes, 09:00 to 10:00
    // passes and 09:00 to 09:59 does not.
    if (checkIn == 0 || checkOut <= checkIn || checkOut - checkIn < Minutes(rules.NonworkdaysOvertime))
        return results;

    AttendanceDetailParam& detail = results.Details.emplace_back();
    detail.StartWorkStatus = WorkStatus::Overtime;
    detail.EndWorkStatus = WorkStatus::Overtime;
    detail.CheckInTime = checkIn;
    detail.CheckOutTime = checkOut;
    detail.OvertimeDuration = std::min<int>(WholeMinutes(checkOut - checkIn), rules.OvertimeMaxMinutes);
    SumUpOvertime(results, setting, OvertimeType::RestDay);
    return results;
}

/// A period is listed once a day, and a span of time holds one anomaly: the later row replaces the earlier.
void AddPeriod(PersonResults& results, PeriodResult period, const std::string& shiftName)
{
    std::erase_if(results.Details, [&](const auto& earlier) { return earlier.Period == period.Detail.Period; });
    period.Detail.Shift = shiftName;
    // The old span is erased first because emplace would not overwrite it, and because the later
    // result may take nothing.
    results.Taken.erase(period.Detail.Period);
    if (period.Taken)
        results.Taken.emplace(period.Detail.Period, *period.Taken);
    results.Details.push_back(std::move(period.Detail));

    for (AbnormalStatisticsParam& anomaly : period.Anomalies) {
        std::erase_if(results.Anomalies, [&](const auto& earlier) {
            return earlier.StartTime == anomaly.StartTime && earlier.EndTime == anomaly.EndTime;
        });
        results.Anomalies.push_back(std::move(anomaly));
    }
}

std::string SmartScheduleName()
{
    // The context is a literal key for looking up the translation, so it must match the
    // translation files.
    return QCoreApplication::translate("CAttendanceCalculator", "Smart Shift Schedule").toStdString();
}

PersonResults CalcWorkDay(const DaySetting& setting, const ArrangeContext& arrange, const PersonRecords& records)
{
    const auto evaluate = [&](const std::string& id) -> std::optional<PeriodResult> {
        const auto period = setting.Periods.find(id);
        // An ID that is not among the periods in force on the day is skipped.
        if (period == setting.Periods.end())
            return std::nullopt;
        return CalcTimePeriod({period->second, arrange, records, setting.Rules});
    };

    PersonResults results;
    // States are ordered from Normal upwards, and the worst period decides the day. Without
    // periods the day starts as Absent, so that a smart period has something to improve on.
    DayState state = arrange.Periods.empty() ? DayState::Absent : DayState::Normal;
    for (const std::string& id : arrange.Periods) {
        if (std::optional<PeriodResult> period = evaluate(id)) {
            state = std::max(state, period->State);
            AddPeriod(results, std::move(*period), arrange.Name);
        }
    }

    for (const std::string& id : arrange.SmartPeriods) {
        if (state == DayState::Normal)
            break;
        // Fit must be strictly better than the current state, so a tie keeps the earlier choice.
        // The chosen period's State is then what the next candidate has to beat.
        if (std::optional<PeriodResult> period = evaluate(id); period && period->Fit < state) {
            state = period->State;
            // The chosen smart period replaces all earlier rows, including their anomalies and
            // taken spans.
            results = {};
            AddPeriod(results, std::move(*period), SmartScheduleName());
        }
    }
    // The smart periods are offered on every day of the cycle; where none takes a day without periods, it is at rest.
    if (arrange.Periods.empty() && results.Details.empty())
        return CalcNoArrangeDay(setting, arrange, records);

    // Without any overtime the optional row stays empty, rather than holding a zero.
    if (std::ranges::any_of(results.Details, [](const auto& detail) { return detail.OvertimeDuration > 0; }))
        SumUpOvertime(results, setting, OvertimeType::Workday);
    return results;
}

} // namespace

PersonResults CalcPersonDay(const DaySetting& setting, const ArrangeContext& arrange, const PersonRecords& records)
{
    return arrange.IsRestDay() ? CalcNoArrangeDay(setting, arrange, records) : CalcWorkDay(setting, arrange, records);
}

} // namespace Rollcall
