#pragma once

#include "logical/calculation/PersonRecords.h"
#include "logical/calculation/PlacedPeriod.h"
#include "logical/calculation/ScheduleChoice.h"
#include "logical/config/ConfigRecords.h"

namespace Rollcall {

/// Everything on which the result of one period of one person depends.
struct PeriodInput
{
    const PlacedPeriod& Period;
    const ArrangeContext& Arrange;
    const PersonRecords& Records;
    const AttendanceRuleConfigParam& Rules;
};

} // namespace Rollcall
