#pragma once

#include "Fondel/TimeUtil.h"

#include <string>
#include <vector>

namespace SampleSite {

enum class WorkPattern
{
    Office,
    Split,
    Night,
    Rotating
};

/// A stretch of work, in minutes of the wall clock from the day's 00:00. Off may lie in the next day.
struct WorkSpan
{
    std::string Name;
    int On = 0;
    int Off = 0;
};

using WorkDay = std::vector<WorkSpan>;

/// The days after which a pattern repeats: a week from Monday or, for Rotating, six days from the site's first day.
const std::vector<WorkDay>& CycleOf(WorkPattern pattern);

const WorkDay& WorkOfDay(WorkPattern pattern, Fondel::TimeT day, Fondel::TimeT firstDay);

} // namespace SampleSite
