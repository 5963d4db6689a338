#pragma once

#include "logical/schedule/ScheduleParams.h"

#include <optional>

namespace Rollcall {

enum class ArrangeRefusal
{
    StartBeforeToday,
    StartAfterEnd,
    NoSmartPeriod
};

/// The first reason not to store a schedule. Its dates and options count only while it works a shift.
std::optional<ArrangeRefusal> CheckArrange(const ArrangeParam& arrange, TimeT today);

} // namespace Rollcall
