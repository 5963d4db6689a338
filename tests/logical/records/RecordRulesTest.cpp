/*
 * Checks which calendar days a leave or a fill check makes stale, and when a new leave repeats a
 * stored one. Each test of affected days first pins the clock, because the window of days that
 * count is measured back from today, then runs a table of cases through AffectedBy. Expected days
 * are written as short text, so a mismatch prints readable dates along with the case name. The
 * repeat test compares leaves with a single stored one.
 */
#include "logical/records/RecordRules.h"

#include "support/SiteTest.h"

namespace Testing {
namespace {

using namespace Rollcall;
using Days = std::vector<std::string>;

// Keeps the time of day in the text, so a result that is not exactly midnight fails the
// comparison. From "2026-04-01 00:00:00", substr(5, 11) takes "04-01 00:00", dropping the year and
// the seconds.
template <class Record>
Days AffectedBy(const std::vector<Record>& records)
{
    Days days;
    for (const TimeT day : AffectedDays(records))
        days.push_back(Fondel::TimeUtil::TimeT2StrDatetime(day).substr(5, 11));
    return days;
}

VacateInfoRecord Leave(const std::string& start, const std::string& end, const std::string& person = "ann")
{
    return {.PersonGUID = person, .StartTime = At(start), .EndTime = At(end)};
}

TEST(RecordRules, LeaveAffectsItsCalendarDaysAndTheDayBeforeWithinTheWindow)
{
    SetClock("2026-04-10 09:00:00");
    // With this clock the window runs from 2026-01-10 to yesterday, 04-09. A leave ending at 00:00
    // on 01-10 still touches that day, and one starting today still affects yesterday as its day
    // before. 03-29 has 23 hours, so stepping 24 hours back from midnight on 03-30 would land on
    // 03-28 at 23:00 and miss it.
    const struct
    {
        const char* name;
        VacateInfoRecord leave;
        Days days;
    } cases[] = {
        {"two days", Leave("2026-04-02 08:00", "2026-04-03 18:00"), {"04-01 00:00", "04-02 00:00", "04-03 00:00"}},
        {"after the short day", Leave("2026-03-30 00:00", "2026-03-30 00:30"), {"03-29 00:00", "03-30 00:00"}},
        {"into the window", Leave("2025-12-01 08:00", "2026-01-10 00:00"), {"01-10 00:00"}},
        {"from today", Leave("2026-04-10 08:00", "2030-01-01"), {"04-09 00:00"}},
        {"from tomorrow", Leave("2026-04-11 08:00", "2026-04-12"), {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AffectedBy(std::vector{each.leave}), each.days) << each.name;
}

TEST(RecordRules, AFillCheckOfEitherKindAffectsItsDayAndBothNeighboursWithinTheWindow)
{
    using enum FillCheckType;
    // Both kinds go through the same lambda, so the first two cases differ in type and hour and
    // must still give the same three days.
    const auto check = [](FillCheckType type, const std::string& time) {
        return FillCheckRecord{.FillCheckType = type, .FillCheckDateTime = At(time)};
    };
    // Today is 2026-03-10; the window runs from 2025-12-10 to yesterday.
    const struct
    {
        const char* name;
        std::vector<FillCheckRecord> checks;
        Days days;
    } cases[] = {
        {"a check-in", {check(CheckIn, "2026-03-05 09:00")}, {"03-04 00:00", "03-05 00:00", "03-06 00:00"}},
        {"a check-out", {check(CheckOut, "2026-03-05 17:00")}, {"03-04 00:00", "03-05 00:00", "03-06 00:00"}},
        {"into a night begun the evening before",
         {check(CheckIn, "2026-03-06 00:15")},
         {"03-05 00:00", "03-06 00:00", "03-07 00:00"}},
        {"before a period that begins at midnight",
         {check(CheckIn, "2026-03-04 23:50")},
         {"03-03 00:00", "03-04 00:00", "03-05 00:00"}},
        {"yesterday", {check(CheckIn, "2026-03-09 22:00")}, {"03-08 00:00", "03-09 00:00"}},
        {"today", {check(CheckOut, "2026-03-10 06:00")}, {"03-09 00:00"}},
        {"tomorrow", {check(CheckIn, "2026-03-11 00:15")}, {}},
        {"on the window's first day", {check(CheckOut, "2025-12-10 00:00")}, {"12-10 00:00", "12-11 00:00"}},
        {"each day once, in calendar order",
         {check(CheckOut, "2026-03-10 06:00"), check(CheckIn, "2026-03-09 22:00"), check(CheckIn, "2026-03-05 09:00"),
          check(CheckOut, "2026-03-05 17:00")},
         {"03-04 00:00", "03-05 00:00", "03-06 00:00", "03-08 00:00", "03-09 00:00"}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AffectedBy(each.checks), each.days) << each.name;
}

// Both ends of a leave are inclusive. The stored leave ends on 03-04 at 18:00:00, so one starting
// in that second repeats it and one starting a second later does not; the same holds at the
// 08:00:00 start. A leave that encloses the stored one repeats it, but not when it is another
// person's.
TEST(RecordRules, LeaveRepeatsWhenItSharesAnInstantWithThePersonsOwn)
{
    const std::vector stored{Leave("2026-03-03 08:00", "2026-03-04 18:00")};
    const std::pair<VacateInfoRecord, bool> cases[] = {
        {Leave("2026-03-04 18:00:00", "2026-03-05"), true}, {Leave("2026-03-04 18:00:01", "2026-03-05"), false},
        {Leave("2026-03-02", "2026-03-03 08:00:00"), true}, {Leave("2026-03-02", "2026-03-03 07:59:59"), false},
        {Leave("2026-03-01", "2026-03-09"), true},          {Leave("2026-03-01", "2026-03-09", "bob"), false},
    };
    for (const auto& [wanted, repeats] : cases)
        EXPECT_EQ(FindRepeat({wanted}, stored) != nullptr, repeats) << wanted.StartTime << " " << wanted.EndTime;
}

} // namespace
} // namespace Testing
