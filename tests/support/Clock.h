#pragma once

#include "Fondel/TimeUtil.h"

#include <string>

// Every test runs under libfaketime, in the zone Europe/Berlin, with the clock started at Tuesday
// 2026-03-10 09:00:00. Programs that a test starts share its zone and its clock, and follow SetClock at once.
namespace Testing {

/// Called first by main: replaces the process by one that runs under the test clock.
void RestartUnderTestClock(char** argv);

/// Moves the clock to a local time "yyyy-MM-dd HH:mm:ss", from where it runs on. Safe while threads run.
void SetClock(const std::string& localTime);

/// Moves the clock on by exactly the step, or back by a negative one.
void MoveClock(std::chrono::seconds step);

/// Changes the zone. Call it before anything has read a time, and set the clock afterwards.
void SetZone(const std::string& zone);

/// The moment of a local "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd". Throws for any other text.
Fondel::TimeT At(const std::string& localTime);

} // namespace Testing
