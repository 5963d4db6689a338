/*
 * Times the store's managers against the same work done directly in SQLite, and reports how many
 * times longer the store takes, with 2 as the limit. Both sides work on one site's database in the
 * child process of MeasureOnSite, and only the figures come back to be reported. The insert
 * alternates between the two sides by hand, because every round needs days of its own; the read
 * can be repeated as it is and so leaves the turns to BestByTurns.
 */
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

/// Four swipes for everybody, in the order of their times.
std::vector<corvane::CardLogRecord> SwipesOfDay(const SampleSite::Plan& plan, TimeT day)
{
    std::vector<corvane::CardLogRecord> swipes;
    for (const int hour : {8, 12, 13, 17}) {
        TimeT place = 0;
        for (const corvane::PersonInfo& person : plan.Company.Persons) {
            // Spreads the staff evenly over the hour: with 10,000 persons, place 5,000 gets 5,000
            // * 3,600 / 10,000 = 1,800 seconds, half past. The product comes first, since place /
            // size alone would be 0 for everybody. The offset stays below 3,600, so the swipes of
            // 12 o'clock all come before those of 13.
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

} // namespace

ROLLCALL_BENCHMARK(InsertSwipesOfADay)
{
    const Figures figures = MeasureOnSite({}, [](const SampleSite::Plan& plan) {
        std::vector<double> store, bare;
        for (int round = 0; round < 5; ++round) {
            // No day is used twice: round 0 fills the second day after the plan's last for the
            // store and the third for bare SQLite, round 4 the tenth and the eleventh. The swipes
            // are made before the clock starts.
            const auto swipes = SwipesOfDay(plan, AddDays(plan.LastDay, 2 * round + 2));
            store.push_back(Seconds([&] { Require(COriginalRecordManager::InsertOriginalRecords(swipes)); }));
            bare.push_back(BareInsertSeconds(SwipesOfDay(plan, AddDays(plan.LastDay, 2 * round + 3))));
        }
        return Figures{{"store", std::ranges::min(store)}, {"bare", std::ranges::min(bare)}};
    });
    ReportRatio(state, "insert", figures.at("store"), figures.at("bare"), 2);
}

ROLLCALL_BENCHMARK(ReadDetailsOfAMonth)
{
    const Figures figures = MeasureOnSite({}, [](const SampleSite::Plan& plan) {
        const TimeT firstDay = FirstOfLastDays(plan, DaysOfAMonth);
        const auto read = [&] {
            std::vector<AttendanceDetailParam> details;
            Require(CAttendanceDetailManager::QueryAttendanceDetail(plan.Company.Departments.front().ID, "", firstDay,
                                                                    plan.LastDay, details));
            Require(details.size() > plan.Company.Persons.size(), "details are missing");
        };
        std::string departments;
        for (const corvane::DepartmentInfo& department : plan.Company.Departments)
            departments += ", '" + department.ID + "'";
        // Each department was added with a comma before it, so substr(1) drops the first one: ",
        // 'a', 'b'" becomes " 'a', 'b'".
        const std::string statement = "SELECT * FROM AttendanceDetail WHERE AttendenceDate BETWEEN '" +
                                      TimeT2StrDatetime(firstDay) + "' AND '" + TimeT2StrDatetime(plan.LastDay) +
                                      "' AND DepartmentGUID IN (" + departments.substr(1) +
                                      ") ORDER BY AttendenceDate DESC, PersonGUID, rowid";
        CBareDatabase bare;
        return BestByTurns({{"store", read}, {"bare", [&] { bare.Run(statement); }}});
    });
    ReportRatio(state, "read", figures.at("store"), figures.at("bare"), 2);
}
