#pragma once

#include "Pellucor/SwipeFiles.h"
#include "SampleSite/Plan.h"

namespace SampleSite {

/// The swipes of one calendar day in time order, with the usual lateness and gaps: about four for each person at
/// work. Last night's crew checks out in its morning.
std::vector<Pellucor::Swipe> SwipesOfDay(const Plan& plan, Fondel::TimeT day);

} // namespace SampleSite
