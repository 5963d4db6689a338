#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "logical/schedule/StoreOutcome.h"

#include <optional>

// Giving persons temporary schedules of single days, for every writer. Only persons whose attendance is calculated,
// as IsInAttendance decides with their schedules as they stand, take one: the calculation would ignore it. The others
// are passed over, and so is a past day that the calculation would judge without it, by the schedules of that day and
// the department that the day is judged by.
namespace Rollcall {

/// The same days for each of the persons.
struct TemporaryDays
{
    std::vector<std::string> StaffIDs;
    std::vector<TempArrangeParam> Days; ///< their StaffID is not read
};

enum class TemporaryRule
{
    AdjacentDayApart, ///< the days may not run into the person's stored temporary schedule of an adjacent day
    PeriodsApart      ///< no two periods of the new days may meet, on one day or across two
};

struct TemporaryRefusal
{
    TemporaryRule Rule = TemporaryRule::AdjacentDayApart;
    std::string StaffID; ///< whose adjacent day is met
    TimeT AdjacentDay = 0;

    bool operator==(const TemporaryRefusal&) const = default;
};

using TemporaryOutcome = StoreOutcome<TemporaryRefusal>;

/// The persons among the given ones whose attendance is calculated, by their own schedule and their department's, in
/// the given order.
std::vector<std::string> PersonsInAttendance(const std::vector<std::string>& personIDs);

/// Whether two periods of the new days meet; otherwise the first day, person by person and then by date, that the
/// new days would run into: the person's stored temporary schedule of the day before or after one of them, where that
/// day is not new itself. A day without periods runs into none.
std::optional<TemporaryRefusal> CheckTemporaryDays(const TemporaryDays& days);

/// Whether storing the days would replace temporary schedules that are stored.
bool ReplacesTemporaryDays(const TemporaryDays& days);

/// Stores the days, if they pass CheckTemporaryDays, each replacing what the person had on that day: all or none.
[[nodiscard]] TemporaryOutcome SaveTemporaryDays(const TemporaryDays& days);

/// Deletes the person's temporary schedule of the day; the regular schedule holds for that day again.
[[nodiscard]] bool DeleteTemporaryDay(const std::string& staffID, TimeT day);

} // namespace Rollcall
