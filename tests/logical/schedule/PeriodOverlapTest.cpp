/*
 * Checks the span of time a period occupies, including its sign-in and sign-out margins, and the
 * overlaps that follow from it. One group of tests asks whether a day's periods conflict with the
 * day before or after. The other asks whether editing a period would create an overlap, and runs
 * one table of cases first through shifts and then through temporary schedules. The periods stored
 * by the fixture are the state before the edit; the edited version is passed to the check and is
 * never saved.
 */
#include "logical/schedule/PeriodOverlap.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "logical/schedule/TimePeriodViews.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"

using namespace Rollcall;
using namespace Testing;

namespace {

using IDs = std::vector<std::string>;

// The margins are in minutes: before widens the window ahead of the start, after widens it past
// the end.
TimePeriodParam Period(const char* id, const char* on, const char* off, std::uint16_t before = 0,
                       std::uint16_t after = 0)
{
    TimePeriodParam period = MakePeriod(id, on, off);
    period.BeginSignInTime = before;
    period.EndSignOutTime = after;
    return period;
}

// The format gives the day of the month first, so "9 23:40" shows a window that began the evening
// before.
QString WindowOnTheTenth(const TimePeriodParam& period)
{
    const auto [begin, end] = GetTimePeriodWindow(MakeTimePeriodView(period), QDate(2026, 3, 10));
    return begin.toString("d HH:mm") + " to " + end.toString("d HH:mm");
}

TEST(TimePeriodWindow, ReachesIntoTheNeighbouringDays)
{
    EXPECT_EQ(WindowOnTheTenth(Period("p", "00:10", "08:00", 30, 30)), "9 23:40 to 10 08:30");
    // 23:30 plus 30 minutes is exactly midnight, which is pulled back to 23:59 so the window stays
    // within its day. One minute more does cross over and gives 00:01 on the 11th.
    EXPECT_EQ(WindowOnTheTenth(Period("p", "08:00", "23:30", 0, 30)), "10 08:00 to 10 23:59");
    EXPECT_EQ(WindowOnTheTenth(Period("p", "08:00", "23:30", 0, 31)), "10 08:00 to 11 00:01");
    // An end earlier than the start means the period ends on the following day.
    EXPECT_EQ(WindowOnTheTenth(Period("p", "22:00", "06:00", 15, 15)), "10 21:45 to 11 06:15");

    TimePeriodParam withoutPunches = Period("p", "08:00", "17:00", 30, 30);
    // With no punch required at either end the margins do not apply, and the window is just the
    // working hours.
    withoutPunches.MustSignIn = withoutPunches.MustSignOut = false;
    EXPECT_EQ(WindowOnTheTenth(withoutPunches), "10 08:00 to 10 17:00");
}

class PeriodOverlapTest : public CSiteTest
{
protected:
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a constructor. The night's
    // window ends at 07:00, 06:00 plus 60 minutes, exactly where "early" begins; several cases
    // rest on that.
    PeriodOverlapTest()
    {
        for (const TimePeriodParam& period : {Period("early", "07:00", "07:30"), Period("am", "08:00", "12:00"),
                                              Period("pm", "13:00", "17:00"), Period("night", "22:00", "06:00", 0, 60)})
            EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    }

    // Adding a day that is already stored replaces it, which lets a loop reuse the same person and
    // day for each case.
    static void Arrange(const std::string& person, const QDate& day, const IDs& periods)
    {
        ASSERT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(
            {.StaffID = person, .ArrangeDate = FromQDate(day), .TimePeriodArrange = periods}));
    }

    /// The clocks go forward in the night that follows.
    const QDate m_saturday{2026, 3, 28};
};

TEST_F(PeriodOverlapTest, AdjacentTemporarySchedule)
{
    // Touching counts as a conflict: the night's window ends at 07:00 and "early" starts then. The
    // hour's gap to "am" must hold on the short night too: counting eight elapsed hours from 22:00
    // would give 07:00 instead of 06:00, and the margin would then reach 08:00.
    const struct
    {
        const char* name;
        IDs first;
        IDs second;
        bool conflict;
    } cases[] = {
        {"touching", {"night", "pm"}, {"pm", "early"}, true},
        {"an hour apart", {"night"}, {"am"}, false},
        {"the night comes second", {"early"}, {"night"}, false},
        {"a free first day", {}, {"early"}, false},
        {"a free second day", {"night"}, {}, false},
        {"a period no longer stored", {"night"}, {"gone"}, false},
    };
    const QDate sunday = m_saturday.addDays(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange("ann", m_saturday, c.first);
        Arrange("bob", sunday, c.second);
        // The same pair is checked from both sides: ann has the first day stored and is asked
        // about the second, bob the other way round.
        EXPECT_EQ(IsConflictWithAdjacentDay("ann", sunday, c.second, AdjacentDay::Before), c.conflict);
        EXPECT_EQ(IsConflictWithAdjacentDay("bob", m_saturday, c.first, AdjacentDay::After), c.conflict);
        // Looking in the wrong direction finds nothing, as ann has no schedule on Monday, and cat
        // has none at all.
        EXPECT_FALSE(IsConflictWithAdjacentDay("ann", sunday, c.second, AdjacentDay::After));
        EXPECT_FALSE(IsConflictWithAdjacentDay("cat", sunday, c.second, AdjacentDay::Before));
    }
}

// The days list period IDs in sequence, an empty list being a free day. The edited period carries
// the ID of the one it would replace.
struct ChangeCase
{
    const char* name;
    std::vector<IDs> days;
    TimePeriodParam edited;
    bool overlaps;
};

std::vector<ChangeCase> ChangeCases()
{
    // Windows that meet count as overlapping: "am" with 60 minutes before 08:00 meets the night's
    // 07:00, with 59 it does not. Only directly neighbouring days are compared, and the last day
    // does not lead back to the first. An overlap that was there already does not count against an
    // edit: the narrowed night still ends at 07:00, touching "early" as before.
    return {
        {"end touches the next", {{"am", "pm"}}, Period("am", "08:00", "13:00"), true},
        {"end a minute short", {{"am", "pm"}}, Period("am", "08:00", "12:59"), false},
        {"sign-in touches the previous", {{"pm", "am"}}, Period("pm", "13:00", "17:00", 60), true},
        {"jumps over its neighbour", {{"am", "pm"}}, Period("am", "18:00", "20:00"), false},
        {"sign-in reaches last night", {{"night"}, {"am"}}, Period("am", "08:00", "12:00", 60), true},
        {"sign-in just after last night", {{"night"}, {"am"}}, Period("am", "08:00", "12:00", 59), false},
        {"night reaches the morning", {{"night"}, {"pm", "am"}}, Period("night", "22:00", "07:00", 0, 60), true},
        {"a free day between", {{"night"}, {}, {"am"}}, Period("night", "22:00", "09:00"), false},
        {"the last day does not wrap", {{"am"}, {"night"}}, Period("night", "22:00", "09:00"), false},
        {"the first day does not wrap", {{"am"}, {"night"}}, Period("am", "05:00", "12:00"), false},
        {"narrowing an old overlap", {{"night"}, {"early"}}, Period("night", "23:00", "06:00", 0, 60), false},
        {"not used", {{"pm"}}, Period("am", "08:00", "16:00"), false},
        {"a period no longer stored", {{"night"}, {"gone", "am"}}, Period("night", "22:00", "06:00", 0, 90), false},
    };
}

TEST_F(PeriodOverlapTest, ChangeOfAPeriodInAShift)
{
    for (const ChangeCase& c : ChangeCases()) {
        const ShiftBaseParam shift{.ID = c.name, .PeriodCount = static_cast<std::uint16_t>(c.days.size())};
        ASSERT_TRUE(CShiftManager::Instance()->AddShift(shift, MakeDays(shift.ID, c.days)));
        EXPECT_EQ(IsTimePeriodOverlapping(c.edited), c.overlaps) << c.name;
        // The check is given the period alone and looks through the stored shifts, so one left
        // over from this case could decide the next.
        ASSERT_TRUE(CShiftManager::Instance()->DeleteShift(shift.ID));
    }
}

// Bob's night on Saturday lies right before ann's first day. If persons were mixed, the case with
// "am" from 05:00 would run into its 07:00 end and wrongly report an overlap.
TEST_F(PeriodOverlapTest, ChangeOfAPeriodInTemporarySchedules)
{
    // Another person's days are nobody's neighbours.
    Arrange("bob", m_saturday, {"night"});
    for (const ChangeCase& c : ChangeCases()) {
        QDate day = m_saturday.addDays(1); // lasts 23 hours
        // std::exchange passes the current day on and moves the variable to the next, so free days
        // are stored as empty schedules and still take up a date.
        for (const IDs& periods : c.days)
            Arrange("ann", std::exchange(day, day.addDays(1)), periods);
        EXPECT_EQ(IsTimePeriodOverlapping(c.edited), c.overlaps) << c.name;
        ASSERT_TRUE(CTempArrangeManager::Instance()->DeleteTempArrangeByPerson("ann"));
    }
}

} // namespace
