/*
 * Pins down the rules for shift names and time frames at their exact limits, mostly by pairing the
 * last accepted value with the first refused one. A small builder starts from a day or night frame
 * and changes only what a case is about; the check then runs on the finished input, with no store
 * involved. Results are compared as refusal text plus the form field they point to, where an empty
 * text and the field None mean acceptance. Known names and the previously stored period are passed
 * in as arguments.
 */
#include "logical/schedule/ShiftValidation.h"

#include "logical/database/DateHelpers.h"
#include "support/Schedules.h"
#include "support/SiteTest.h"
#include "ui/schedule/Refusals.h"

using namespace Rollcall;
using namespace Testing;

namespace {

/// Empty for none.
QString TextOf(const std::optional<FormRefusal>& refusal)
{
    return refusal ? RefusalText(*refusal) : QString();
}

/// Builds what a user would enter. A punch is required once its window is given.
struct Form
{
    // Not explicit, so that Day() and Night() can return a plain pair of times. Both punches start
    // as not required, which keeps the window rules out of cases that do not ask for them.
    Form(const char* on, const char* off) : input{MakePeriod("p", on, off)}
    {
        input.Period.MustSignIn = input.Period.MustSignOut = false;
    }

    // Returns the form itself so that calls can be chained. The result refers to a temporary when
    // started from Day() or Night(), so it has to be copied within the same expression, as the
    // table and the tests do.
    Form& In(std::uint16_t before, std::uint16_t after, std::uint16_t late = 0)
    {
        TimePeriodParam& p = input.Period;
        // The tuple is assigned by position: the order on the right must match the members in the
        // tie. The three numbers share one type, so a swap would still compile.
        std::tie(p.MustSignIn, p.BeginSignInTime, p.EndSignInTime, p.LateTime) = std::tuple(true, before, after, late);
        return *this;
    }

    Form& Out(std::uint16_t before, std::uint16_t after, std::uint16_t early = 0)
    {
        TimePeriodParam& p = input.Period;
        std::tie(p.MustSignOut, p.BeginSignOutTime, p.EndSignOutTime, p.LeaveEarlyTime) =
            std::tuple(true, before, after, early);
        return *this;
    }

    /// Up to three, as "HH:mm-HH:mm" separated by blanks.
    Form& Rests(const QString& rests, bool enabled = true)
    {
        TimePeriodParam& p = input.Period;
        p.NoSalaryPeriodValid = enabled;
        // Begin and end alternate, in the same order as the times in the text. "12:00-13:00
        // 15:00-15:10" splits into four parts and fills the first two rests, leaving the third as
        // MakePeriod set it.
        TimeT* const times[] = {&p.BeginNoSalaryPeriod1, &p.EndNoSalaryPeriod1,   &p.BeginNoSalaryPeriod2,
                                &p.EndNoSalaryPeriod2,   &p.BeginNoSalaryPeriod3, &p.EndNoSalaryPeriod3};
        int next = 0;
        for (const QString& time : rests.split(QRegExp("[- ]")))
            *times[next++] = FromQTime(QTime::fromString(time, "HH:mm"));
        return *this;
    }

    Form& Least(std::uint16_t minutes)
    {
        input.Period.LeastOnMinutes = minutes;
        return *this;
    }

    Form& Hourly(std::uint16_t unit, bool enabled = true)
    {
        // The unit is set even when hourly pay is off, so a case can show that a zero unit matters
        // only while it is on.
        input.Period.EnableHourlyPay = enabled;
        input.Period.RoundingUnit = unit;
        return *this;
    }

    Form& Rate(float rate)
    {
        input.Period.TimeRate = rate;
        return *this;
    }

    Form& Empty(const std::set<FormField>& fields)
    {
        // Marks fields as left blank without touching their numbers, since blankness is kept
        // beside the period and not in it.
        input.EmptyFields = fields;
        return *this;
    }

    TimeFrameInput input;
};

Form Day()
{
    return {"08:00", "17:00"};
}

// Ends on the following day: 22:00 to 06:00 is 480 minutes, which exercises the rules for times
// past midnight.
Form Night()
{
    return {"22:00", "06:00"};
}

TEST(ShiftValidation, Names)
{
    // "Office" already belongs to shift "1". Another shift may not take it, shift "1" may keep it,
    // and "office" passes because the comparison is case-sensitive.
    const auto shiftVerdict = [](const char* id, const char* name) {
        return TextOf(CheckShift({.ID = id, .Name = name}, {{"Office", "1"}}));
    };
    EXPECT_EQ(shiftVerdict("2", ""), "Shift name can't be empty.");
    EXPECT_EQ(shiftVerdict("2", "New Shift"), "Can't use default name.");
    EXPECT_EQ(shiftVerdict("2", "Office"), "Name already exists.");
    EXPECT_EQ(shiftVerdict("2", "office"), "");
    EXPECT_EQ(shiftVerdict("1", "Office"), "");

    const auto timeFrameVerdict = [](const char* id, const char* name) {
        // Every frame starts as a plain day, so only its ID and name can lead to a refusal.
        TimeFrameInput input = Day().input;
        input.Period.ID = id;
        input.Period.Name = name;
        return TextOf(CheckTimeFrame(input, {{.ID = "1", .Name = "Early"}}));
    };
    EXPECT_EQ(timeFrameVerdict("2", ""), "Time frame name can't be empty.");
    EXPECT_EQ(timeFrameVerdict("2", "New Time Period"), "Can't use default name.");
    EXPECT_EQ(timeFrameVerdict("2", "Early"), "Name already exists.");
    EXPECT_EQ(timeFrameVerdict("1", "Early"), "");
}

TEST(ShiftValidation, TimeFrames)
{
    using enum FormField;
    // A null text marks a case that must pass. The loop tests for it before using it as a
    // substring to search for.
    const char* const accepted = nullptr;
    const struct
    {
        // Blank fields count only while their punch or hourly pay is on. With sign-out alone
        // required, a blank BeforeOn is passed over and CountEarly is reported; with nothing
        // required, BeforeOn, AfterOff and TimeRate may all be blank. Windows are minutes around
        // the on and off times: from 08:00 to 16:00 with 600 before and 359 after gives 600 + 480
        // + 359 = 1439 minutes, and one more reaches the refused 24 hours.
        Form form;
        const char* refusal; ///< a part of its text
        // Stays None for refusals that point to no single field, so those cases check that too.
        FormField field = None;
    } cases[] = {
        {Form("08:00", "08:00"), "On time can not equal"},

        {Day().Empty({LeastWork}), "cannot be empty", LeastWork},
        {Day().In(0, 0).Empty({AfterOn, CountLate}), "cannot be empty", AfterOn},
        {Day().Out(0, 0).Empty({BeforeOn, CountEarly}), "cannot be empty", CountEarly},
        {Day().Hourly(0).Empty({TimeUnit}), "cannot be empty", TimeUnit},
        {Day().Empty({BeforeOn, AfterOff, TimeRate}), accepted},

        {Day().In(0, 30, 30).Out(20, 0, 20), accepted},
        {Day().In(60, 30, 31), "count late time"},
        {Day().Out(20, 60, 21), "count leave early time"},

        {Form("08:00", "16:00").In(600, 0).Out(0, 359), accepted},
        {Form("08:00", "16:00").In(600, 0).Out(0, 360), "less than 24 hours"},
        {Day().In(0, 570).Out(0, 30), accepted},
        {Day().In(0, 571).Out(0, 30), "later than effective sign out time"},
        {Day().In(0, 541), "later than off-work time"},
        {Day().In(30, 0).Out(570, 0), accepted},
        {Day().In(30, 0).Out(571, 0), "early than effective sign in time"},
        {Day().Out(541, 0), "early than on-work time"},

        {Form("13:00", "23:00").Out(0, 779), accepted},
        {Form("13:00", "23:00").Out(0, 780), "next day's twelve"},
        {Night().Out(0, 359), accepted},
        {Night().Out(0, 360), "next day's twelve"},
        {Form("02:00", "10:00").In(839, 0), accepted},
        {Form("02:00", "10:00").In(840, 0), "last day's twelve"},

        {Day().Rests("08:00-08:30 03:00-03:00 16:30-17:00"), accepted},
        {Day().Rests("07:59-08:30"), "rest time 1 is not between"},
        {Day().Rests("12:00-12:30 16:30-17:01"), "rest time 2 is not between"},
        {Day().Rests("13:00-12:00"), "rest time 1 is not between"},
        {Day().Rests("13:00-12:00", false), accepted},
        {Night().Rests("22:00-22:30 23:30-00:30 01:00-02:00"), accepted},
        {Night().Rests("00:00-00:00 00:00-00:00 10:00-11:00"), "rest time 3 is not between"},
        {Night().Rests("05:00-23:00"), "rest time 1 is not between"},
        {Day().Rests("12:00-13:00 13:00-14:00"), "should combine rest time 1 and rest time 2"},
        {Day().Rests("12:00-13:00 15:00-15:10 12:30-13:30"), "rest time 1 and rest time 3 are conflicting"},
        {Day().Rests("09:00-09:10 12:00-13:00 12:00-13:00"), "rest time 2 and rest time 3 are the same"},
        {Night().Rests("00:15-01:00 23:30-00:30"), "rest time 1 and rest time 2 are conflicting"},

        {Day().Rests("12:00-13:00").Least(480), accepted},
        {Day().Rests("12:00-13:00").Least(481), "Least work time", LeastWork},
        {Day().Rests("12:00-13:00", false).Least(540), accepted},
        {Night().Rests("23:30-00:30").Least(421), "Least work time", LeastWork},

        {Day().Hourly(0), "cannot be zero", TimeUnit},
        {Day().Hourly(0, false), accepted},

        {Day().Least(1440), "Least work time", LeastWork},
        {Day().Least(4800), "the number should be within the range 0 to 1440.", LeastWork},
        {Day().In(1441, 0), "the number should be within the range 0 to 1440.", BeforeOn},
        {Day().In(0, 9999), "the number should be within the range 0 to 1440.", AfterOn},
        {Day().Out(0, 0, 65535), "the number should be within the range 0 to 1440.", CountEarly},
        {Day().Hourly(15).Rate(10), accepted},
        {Day().Hourly(15).Rate(10.01F), "the number should be within the range 0.00 to 10.00.", TimeRate},
        {Day().Hourly(15).Rate(12), "the number should be within the range 0.00 to 10.00.", TimeRate},
        {Day().Hourly(1440), accepted},
        {Day().Hourly(1441), "the number should be within the range 1 to 1440.", TimeUnit},
        {Day().Hourly(15, false).Rate(12), "the number should be within the range 0.00 to 10.00.", TimeRate},
    };
    // Further limits follow the same arithmetic. A sign-out window of 779 minutes after 23:00 ends
    // at 11:59 the next day, and 780 reaches the refused 12:00. A rest whose begin equals its end
    // is ignored, even outside the frame. Enabled rests shorten the longest allowed least work:
    // 540 - 60 = 480 by day and 480 - 60 = 420 by night. A least work of 1440 is within the number
    // range but still longer than the day.
    for (const auto& c : cases) {
        // Subtracting the start of the array gives the index of the case, as the rows have no
        // names.
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        const std::optional<FormRefusal> refusal = CheckTimeFrame(c.form.input, {});
        if (c.refusal)
            EXPECT_THAT(TextOf(refusal).toStdString(), testing::HasSubstr(c.refusal));
        else
            EXPECT_EQ(TextOf(refusal), "");
        // Checked for accepted cases as well, where the default refusal supplies None.
        EXPECT_EQ(refusal.value_or(FormRefusal{}).Field, c.field);
    }
}

TEST(ShiftValidation, ANumberStoredPastItsRangeIsLeftAsItIs)
{
    // As the host's service may store it, while no check-in is required.
    TimeFrameInput stored = Day().Hourly(2000).input;
    // Both numbers now lie past 1440. Sign-in is not required here, yet its window is still
    // checked against the range.
    stored.Period.BeginSignInTime = 2000;
    const auto verdict = [&](std::uint16_t beforeOn, std::uint16_t unit) {
        TimeFrameInput input = stored;
        input.Period.BeginSignInTime = beforeOn;
        input.Period.RoundingUnit = unit;
        // Passing the stored period lets a number past its range stay if it is unchanged. 2000
        // kept as 2000 passes, while 2001, or a unit changed to 1441, is refused although the
        // other number was left alone.
        return TextOf(CheckTimeFrame(input, {}, stored.Period));
    };
    EXPECT_EQ(verdict(2000, 2000), "");
    EXPECT_EQ(verdict(2001, 2000), "Save failed, the number should be within the range 0 to 1440.");
    EXPECT_EQ(verdict(2000, 1441), "Save failed, the number should be within the range 1 to 1440.");
    // Without a stored period there is nothing to compare with, so the same input is refused. The
    // text with 0 to 1440 shows that the sign-in number is reported ahead of the unit, whose range
    // starts at 1.
    EXPECT_EQ(TextOf(CheckTimeFrame(stored, {})), "Save failed, the number should be within the range 0 to 1440.");
}

} // namespace
