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
};

/// The department by which the calculation judges the person's day, from `day` to its last second, and by which a
/// temporary day is stored: the staff row's, unless the person has moved to another since the day began. Then it is
/// the department of then: the one that the person's results of the day name; else the one that the day's swipes name,
/// unless it is the department the person is in now, which a collection after the move writes into them; else the one
/// that the results of the nearest day within a week and before the move name, the earlier of two as near. False when
/// the store cannot be read.
[[nodiscard]] bool JudgeDepartmentOfDay(const StaffRowInfo& person, TimeT day, TimeT lastSecond, DepartmentOfDay& out);

} // namespace Rollcall
