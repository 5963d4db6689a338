#pragma once

#include "Pellucor/SwipeFiles.h"
#include "SampleSite/Plan.h"

// The plug-in's side of a site, written through its own managers. Failures are thrown as std::runtime_error.
namespace SampleSite {

/// What a clerk would have entered: settings, check points, shifts, schedules from the first day on, holiday and leave.
void SetUpAttendance(const Plan& plan);

/// Stores swipes as a collection would.
void StoreSwipes(const std::vector<Pellucor::Swipe>& swipes);

/// Calculates every past day, and then purges what the nights would have purged by now.
void CalculatePastDays(const Plan& plan);

} // namespace SampleSite
