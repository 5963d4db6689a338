#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"
#include "logical/calculation/AttendanceCalculator.h"
#include "logical/database/DateHelpers.h"
#include "support/BareDatabase.h"
#include "support/Bench.h"

using namespace Bench;
using namespace Rollcall;

namespace {

constexpr int Runs = 7;
constexpr int Turns = 4;
constexpr int Wednesday = 3;
constexpr int DaysOfAMonth = 31;

/// A table that grows by the day, and for how many months it is kept.
struct DailyTable
{
    std::string Name;
    std::string DayColumn;
    int MonthsKept;
};

const DailyTable Swipes{"OriginalRecord", "SwipCardTime", 3};
const DailyTable Results[] = {{"AttendanceDetail", "AttendenceDate", 12},
                              {"AbnormalStatistics", "AttendenceDate", 12},
                              {"OvertimeStatistics", "OvertimeDate", 12}};

/// A day on which every shift is worked.
TimeT LastWednesday(const SampleSite::Plan& plan)
{
    TimeT day = plan.LastDay;
    while (GetWeekday(day) != Wednesday)
        day = AddDays(day, -1);
    return day;
}

std::string Quoted(TimeT day)
{
    return "'" + Fondel::TimeUtil::TimeT2StrDate(day) + "'";
}

std::string RowsOfDay(const DailyTable& table, TimeT day)
{
    return " FROM " + table.Name + " WHERE " + table.DayColumn + " >= " + Quoted(day) + " AND " + table.DayColumn +
           " < " + Quoted(NextDay(day));
}

double CalcDaySeconds(TimeT day)
{
    return BestSeconds([&] { Require(CAttendanceCalculator::Instance()->CalcDay(day)); }, Runs);
}

/// Reads the day's schedules and swipes and replaces its results by rows that are ready in memory.
double BareDaySeconds(TimeT day)
{
    CBareDatabase database;
    std::map<std::string, CBareDatabase::Rows> rowsOfTable;
    for (const DailyTable& table : Results)
        rowsOfTable[table.Name] = database.Select("SELECT *" + RowsOfDay(table, day) + " ORDER BY rowid");
    Require(!rowsOfTable["AttendanceDetail"].empty(), "the day has no results");

    const auto work = [&] {
        database.Run("BEGIN IMMEDIATE");
        const std::string inForce = " WHERE EnableDate <= " + Quoted(day) + " GROUP BY 1";
        database.Run("SELECT *, MAX(EnableDate) FROM PersonArrange" + inForce);
        database.Run("SELECT *, MAX(EnableDate) FROM DepartArrange" + inForce);
        database.Run("SELECT PersonGUID, SwipCardTime, CheckPointType" + RowsOfDay(Swipes, day));
        for (const DailyTable& table : Results) {
            database.Run("DELETE" + RowsOfDay(table, day));
            database.Insert(table.Name, rowsOfTable[table.Name]);
        }
        database.Run("COMMIT");
    };
    return BestSeconds(work, Runs);
}

/// Repeats the site's month backwards for as long as the table is kept.
void AddHistory(const DailyTable& table)
{
    CBareDatabase database;
    const std::string earlier = "date(" + table.DayColumn + ", '-" + std::to_string(DaysOfAMonth + 1) +
                                " days') || substr(" + table.DayColumn + ", 11)";
    database.Run("CREATE TEMP TABLE Month AS SELECT * FROM " + table.Name);
    for (int month = 1; month < table.MonthsKept; ++month) {
        database.Run("UPDATE Month SET " + table.DayColumn + " = " + earlier);
        database.Run("INSERT INTO " + table.Name + " SELECT * FROM Month");
    }
    database.Run("PRAGMA main.wal_checkpoint(TRUNCATE)");
}

} // namespace

ROLLCALL_BENCHMARK(CalculateADay)
{
    const Figures large = MeasureOnSite({10'000, DaysOfAMonth}, [](const SampleSite::Plan& plan) {
        const TimeT day = LastWednesday(plan);
        // By turns, so that a busy moment of the machine does not fall on one side alone.
        std::vector<double> engine, bare;
        for (int turn = 0; turn < Turns; ++turn) {
            engine.push_back(CalcDaySeconds(day));
            bare.push_back(BareDaySeconds(day));
        }
        Figures figures{{"day", std::ranges::min(engine)}, {"bare", std::ranges::min(bare)}};
        AddHistory(Swipes);
        std::ranges::for_each(Results, AddHistory);
        figures["year"] = CalcDaySeconds(day);
        return figures;
    });
    const Figures small = MeasureOnSite({1'000, DaysOfAMonth}, [](const SampleSite::Plan& plan) {
        return Figures{{"day", CalcDaySeconds(LastWednesday(plan))}};
    });
    ReportRatio(state, "to_bare", large.at("day"), large.at("bare"), 2);
    ReportRatio(state, "to_tenth", large.at("day"), small.at("day"), 12);
    ReportRatio(state, "year_to_month", large.at("year"), large.at("day"), 1.5);
}

ROLLCALL_BENCHMARK(SummariseAMonth)
{
    const Figures figures = MeasureOnSite({10'000, DaysOfAMonth}, [](const SampleSite::Plan& plan) {
        const auto summarise = [&] {
            SummaryMap lines;
            const std::string& company = plan.Company.Departments.front().ID;
            Require(CStatisticsSummaryCalculator::CalcSummary(company, "", plan.FirstDay, plan.LastDay, lines));
            Require(lines.size() == plan.Company.Persons.size(), "persons are missing");
        };
        const std::string month = "SELECT * FROM AttendanceDetail WHERE AttendenceDate >= " + Quoted(plan.FirstDay);
        return Figures{{"summary", BestSeconds(summarise)}, {"bare", BareQuerySeconds(month)}};
    });
    ReportRatio(state, "summary", figures.at("summary"), figures.at("bare"), 3);
}
