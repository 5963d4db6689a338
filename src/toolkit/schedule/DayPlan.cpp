/*
 * Files periods under their starting day and admits one only after the overlap check against the
 * whole plan.
 */
#include "schedule/DayPlan.h"

namespace HalvexGUIToolkit {

bool CDayPlan::Add(int day, const TimePeriodView& view)
{
    if (Rollcall::MeetsPlannedPeriod(m_periods, day, view))
        return false;
    m_periods[day].push_back(view);
    return true;
}

void CDayPlan::Remove(int day, const std::string& id)
{
    std::erase_if(m_periods[day], [&](const TimePeriodView& view) { return view.ID == id; });
}

std::vector<TimePeriodView> CDayPlan::GetPeriods(int day) const
{
    // A lookup with find adds no entry for an unknown day.
    const auto found = m_periods.find(day);
    return found == m_periods.end() ? std::vector<TimePeriodView>() : found->second;
}

} // namespace HalvexGUIToolkit
