#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/database/DateHelpers.h"
#include "support/BareDatabase.h"
#include "support/Bench.h"

using namespace Bench;
using namespace Rollcall;
using Fondel::TimeUtil::TimeT2StrDatetime;

namespace {

constexpr int Hour = 3600;
constexpr int DaysOfAMonth = 31;

/// Four swipes for everybody, in the order of their times.
std::vector<corvane::CardLogRecord> SwipesOfDay(const SampleSite::Plan& plan, TimeT day)
{
    std::vector<corvane::CardLogRecord> swipes;
    for (const int hour : {8, 12, 13, 17}) {
        TimeT place = 0;
        for (const corvane::PersonInfo& person : plan.Company.Persons) {
            const TimeT time = day + hour * Hour + place++ * Hour / std::ssize(plan.Company.Persons);
            swipes.push_back({person.DepartmentID, person.ID, time, person.JobNumber, 1, 3});
        }
    }
    return swipes;
}

/// The same inserts and commit in bare SQLite, with every text made beforehand.
double BareInsertSeconds(const std::vector<corvane::CardLogRecord>& swipes)
{
    CBareDatabase::Rows rows;
    for (const corvane::CardLogRecord& swipe : swipes)
        rows.push_back({swipe.PersonGUID, swipe.DepartmentGUID, TimeT2StrDatetime(swipe.SwipCardTime),
                        swipe.AuthenticationType, swipe.CardID, swipe.CheckPointType});

    CBareDatabase database;
    return Seconds([&] {
        database.Run("BEGIN IMMEDIATE");
        database.Insert("OriginalRecord", rows);
        database.Run("COMMIT");
    });
}

/// One detail for everybody and every day.
void StoreDetails(const SampleSite::Plan& plan, TimeT firstDay, TimeT lastDay)
{
    for (const TimeT day : DaysOfRange(firstDay, lastDay)) {
        std::vector<std::string> personIDs;
        std::vector<AttendanceDetailParam> details;
        for (const corvane::PersonInfo& person : plan.Company.Persons) {
            personIDs.push_back(person.ID);
            details.push_back({.PersonGUID = person.ID,
                               .DepartmentGUID = person.DepartmentID,
                               .AttendenceDate = day,
                               .Shift = "Department Shift Schedule(Office)",
                               .Period = "0123456789ABCDEF0123456789ABCDEF",
                               .CheckInTime = day + 8 * Hour - std::ssize(details) % Hour,
                               .CheckOutTime = day + 17 * Hour + std::ssize(details) % Hour,
                               .AttendanceDuration = 480});
        }
        Require(CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(day, personIDs, details));
    }
}

} // namespace

ROLLCALL_BENCHMARK(InsertSwipesOfADay)
{
    const Figures figures = MeasureOnSite({10'000, 1}, [](const SampleSite::Plan& plan) {
        std::vector<double> store, bare;
        for (int round = 0; round < 5; ++round) {
            const auto swipes = SwipesOfDay(plan, AddDays(plan.LastDay, 2 * round + 1));
            store.push_back(Seconds([&] { Require(COriginalRecordManager::InsertOriginalRecords(swipes)); }));
            bare.push_back(BareInsertSeconds(SwipesOfDay(plan, AddDays(plan.LastDay, 2 * round + 2))));
        }
        return Figures{{"store", std::ranges::min(store)}, {"bare", std::ranges::min(bare)}};
    });
    ReportRatio(state, "insert", figures.at("store"), figures.at("bare"), 2);
}

ROLLCALL_BENCHMARK(ReadDetailsOfAMonth)
{
    const Figures figures = MeasureOnSite({10'000, 1}, [](const SampleSite::Plan& plan) {
        const TimeT firstDay = AddDays(plan.LastDay, 1 - DaysOfAMonth);
        StoreDetails(plan, firstDay, plan.LastDay);

        const auto read = [&] {
            std::vector<AttendanceDetailParam> details;
            Require(CAttendanceDetailManager::QueryAttendanceDetail(plan.Company.Departments.front().ID, "", firstDay,
                                                                    plan.LastDay, details));
            Require(details.size() == DaysOfAMonth * plan.Company.Persons.size(), "details are missing");
        };
        const auto visit = [&] {
            Require(CAttendanceDetailManager::ForEachAttendanceDetail(plan.Company.Departments.front().ID, "", firstDay, plan.LastDay,
                [](const AttendanceDetailParam& detail) { benchmark::DoNotOptimize(&detail); }));
        };
        std::string departments;
        for (const corvane::DepartmentInfo& department : plan.Company.Departments)
            departments += ", '" + department.ID + "'";
        const std::string statement = "SELECT * FROM AttendanceDetail WHERE AttendenceDate BETWEEN '" +
                                      TimeT2StrDatetime(firstDay) + "' AND '" + TimeT2StrDatetime(plan.LastDay) +
                                      "' AND DepartmentGUID IN (" + departments.substr(1) +
                                      ") ORDER BY AttendenceDate DESC, PersonGUID, rowid";
        return Figures{{"store", BestSeconds(read)}, {"visit", BestSeconds(visit)}, {"bare", BareQuerySeconds(statement)}};
    });
    ReportRatio(state, "visit", figures.at("visit"), figures.at("bare"), 2);
    ReportRatio(state, "read", figures.at("store"), figures.at("bare"), 2);
}
