#pragma once

#include "logical/schedule/ScheduleParams.h"
#include "logical/schedule/StoreOutcome.h"

#include <optional>

// Giving persons temporary schedules of single days, for every writer. Only persons whose attendance is calculated,
// as IsInAttendance decides with their schedules as they stand, take one: the calculation would ignore it. The others
// are passed over, and so is a day that the calculation would judge without it: one before the person joined, one
// that it leaves alone for a move, and a past day on which, by the schedules of that day and the department that the
// day is judged by (JudgeDepartmentOfDay), the person's attendance was not calculated.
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
    PeriodsApart,     ///< no two periods of the new days may meet, on one day or across two
    NothingToStore    ///< every person and day is passed over; only a save refuses so
};

enum class PassedOverReason
{
    OutOfAttendance,     ///< the person's attendance is not calculated now; every day is passed over
    OutOfAttendanceThen, ///< it was not on the day
    MovedUnnamed,        ///< the person has moved since, and nothing stored names the department of then
    NotJoinedYet
};

/// A person, or one day of theirs, whose temporary day is not stored.
struct PassedOverDay
{
    std::string StaffID;
    TimeT Day = 0; ///< 0 with OutOfAttendance
    PassedOverReason Reason = PassedOverReason::OutOfAttendance;

    bool operator==(const PassedOverDay&) const = default;
};

struct TemporaryRefusal
{
    TemporaryRule Rule = TemporaryRule::AdjacentDayApart;
    std::string StaffID; ///< whose adjacent day is met
    TimeT AdjacentDay = 0;

    bool operator==(const TemporaryRefusal&) const = default;
};

struct TemporaryOutcome : StoreOutcome<TemporaryRefusal>
{
    /// Person by person in the given order, each person's days by date.
    std::vector<PassedOverDay> PassedOver;
};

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
/// Refused when nothing would be stored. A read that fails stores nothing.
[[nodiscard]] TemporaryOutcome SaveTemporaryDays(const TemporaryDays& days);

/// Deletes the person's temporary schedule of the day; the regular schedule holds for that day again.
[[nodiscard]] bool DeleteTemporaryDay(const std::string& staffID, TimeT day);

} // namespace Rollcall
