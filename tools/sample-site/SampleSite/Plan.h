#pragma once

#include "Pellucor/Register.h"
#include "SampleSite/WorkPattern.h"

#include <map>

namespace SampleSite {

struct Options
{
    int Persons = 120; ///< there is a department for every twenty, and at least fifteen
    int Days = 45;     ///< past days, up to yesterday
    int Seed = 1;
};

enum class LeaveReason
{
    Sickness,
    Holiday,
    BusinessTrip
};

/// Whole days on which a person does not come.
struct Leave
{
    LeaveReason Reason = LeaveReason::Sickness;
    Fondel::TimeT FirstDay = 0;
    Fondel::TimeT LastDay = 0;
};

/// An invented company, and when its people are meant to work.
struct Plan
{
    int Seed = 0;
    Fondel::TimeT FirstDay = 0;
    Fondel::TimeT LastDay = 0; ///< yesterday
    Fondel::TimeT Holiday = 0; ///< a Friday on which nobody works; before FirstDay for a site of a few days

    Pellucor::Register Company; ///< the root department comes first
    std::map<std::string, WorkPattern> PatternOfDepartment;
    std::map<std::string, Leave> LeaveOfPerson;
};

/// The same options give the same plan all day.
Plan InventPlan(const Options& options);

} // namespace SampleSite
