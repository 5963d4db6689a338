#pragma once

#include "logical/schedule/PeriodOverlap.h"
#include "schedule/TimePeriodView.h"

namespace HalvexGUIToolkit {

/// The time periods of consecutive days, no two of whose sign-in/sign-out windows intersect. A period belongs to
/// the day on which it starts.
class CDayPlan
{
public:
    /// Refuses a period whose window intersects another one's, on this day or a neighbouring one, by the rule
    /// that the store applies.
    [[nodiscard]] bool Add(int day, const TimePeriodView& view);
    void Remove(int day, const std::string& id);

    /// In the order in which they were added.
    std::vector<TimePeriodView> GetPeriods(int day) const;

private:
    Rollcall::PlannedPeriods m_periods;
};

} // namespace HalvexGUIToolkit
