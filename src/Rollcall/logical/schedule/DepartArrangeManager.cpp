/*
 * Adds notification to the shared store of department schedules: each change goes through
 * AddDepartArrange, which saves first and tells the observers only on success.
 */
#include "logical/schedule/DepartArrangeManager.h"

#include "logical/database/DateHelpers.h"

namespace Rollcall {

bool CDepartArrangeManager::AddDepartArrange(DepartArrangeParam arrange, TimeT enableDate)
{
    // SaveVersion trims the dates of this copy, so observers receive the schedule as stored.
    if (!SaveVersion(arrange, enableDate))
        return false;
    m_observers.Notify(&CDepartArrangeMgrObserver::OnDepartArrangeChanged, std::move(arrange));
    return true;
}

bool CDepartArrangeManager::ReplaceDepartArrange(const DepartArrangeParam& arrange)
{
    return AddDepartArrange(arrange, Today());
}

bool CDepartArrangeManager::RemoveShiftFromArrangements(const std::string& shiftID)
{
    const auto save = [this](const DepartArrangeParam& arrange) { return ReplaceDepartArrange(arrange); };
    // Stops at the first schedule that cannot be saved; with none to change, it succeeds.
    return InTransaction([&] { return std::ranges::all_of(WithoutShift(shiftID), save); });
}

DepartArrangeParam CDepartArrangeManager::GetDepartArrange(const std::string& departID) const
{
    return m_cache.Find(departID).value_or(DepartArrangeParam{});
}

bool CDepartArrangeManager::IsDefaultArrange(const std::string& departID) const
{
    const std::optional<DepartArrangeParam> arrange = m_cache.Find(departID);
    return arrange && arrange->DefaultArrange;
}

} // namespace Rollcall
