#pragma once

#include "logical/config/ConfigRecords.h"

#include <optional>
#include <span>
#include <vector>

// What the settings accept: the attendance rules, and the lists of check points, holidays and leave types.
namespace Rollcall {

/// A text too long has more characters than Tryssel::Longest allows its kind.
enum class CheckPointFault
{
    NoCardReader,
    NoName,
    NameTooLong,
    DoorPositionTooLong,
    DescriptionTooLong,
    CardReaderTaken,
    NameTaken
};

/// `modifiedID` is that of the check point which the candidate replaces; empty for a new one.
std::optional<CheckPointFault> CheckCheckPoint(const CheckPointParam& candidate, const std::string& modifiedID,
                                               const std::vector<CheckPointParam>& stored);

inline constexpr int MaxHolidays = 256;

enum class HolidayFault
{
    TooMany, ///< MaxHolidays are stored, and the candidate is a new one
    NoName,
    NameTooLong, ///< more characters than Tryssel::Longest::Name
    StartsAfterEnd,
    StartsTooEarly, ///< before the three-month window
    Overlaps
};

/// Refused when a new holiday would take the list beyond MaxHolidays.
std::optional<HolidayFault> CheckRoomForHoliday(const std::vector<HolidayConfigParam>& stored);
/// `modified` is the holiday that the candidate replaces; none for a new one.
std::optional<HolidayFault> CheckHoliday(const HolidayConfigParam& candidate,
                                         const std::optional<HolidayConfigParam>& modified,
                                         const std::vector<HolidayConfigParam>& stored);

/// The recalculable days that are a holiday either before a change or after it, in calendar order.
std::vector<TimeT> DaysAffected(const std::vector<HolidayConfigParam>& before,
                                const std::vector<HolidayConfigParam>& after);

inline constexpr int MaxMainTypes = 8;
/// Of all main types together.
inline constexpr int MaxSubTypes = 32;

struct VacateMainType
{
    std::string name;
    std::vector<std::string> subTypes;
};

/// The types that the page lists. Stored data beyond its limits, and a repeated main type, are left out.
std::vector<VacateMainType> ListedVacateTypes(const std::vector<VacateTypeConfigParam>& stored);

enum class VacateTypeFault
{
    TooManyMainTypes, ///< MaxMainTypes are listed
    TooManySubTypes,  ///< MaxSubTypes are stored
    NoName,
    NameTooLong, ///< more characters than Tryssel::Longest::Name
    NameTaken
};

std::optional<VacateTypeFault> CheckRoomForMainType(const std::vector<VacateTypeConfigParam>& stored);
std::optional<VacateTypeFault> CheckRoomForSubType(const std::vector<VacateTypeConfigParam>& stored);
/// The name of a new type, or the new name of the type called `oldName`. Main and sub types share their names: no two
/// of them may be called alike.
std::optional<VacateTypeFault> CheckVacateTypeName(const std::string& name, const std::string& oldName,
                                                   const std::vector<VacateTypeConfigParam>& stored);

enum class RulesFault
{
    MinutesOutOfRange, ///< from 0 to the field's MostMinutes
    LateBeyondCheckIn,
    EarlyBeyondCheckOut
};

struct RulesRefusal
{
    RulesFault Rule = RulesFault::MinutesOutOfRange;
    int AttendanceRuleConfigParam::*Minutes = nullptr; ///< the field out of its range

    bool operator==(const RulesRefusal&) const = default;
    bool operator==(RulesFault rule) const { return Rule == rule; }
};

/// The fields of minutes of the attendance rules, in the order in which their ranges are checked.
std::span<int AttendanceRuleConfigParam::*const> RulesMinutes();
/// The most minutes that a field of the attendance rules takes.
int MostMinutes(int AttendanceRuleConfigParam::*minutes);
/// Every field of minutes lies within its range, the first out of it in the order of the fields named; a field that
/// keeps the number stored, even one past its range, is left as it is. Late is counted within the minutes after the
/// start in which a check-in counts, and leaving early within those before the end in which a check-out counts; each
/// only while the check-in or check-out is required.
std::optional<RulesRefusal> CheckAttendanceRules(const AttendanceRuleConfigParam& rules,
                                                 const AttendanceRuleConfigParam& stored);

} // namespace Rollcall
