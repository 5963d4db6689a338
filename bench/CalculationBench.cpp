/*
 * Times the engine's calculation of one day's attendance and sets it against bare SQLite doing a
 * similar day's reads and writes. Functions that return a Work prepare a run, and the Measure
 * functions time such runs and return figures by name. The benchmarks at the end measure on a
 * sample site and report ratios between those figures, so a slow machine slows both sides. The day
 * needs stored results before the bare run can be prepared.
 */
#include "logical/calculation/AttendanceCalculator.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/database/DateHelpers.h"
#include "support/BareDatabase.h"
#include "support/Bench.h"

using namespace Bench;
using namespace Rollcall;

namespace {

struct DailyTable
{
    std::string Name;
    std::string DayColumn;
};

const DailyTable Swipes{"OriginalRecord", "SwipCardTime"};
// The tables whose rows of a day the bare run deletes and inserts again; the day column is not
// named alike in all of them.
const DailyTable Results[] = {{"AttendanceDetail", "AttendenceDate"},
                              {"AbnormalStatistics", "AttendenceDate"},
                              {"OvertimeStatistics", "OvertimeDate"}};

std::string Quoted(TimeT day)
{
    return "'" + Fondel::TimeUtil::TimeT2StrDate(day) + "'";
}

std::string RowsOfDay(const DailyTable& table, TimeT day)
{
    // The range is half open: a swipe late in the day still counts, while one at the next midnight
    // belongs to the next day.
    return " FROM " + table.Name + " WHERE " + table.DayColumn + " >= " + Quoted(day) + " AND " + table.DayColumn +
           " < " + Quoted(NextDay(day));
}

Work EngineDay(TimeT day)
{
    return [day] { Require(CAttendanceCalculator::Instance()->CalcDay(day)); };
}

/// Reads the day's schedules and swipes and replaces its results by rows that are ready in memory.
Work BareDay(TimeT day)
{
    CBareDatabase database;
    std::map<std::string, CBareDatabase::Rows> rowsOfTable;
    // Read once while the work is prepared, so this reading is not part of the timed run.
    for (const DailyTable& table : Results)
        rowsOfTable[table.Name] = database.Select("SELECT *" + RowsOfDay(table, day) + " ORDER BY rowid");
    // Without rows the bare run would insert nothing into this table and be too cheap to compare
    // with.
    Require(!rowsOfTable["AttendanceDetail"].empty(), "the day has no results");

    // Captures by value because the locals are gone when the work runs; mutable because the run
    // changes its own copies.
    return [=]() mutable {
        database.Run("BEGIN IMMEDIATE");
        // With MAX, SQLite fills the other columns from the row holding the maximum. Of rows
        // enabled on the 1st, 5th and 9th, the 7th gets that of the 5th.
        const std::string inForce = " WHERE EnableDate <= " + Quoted(day) + " GROUP BY 1";
        database.Run("SELECT *, MAX(EnableDate) FROM PersonArrange" + inForce);
        database.Run("SELECT *, MAX(EnableDate) FROM DepartArrange" + inForce);
        database.Run("SELECT PersonGUID, SwipCardTime, CheckPointType" + RowsOfDay(Swipes, day));
        for (const DailyTable& table : Results) {
            // Deleting first keeps the tables at the same size, so every run does equal work.
            database.Run("DELETE" + RowsOfDay(table, day));
            database.Insert(table.Name, rowsOfTable[table.Name]);
        }
        database.Run("COMMIT");
    };
}

Figures MeasureDay(const SampleSite::Plan& plan)
{
    return BestByTurns({{"engine", EngineDay(LastWednesday(plan))}, {"bare", BareDay(LastWednesday(plan))}});
}

/// The same where rest days count overtime, which reads the days around and evaluates them for the persons at rest;
/// also a Saturday, on which most are, with and without it.
Figures MeasureDayCountingRestDays(const SampleSite::Plan& plan)
{
    const TimeT saturday = AddDays(LastWednesday(plan), -4);
    // Must come before the rule is saved, since every later calculation here counts rest days.
    const double uncounted = BestSeconds(EngineDay(saturday));
    AttendanceRuleConfigParam rules = CAttendanceConfigManager::Instance()->GetAttendanceRuleConfig();
    rules.NonworkdaysCountOvertime = true;
    Require(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(rules), "the rules could not be saved");
    Figures figures = MeasureDay(plan);
    figures["saturday"] = BestSeconds(EngineDay(saturday));
    figures["saturday uncounted"] = uncounted;
    return figures;
}

} // namespace

ROLLCALL_BENCHMARK(CalculateADayCountingRestDays)
{
    const Figures whole = MeasureOnSite({}, MeasureDayCountingRestDays);
    ReportRatio(state, "to_bare", whole.at("engine"), whole.at("bare"), 2);
    ReportRatio(state, "saturday_to_uncounted", whole.at("saturday"), whole.at("saturday uncounted"), 2);
}

ROLLCALL_BENCHMARK(CalculateADay)
{
    const Figures whole = MeasureOnSite({}, MeasureDay);
    const Figures tenth = MeasureOnSite({.Persons = WholeStaff / 10}, MeasureDay);
    ReportRatio(state, "to_bare", whole.at("engine"), whole.at("bare"), 2);
    // Engine against engine, to show how the time grows from a tenth of the staff to all of it.
    ReportRatio(state, "to_tenth", whole.at("engine"), tenth.at("engine"), TenfoldLimit);
}

ROLLCALL_BENCHMARK(CalculateADayOfAYear)
{
    ReportYearToMonth(state, [](const SampleSite::Plan& plan) {
        return Figures{{"day", BestSeconds(EngineDay(LastWednesday(plan)))}};
    });
}
