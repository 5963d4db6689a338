#pragma once

#include "logical/config/ConfigRecords.h"

#include <optional>
#include <vector>

// What the lists of check points, holidays and leave types accept.
namespace Rollcall {

enum class CheckPointAddStatus
{
    Accepted = 0,
    NameTaken = 1,
    CardReaderTaken = 2
};

/// `modifiedID` is that of the check point which the candidate replaces; empty for a new one.
CheckPointAddStatus CheckAgainstOthers(const CheckPointParam& candidate, const std::string& modifiedID,
                                       const std::vector<CheckPointParam>& stored);

inline constexpr int MaxHolidays = 256;

enum class HolidayFault
{
    None,
    NoName,
    StartsAfterEnd,
    StartsTooEarly, ///< before the three-month window
    Overlaps
};

/// `modified` is the holiday that the candidate replaces.
HolidayFault CheckHoliday(const HolidayConfigParam& candidate, const std::optional<HolidayConfigParam>& modified,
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
int CountSubTypes(const std::vector<VacateTypeConfigParam>& stored);
/// Main and sub types share their names: no two of them may be called alike.
bool IsVacateTypeName(const std::string& name, const std::vector<VacateTypeConfigParam>& stored);

} // namespace Rollcall
