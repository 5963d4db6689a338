#pragma once

#include "schedule/TimePeriodView.h"

#include <map>
#include <vector>

namespace HalvexGUIToolkit {

/// The time periods of consecutive days, no two of whose sign-in/sign-out windows intersect. A period belongs to
/// the day on which it starts.
class CDayPlan
{
public:
    /// Refuses a period whose window intersects another one's, on this day or a neighbouring one.
    [[nodiscard]] bool Add(int day, const TimePeriodView& view);
    void Remove(int day, const std::string& id);

    /// In the order in which they were added.
    std::vector<TimePeriodView> GetPeriods(int day) const;

private:
    std::map<int, std::vector<TimePeriodView>> m_periods;
};

} // namespace HalvexGUIToolkit
