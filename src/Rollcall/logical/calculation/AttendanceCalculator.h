#pragma once

#include "Fondel/Singleton.h"
#include "logical/database/DateHelpers.h"

#include <string>
#include <vector>

namespace Rollcall {

/// The engine's entry, for any thread. docs/calculation.md explains its rules.
class CAttendanceCalculator : public Fondel::CSingleton<CAttendanceCalculator>
{
public:
    /// Calculates the day for every person of the staff list and replaces their details, anomalies and overtime.
    /// It is one transaction, or part of the caller's: when anything cannot be read or written, the old results stay.
    /// A day after the real today, which a wrong clock may offer, fails.
    [[nodiscard]] bool CalcDay(TimeT day) const;
    /// As CalcDay, and gives the persons whom it left alone because they moved to another department after the day
    /// began and nothing stored names the department of then (JudgeDepartmentOfDay).
    [[nodiscard]] bool CalcDay(TimeT day, std::vector<std::string>& movedWithoutResults) const;
};

} // namespace Rollcall
