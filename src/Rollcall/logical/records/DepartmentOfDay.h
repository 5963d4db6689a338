#pragma once

#include "logical/StaffDirectory.h"
#include "logical/database/DateHelpers.h"

namespace Rollcall {

/// The department by which a person's day is judged, or why the day is left alone.
struct DepartmentOfDay
{
    enum class Verdict
    {
        Judged,       ///< by DepartmentID
        NotJoinedYet, ///< the person joined after the day
        MovedUnnamed  ///< the person has moved since, and nothing stored names the department of then
    };

    Verdict Judgement = Verdict::Judged;
    std::string DepartmentID;

    bool IsJudged() const { return Judgement == Verdict::Judged; }
};

/// The department that the calculation judges the person's day by, from its first to its last second, and that a
/// temporary day is stored by: the one of the staff row, unless the person has moved to another since the day began.
/// The department of then is the one that is named by the person's results of the day, else by the swipes of the day
/// that the new department has not been written into by a later collection, else by the results of the nearest day
/// before the move within a week, the earlier of two as near. False when the store cannot be read.
[[nodiscard]] bool JudgeDepartmentOfDay(const StaffRowInfo& person, TimeT day, TimeT lastSecond, DepartmentOfDay& out);

} // namespace Rollcall
