#pragma once

#include "logical/schedule/ScheduleColumns.h"
#include "logical/schedule/ScheduleParams.h"

#include <optional>
#include <set>
#include <vector>

// The rules that a shift and a time frame must meet before they are stored. The first rule that fails is reported.
namespace Rollcall {

/// The text fields of the two forms.
enum class FormField
{
    None,
    Name,
    LeastWork,
    BeforeOn,
    AfterOn,
    CountLate,
    BeforeOff,
    AfterOff,
    CountEarly,
    TimeRate,
    TimeUnit
};

/// The rules of the shift settings' two forms, and of the store operations that save and delete what they edit.
/// The pages put them into words.
enum class FormRule
{
    ShiftNameEmpty,
    TimeFrameNameEmpty,
    DefaultName,
    NameTaken,
    FieldEmpty,
    NumberOutOfRange, ///< of the field at fault, as RangeOf gives it
    OnEqualsOff,
    LateBeyondCheckIn,
    EarlyBeyondCheckOut,
    LongerThanADay,
    CheckInAfterCheckOut,
    CheckInAfterOff,
    CheckOutBeforeCheckIn,
    CheckOutBeforeOn,
    BeyondNextNoon,
    BeforeLastNoon,
    RestOutsideWork,  ///< the rest's number
    RestsSame,        ///< the two rests' numbers
    RestsConflicting, ///< the two rests' numbers
    RestsTouching,    ///< the two rests' numbers
    LeastWorkTooLong,
    TimeUnitZero,
    PeriodsMeet,
    GrowsIntoNeighbour,
    TooManyShifts,      ///< the limit
    TooManyTimePeriods, ///< the limit
    ShiftInUse,
    TimeFrameInUse
};

struct FormRefusal
{
    FormRule Rule = FormRule::FieldEmpty;
    std::vector<int> Arguments;        ///< as the rule names them
    FormField Field = FormField::None; ///< the field at fault, if it is a single one

    bool operator==(const FormRefusal&) const = default;
};

/// The numbers that a field of the time frame's form takes, with so many decimals; the time rate counts in
/// hundredths. A field that takes no number has none.
struct NumberRange
{
    int Least = 0;
    int Most = 0;
    int Decimals = 0;
};
std::optional<NumberRange> RangeOf(FormField field);

/// What the user entered for a time frame. An empty field reads as 0 in the record.
struct TimeFrameInput
{
    TimePeriodParam Period;
    std::set<FormField> EmptyFields;
};

/// `stored` holds the name and the ID of every stored shift.
std::optional<FormRefusal> CheckShift(const ShiftBaseParam& shift,
                                      const std::vector<std::pair<std::string, std::string>>& stored);
/// Every number lies within its range, the first out of it in the order of the form's fields, whether its field is in
/// use or not; a time unit of 0 is a rule of its own, while hourly pay is on. A number that `storedVersion` holds
/// already, even one past its range, is left as it is.
std::optional<FormRefusal> CheckTimeFrame(const TimeFrameInput& input, const std::vector<TimePeriodBrief>& stored,
                                          const std::optional<TimePeriodParam>& storedVersion = std::nullopt);

} // namespace Rollcall
