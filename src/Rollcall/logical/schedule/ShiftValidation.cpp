/*
 * Decides whether a shift or a time frame may be stored and names the first rule it breaks,
 * without writing anything. CheckShift looks at the name; CheckTimeFrame looks at the name, then
 * the number ranges, then a fixed sequence of rules. Those rules mostly work on minutes counted
 * from the on-duty time, with 0 as on duty and WorkMinutes as off duty, so windows and rests
 * compare as plain ranges even across midnight. Some rules lean on earlier ones having passed, so
 * their order matters.
 */
#include "logical/schedule/ShiftValidation.h"

#include "logical/database/DateHelpers.h"
#include "logical/schedule/TimePeriodViews.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace Rollcall {

namespace {

using Verdict = std::optional<FormRefusal>;

// Gives tr its context. Translations are looked up under this class name, so changing it would
// lose the translated default names.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ShiftConfigDlg)
};

constexpr int Noon = 12 * MinutesPerHour;
constexpr int WholeDay = 24 * MinutesPerHour;

/// Minutes counted from the on-duty time, which lets a night be treated like any other period.
struct Range
{
    int Begin = 0;
    int End = 0;

    int Length() const { return End - Begin; }
    bool operator==(const Range&) const = default;
};

enum class RangeRelation
{
    Apart,
    Overlapping,
    Touching
};

// Touching is tested first, since ranges that share an end would otherwise count as overlapping.
// 60-120 and 120-180 touch, 60-120 and 90-150 overlap, 60-120 and 130-150 are apart.
RangeRelation GetRangeRelation(const Range& a, const Range& b)
{
    if (a.Begin == b.End || b.Begin == a.End)
        return RangeRelation::Touching;
    return a.End < b.Begin || b.End < a.Begin ? RangeRelation::Apart : RangeRelation::Overlapping;
}

/// Forward on the clock, across midnight if need be.
int MinutesFromTo(TimeT from, TimeT to)
{
    // The added day keeps the sum from going negative: 22:00 to 06:00 is (360 - 1320 + 1440) %
    // 1440 = 480. Equal times give 0, not a whole day.
    return (MinuteOfDay(to) - MinuteOfDay(from) + WholeDay) % WholeDay;
}

int WorkMinutes(const TimePeriodParam& period)
{
    return MinutesFromTo(period.OnTime, period.OffTime);
}

/// The rests that count, by their numbers. One that ends when it begins is not set.
std::map<int, Range> RestsOf(const TimePeriodParam& period)
{
    const std::array<std::pair<TimeT, TimeT>, 3> times = {{{period.BeginNoSalaryPeriod1, period.EndNoSalaryPeriod1},
                                                           {period.BeginNoSalaryPeriod2, period.EndNoSalaryPeriod2},
                                                           {period.BeginNoSalaryPeriod3, period.EndNoSalaryPeriod3}}};
    std::map<int, Range> rests;
    int number = 0;
    for (const auto& [beginTime, endTime] : times) {
        // Counts a rest that is not set as well, so that a refusal names a rest by its place in
        // the record: with the first unset, the second is still number 2.
        ++number;
        // A rest before the on-duty time wraps to the end of the day. On duty at 09:00, a rest
        // from 08:00 to 08:30 becomes 1380 to 1410, which CheckRests then finds outside the work.
        const int begin = MinutesFromTo(period.OnTime, beginTime);
        const int length = MinutesFromTo(beginTime, endTime);
        if (period.NoSalaryPeriodValid && length > 0)
            rests[number] = {begin, begin + length};
    }
    return rests;
}

/// The names that the lists give a new shift and a new time frame, which may not be stored.
QString DefaultShiftName()
{
    return Texts::tr("New Shift");
}

QString DefaultTimeFrameName()
{
    return Texts::tr("New Time Period");
}

// The default name is compared as translated into the language in use; its wording in another
// language is not refused.
Verdict CheckName(const std::string& name, FormRule empty, const QString& defaultName, bool taken)
{
    if (name.empty())
        return FormRefusal{empty, {}, FormField::Name};
    if (name == defaultName.toStdString())
        return FormRefusal{FormRule::DefaultName, {}, FormField::Name};
    if (taken)
        return FormRefusal{FormRule::NameTaken, {}, FormField::Name};
    return {};
}

/// In the order of the form's fields.
constexpr std::pair<FormField, std::uint16_t TimePeriodParam::*> MinuteFields[] = {
    {FormField::LeastWork, &TimePeriodParam::LeastOnMinutes},
    {FormField::BeforeOn, &TimePeriodParam::BeginSignInTime},
    {FormField::AfterOn, &TimePeriodParam::EndSignInTime},
    {FormField::BeforeOff, &TimePeriodParam::BeginSignOutTime},
    {FormField::AfterOff, &TimePeriodParam::EndSignOutTime},
    {FormField::CountLate, &TimePeriodParam::LateTime},
    {FormField::CountEarly, &TimePeriodParam::LeaveEarlyTime}};

constexpr int Hundredths = 100;

// The field must be one that has a range, as the result of RangeOf is dereferenced without a test.
// The negated comparison makes a NaN count as past the limit too.
bool IsPast(double value, FormField field)
{
    const NumberRange range = *RangeOf(field);
    // Most counts in units of the last decimal: for the time rate, 1000 / 10^2 gives 10.0, and a
    // field without decimals is divided by 1.
    return !(value <= range.Most / std::pow(10.0, range.Decimals));
}

// The minute fields are unsigned, so an upper limit is enough for them, while the time rate is
// also tested below 0. A time unit of 0 passes here, although its range begins at 1, and is left
// to CheckHourlyPay.
Verdict CheckRanges(const TimePeriodParam& period, const std::optional<TimePeriodParam>& storedVersion)
{
    const auto isNew = [&](auto TimePeriodParam::*member) {
        return !storedVersion || (*storedVersion).*member != period.*member;
    };
    for (const auto& [field, minutes] : MinuteFields) {
        if (isNew(minutes) && IsPast(period.*minutes, field))
            return FormRefusal{FormRule::NumberOutOfRange, {}, field};
    }
    if (isNew(&TimePeriodParam::TimeRate) && (period.TimeRate < 0 || IsPast(period.TimeRate, FormField::TimeRate)))
        return FormRefusal{FormRule::NumberOutOfRange, {}, FormField::TimeRate};
    if (isNew(&TimePeriodParam::RoundingUnit) && IsPast(period.RoundingUnit, FormField::TimeUnit))
        return FormRefusal{FormRule::NumberOutOfRange, {}, FormField::TimeUnit};
    return {};
}

// Needed besides the range check, which takes the 0 of an empty field for a valid number. The
// first empty field in the given order is reported.
Verdict RequireFilled(const TimeFrameInput& input, std::initializer_list<FormField> fields)
{
    for (const FormField field : fields) {
        if (input.EmptyFields.contains(field))
            return FormRefusal{FormRule::FieldEmpty, {}, field};
    }
    return {};
}

// Goes before the other rules, which need a period with a length: WorkMinutes is 0 when both times
// fall on the same minute of the day.
Verdict CheckDutyTimes(const TimeFrameInput& input)
{
    if (WorkMinutes(input.Period) == 0)
        return FormRefusal{FormRule::OnEqualsOff};
    return RequireFilled(input, {FormField::LeastWork});
}

// The fields may stay empty while no sign-in is required. A late limit equal to the end of the
// window passes: with 30 minutes after on-duty, 30 is accepted and 31 refused.
Verdict CheckSignIn(const TimeFrameInput& input)
{
    if (!input.Period.MustSignIn)
        return {};
    if (Verdict refusal = RequireFilled(input, {FormField::BeforeOn, FormField::AfterOn, FormField::CountLate}))
        return refusal;
    if (input.Period.LateTime > input.Period.EndSignInTime)
        return FormRefusal{FormRule::LateBeyondCheckIn};
    return {};
}

// Mirrors CheckSignIn, but measures against the part of the window before off-duty, as leaving
// early happens there.
Verdict CheckSignOut(const TimeFrameInput& input)
{
    if (!input.Period.MustSignOut)
        return {};
    if (Verdict refusal = RequireFilled(input, {FormField::BeforeOff, FormField::AfterOff, FormField::CountEarly}))
        return refusal;
    if (input.Period.LeaveEarlyTime > input.Period.BeginSignOutTime) {
        return FormRefusal{FormRule::EarlyBeyondCheckOut};
    }
    return {};
}

// 60 minutes before and 30 after give -60 to 30. Without a required sign-in the window shrinks to
// the on-duty moment, so the rules that use it need no separate case.
Range SignInWindow(const TimePeriodParam& period)
{
    return period.MustSignIn ? Range{-period.BeginSignInTime, period.EndSignInTime} : Range{0, 0};
}

// For 09:00 to 18:00 with 30 minutes before and 120 after, this gives 510 to 660.
Range SignOutWindow(const TimePeriodParam& period)
{
    const int off = WorkMinutes(period);
    return period.MustSignOut ? Range{off - period.BeginSignOutTime, off + period.EndSignOutTime} : Range{off, off};
}

Verdict CheckWindowOrder(const TimeFrameInput& input)
{
    const TimePeriodParam& period = input.Period;
    const Range signIn = SignInWindow(period);
    const Range signOut = SignOutWindow(period);
    // Exactly one day is refused too: 540 minutes of work with 60 before and 840 after span 540 +
    // 840 + 60 = 1440.
    if (signOut.End - signIn.Begin >= WholeDay)
        return FormRefusal{FormRule::LongerThanADay};
    // Ends are compared with ends and, below, beginnings with beginnings, so the two windows may
    // overlap as long as sign-in neither ends later nor begins later than sign-out. Equal edges
    // pass.
    if (signIn.End > signOut.End) {
        return FormRefusal{period.MustSignOut ? FormRule::CheckInAfterCheckOut : FormRule::CheckInAfterOff};
    }
    if (signOut.Begin < signIn.Begin) {
        return FormRefusal{period.MustSignIn ? FormRule::CheckOutBeforeCheckIn : FormRule::CheckOutBeforeOn};
    }
    return {};
}

// Adding the on-duty minute turns the offsets into minutes from that day's midnight. Noon itself
// is refused on both sides: 22:00 plus 480 of work and 360 after is 1320 + 480 + 360 = 2160, the
// next noon, and 01:00 with 780 before is 60 - 780 = -720, the last one.
Verdict CheckNoonLimits(const TimeFrameInput& input)
{
    const int on = MinuteOfDay(input.Period.OnTime);
    if (on + SignOutWindow(input.Period).End >= WholeDay + Noon)
        return FormRefusal{FormRule::BeyondNextNoon};
    if (on + SignInWindow(input.Period).Begin <= Noon - WholeDay)
        return FormRefusal{FormRule::BeforeLastNoon};
    return {};
}

/// None if the rests go together.
std::optional<FormRule> RestPairFault(const Range& a, const Range& b)
{
    // Comes before the relation, which would report equal rests as overlapping.
    if (a == b)
        return FormRule::RestsSame;
    const RangeRelation relation = GetRangeRelation(a, b);
    if (relation == RangeRelation::Overlapping)
        return FormRule::RestsConflicting;
    if (relation == RangeRelation::Touching)
        return FormRule::RestsTouching;
    return std::nullopt;
}

Verdict CheckRests(const TimeFrameInput& input)
{
    const std::map<int, Range> rests = RestsOf(input.Period);
    for (auto rest = rests.begin(); rest != rests.end(); ++rest) {
        // Testing the end covers both sides, because a rest that begins before the on-duty time
        // has been wrapped past the end of work by RestsOf.
        if (rest->second.End > WorkMinutes(input.Period)) {
            return FormRefusal{FormRule::RestOutsideWork, {rest->first}};
        }
        // Looks back at the earlier rests alone, so each pair is tested once and the lower number
        // comes first in the refusal.
        for (auto earlier = rests.begin(); earlier != rest; ++earlier) {
            if (const std::optional<FormRule> fault = RestPairFault(earlier->second, rest->second))
                return FormRefusal{*fault, {earlier->first, rest->first}};
        }
    }
    return {};
}

// Relies on CheckRests having passed: the rests lie within the work and apart, so no minute is
// subtracted twice. 540 minutes with a rest of 60 leave 480; a least work of 480 passes, 481 does
// not.
Verdict CheckLeastWork(const TimeFrameInput& input)
{
    int available = WorkMinutes(input.Period);
    for (const auto& [number, rest] : RestsOf(input.Period))
        available -= rest.Length();
    if (input.Period.LeastOnMinutes > available) {
        return FormRefusal{FormRule::LeastWorkTooLong, {}, FormField::LeastWork};
    }
    return {};
}

Verdict CheckHourlyPay(const TimeFrameInput& input)
{
    if (!input.Period.EnableHourlyPay)
        return {};
    // Goes before the test for 0, as an empty unit reads as 0 as well and would be reported as a
    // zero that nobody entered.
    if (Verdict refusal = RequireFilled(input, {FormField::TimeRate, FormField::TimeUnit}))
        return refusal;
    if (input.Period.RoundingUnit == 0)
        return FormRefusal{FormRule::TimeUnitZero, {}, FormField::TimeUnit};
    return {};
}

} // namespace

std::optional<NumberRange> RangeOf(FormField field)
{
    switch (field) {
    case FormField::None:
    case FormField::Name:
        return std::nullopt;
    case FormField::LeastWork:
    case FormField::BeforeOn:
    case FormField::AfterOn:
    case FormField::CountLate:
    case FormField::BeforeOff:
    case FormField::AfterOff:
    case FormField::CountEarly:
        return NumberRange{0, WholeDay};
    case FormField::TimeRate:
        return NumberRange{0, 10 * Hundredths, 2};
    case FormField::TimeUnit:
        return NumberRange{1, WholeDay};
    }
    // Reached by a value that is none of the enumerators. The switch has no default, which lets a
    // compiler warn when a new field lacks a case.
    return std::nullopt;
}

std::optional<FormRefusal> CheckShift(const ShiftBaseParam& shift,
                                      const std::vector<std::pair<std::string, std::string>>& stored)
{
    // The shift's own stored entry has the same ID and does not count, so a shift can be saved
    // under its unchanged name.
    const bool taken = std::ranges::any_of(
        stored, [&](const auto& nameAndID) { return nameAndID.first == shift.Name && nameAndID.second != shift.ID; });
    return CheckName(shift.Name, FormRule::ShiftNameEmpty, DefaultShiftName(), taken);
}

std::optional<FormRefusal> CheckTimeFrame(const TimeFrameInput& input, const std::vector<TimePeriodBrief>& stored,
                                          const std::optional<TimePeriodParam>& storedVersion)
{
    const TimePeriodParam& period = input.Period;
    const bool taken = std::ranges::any_of(
        stored, [&](const TimePeriodBrief& other) { return other.Name == period.Name && other.ID != period.ID; });
    if (Verdict refusal = CheckName(period.Name, FormRule::TimeFrameNameEmpty, DefaultTimeFrameName(), taken))
        return refusal;
    if (Verdict refusal = CheckRanges(period, storedVersion))
        return refusal;

    // The order decides which of several faults is reported. CheckDutyTimes has to stay ahead of
    // the rules that measure from the work's length, and CheckRests ahead of CheckLeastWork.
    for (const auto rule : {CheckDutyTimes, CheckSignIn, CheckSignOut, CheckWindowOrder, CheckNoonLimits, CheckRests,
                            CheckLeastWork, CheckHourlyPay}) {
        if (Verdict refusal = rule(input))
            return refusal;
    }
    return {};
}

} // namespace Rollcall
