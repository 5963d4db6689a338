#include "schedule/DayPlan.h"

namespace HalvexGUIToolkit {

bool CDayPlan::Add(int day, const TimePeriodView& view)
{
    const TimePeriodWindow window = GetTimePeriodWindow(view, day);
    for (const auto& [otherDay, others] : m_periods) {
        for (const TimePeriodView& other : others) {
            if (Intersect(window, GetTimePeriodWindow(other, otherDay)))
                return false;
        }
    }
    m_periods[day].push_back(view);
    return true;
}

void CDayPlan::Remove(int day, const std::string& id)
{
    std::erase_if(m_periods[day], [&](const TimePeriodView& view) { return view.ID == id; });
}

std::vector<TimePeriodView> CDayPlan::GetPeriods(int day) const
{
    const auto found = m_periods.find(day);
    return found == m_periods.end() ? std::vector<TimePeriodView>() : found->second;
}

} // namespace HalvexGUIToolkit
