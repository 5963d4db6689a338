#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"

#include <vector>

namespace Rollcall {

enum class DayKind
{
    Ordinary,
    Weekend,
    Holiday ///< also when it falls on a weekend
};

/// In rising rank: the highest of a day's periods stands for the day.
enum class DayOutcome
{
    Present,
    Overtime,
    Leave,
    LateCome,
    EarlyLeave,
    LateAndEarly,
    Absent
};

/// A person's day in short.
struct DayStatus
{
    DayKind Kind = DayKind::Ordinary;
    DayOutcome Outcome = DayOutcome::Present;
    bool Manual = false; ///< a fill check was involved

    /// For instance "P", "WOOT" or "LC(M)".
    std::string Code() const;
};

DayKind GetDayKind(TimeT day);
/// What a code begins with; empty for an ordinary day.
std::string GetDayPrefix(DayKind kind);

DayStatus GetDayStatus(const std::vector<WorkStatus>& statuses, DayKind kind);

} // namespace Rollcall
