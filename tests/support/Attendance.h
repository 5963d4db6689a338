#pragma once

#include "support/Company.h"
#include "support/SiteTest.h"

namespace Testing {

/// The small company on the staff list, with Ann and Bob working the shift "daily" from 2026-03-01: every day the
/// period "day" from 09:00 to 17:00. The period "night" runs from 22:00 to 06:00. Both have windows of an hour.
class CAttendanceTest : public CSiteTest
{
protected:
    CAttendanceTest();

    /// Stores a swipe at a reader for both directions, as if it had been collected after its day ended. The time is a
    /// text for At.
    static void StoreSwipe(const std::string& personID, const std::string& time);

    /// Every stored swipe as "person|yyyy-MM-dd HH:mm:ss".
    static std::vector<std::string> StoredSwipes();
    /// Every stored detail as "person|yyyy-MM-dd|check-in status|check-out status".
    static std::vector<std::string> StoredStatuses();

    CCompany m_company;
};

} // namespace Testing
