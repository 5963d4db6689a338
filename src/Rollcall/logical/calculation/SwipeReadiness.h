#pragma once

#include "logical/database/DateHelpers.h"

#include <map>
#include <vector>

namespace Rollcall {

/// Which days may be calculated, by the night or by hand, with the swipes stored now.
struct SwipeReadiness
{
    std::vector<TimeT> Ready; ///< in the order asked
    /// Each day whose stored swipes may be only part of them, with the days that read them, in the order asked.
    std::map<TimeT, std::vector<TimeT>> Uncollected;
};

/// A day is ready when every day whose swipes its calculation may read, and that is over, was collected after it
/// ended: calculated from part of them, the day would mark people absent who came. A day that is not over yet, by the
/// real today, counts with what is stored so far, as it does for the results of today. Where the periods cannot be
/// read, the day before and the day after count as read.
SwipeReadiness CheckSwipesCollected(const std::vector<TimeT>& days);

} // namespace Rollcall
