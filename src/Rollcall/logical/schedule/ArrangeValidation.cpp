/*
 * Checks a schedule's dates and smart periods before it is stored, stopping at the first refusal.
 */
#include "logical/schedule/ArrangeValidation.h"

namespace Rollcall {

std::optional<ArrangeRefusal> CheckArrange(const ArrangeParam& arrange, TimeT today)
{
    if (!arrange.WorksShift())
        return std::nullopt;
    if (arrange.StartDate < today)
        return ArrangeRefusal::StartBeforeToday;
    // A schedule that starts and ends on the same day passes.
    if (arrange.StartDate > arrange.EndDate)
        return ArrangeRefusal::StartAfterEnd;
    if (arrange.SmartValid && arrange.TimePeriods.empty())
        return ArrangeRefusal::NoSmartPeriod;
    return std::nullopt;
}

} // namespace Rollcall
