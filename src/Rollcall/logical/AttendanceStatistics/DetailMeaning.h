#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"

#include <vector>

// What a stored detail says of a period, decided once for every form that sums details up. Each form ranks these
// flags in an order of its own.
namespace Rollcall {

/// The side of a period that a status was stored for.
enum class PunchSide
{
    CheckIn,
    CheckOut,
    Unknown ///< a status read without its side keeps every meaning it can have
};

struct DetailMeaning
{
    bool Absent = false;
    bool Late = false;
    bool Early = false;
    bool LackOfTime = false;
    bool Leave = false;
    bool Overtime = false;
    bool Attended = false; ///< the side was punched, filled or not required
    bool Filled = false;   ///< by a fill check

    DetailMeaning operator|(const DetailMeaning& other) const;
    DetailMeaning& operator|=(const DetailMeaning& other) { return *this = *this | other; }
    bool operator==(const DetailMeaning&) const = default;
};

/// A late check-in, an early check-out and a fill check of one side mean nothing on the other side.
DetailMeaning MeaningOf(WorkStatus status, PunchSide side);
/// Both sides of the detail and its lack of time.
DetailMeaning MeaningOf(const AttendanceDetailParam& detail);
/// Statuses of any sides, as a list.
DetailMeaning MeaningOf(const std::vector<WorkStatus>& statuses);

} // namespace Rollcall
