/*
 * Derives dates and person lists from a sample site's plan, which it leaves unchanged.
 */
#include "logical/database/DateHelpers.h"
#include "support/Bench.h"

namespace Bench {

using namespace Rollcall;

TimeT FirstOfLastDays(const SampleSite::Plan& plan, int count)
{
    // The last day counts too: a count of 5 goes back 4 days, but never past the first day.
    return std::max(plan.FirstDay, AddDays(plan.LastDay, 1 - count));
}

TimeT LastWednesday(const SampleSite::Plan& plan)
{
    TimeT day = plan.LastDay;
    while (ToQDate(day).dayOfWeek() != Qt::Wednesday)
        day = AddDays(day, -1);
    return day;
}

std::vector<std::string> Everybody(const SampleSite::Plan& plan)
{
    std::vector<std::string> personIDs;
    for (const corvane::PersonInfo& person : plan.Company.Persons)
        personIDs.push_back(person.ID);
    return personIDs;
}

} // namespace Bench
