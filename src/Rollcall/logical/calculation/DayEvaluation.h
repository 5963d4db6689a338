#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "logical/calculation/PeriodInput.h"

namespace Rollcall {

/// What holds for everybody on one day.
struct DaySetting
{
    TimeT Day = 0;
    bool IsHoliday = false;
    bool IsWeekEnd = false;
    AttendanceRuleConfigParam Rules;
    std::map<std::string, PlacedPeriod> Periods; ///< those in force, by ID
};

/// One person's rows of one day. They do not say yet whose they are, or of which day.
struct PersonResults
{
    std::vector<AttendanceDetailParam> Details;
    std::vector<AbnormalStatisticsParam> Anomalies;
    std::optional<OvertimeStatisticsParam> Overtime;
    /// By period, what it takes of the punches (as Punches::Taken); not stored.
    std::map<std::string, Interval> Taken;
    /// The day was treated as a rest day, whose work what the days around take may shorten.
    bool IsRestDay = false;
};

/// Evaluates the schedule's periods and, unless they all went well, tries its smart periods in their place.
/// A rest day yields overtime or nothing; so does a day without periods on which no smart period is chosen.
PersonResults CalcPersonDay(const DaySetting& setting, const ArrangeContext& arrange, const PersonRecords& records);

} // namespace Rollcall
