/*
 * Saves versions of persons' schedules through the inherited store, passes added and replaced ones
 * on to observers, and answers lookups from the cache.
 */
#include "logical/schedule/PersonArrangeManager.h"

#include "logical/database/DateHelpers.h"

namespace Rollcall {

bool CPersonArrangeManager::AddPersonArrange(PersonArrangeParam arrange, TimeT enableDate)
{
    if (!SaveVersion(arrange, enableDate))
        return false;
    m_observers.Notify(&CPersonArrangeMgrObserver::OnPersonArrangeChanged, std::move(arrange));
    return true;
}

bool CPersonArrangeManager::ReplacePersonArrange(const PersonArrangeParam& arrange)
{
    return AddPersonArrange(arrange, Today());
}

bool CPersonArrangeManager::RemoveShiftFromArrangements(const std::string& shiftID)
{
    // This goes to SaveVersion directly, so observers are not called for these schedules. The
    // first save that fails ends the loop and fails the transaction.
    const auto save = [this](PersonArrangeParam arrange) { return SaveVersion(arrange, Today()); };
    return InTransaction([&] { return std::ranges::all_of(WithoutShift(shiftID), save); });
}

PersonArrangeParam CPersonArrangeManager::GetPersonArrange(const std::string& staffID) const
{
    return m_cache.Find(staffID).value_or(PersonArrangeParam{});
}

} // namespace Rollcall
