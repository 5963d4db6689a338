#pragma once

#include "Fondel/Singleton.h"
#include "logical/database/DateHelpers.h"

namespace Rollcall {

/// The engine's entry, for any thread. docs/calculation.md explains its rules.
class CAttendanceCalculator : public Fondel::CSingleton<CAttendanceCalculator>
{
public:
    /// Calculates the day for every person of the staff list and replaces their details, anomalies and overtime.
    /// It is one transaction, or part of the caller's: when anything cannot be read or written, the old results stay.
    /// A day after the real today, which a wrong clock may offer, fails.
    [[nodiscard]] bool CalcDay(TimeT day) const;
};

} // namespace Rollcall
