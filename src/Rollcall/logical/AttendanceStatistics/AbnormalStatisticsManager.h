#pragma once

#include "Fondel/Singleton.h"
#include "logical/AttendanceStatistics/ResultRecords.h"

#include <vector>

namespace Rollcall {

/// The table of anomalies, for any thread. See PersonTable for the queries and the deletes by date.
class CAbnormalStatisticsManager : public Fondel::CSingleton<CAbnormalStatisticsManager>
{
public:
    /// With `deleteFirst` the record takes the place of a stored one of the same identity.
    [[nodiscard]] static bool AddAbnormalStatistics(const AbnormalStatisticsParam& record, bool deleteFirst);
    /// Puts the records, as they are, in the place of these persons' rows of the day.
    [[nodiscard]] static bool ReplaceAbnormalStatisticsOfDay(TimeT day, const std::vector<std::string>& personIDs,
                                                             const std::vector<AbnormalStatisticsParam>& records);
    [[nodiscard]] static bool DeleteAbnormalStatisticsByDate(const std::string& personID, const std::string& day,
                                                             std::string_view compareOperator);
    [[nodiscard]] static bool DeleteAbnormalStatisticsByPerson(const std::string& personID);

    /// The anomalies that lie wholly in the window, the latest day first.
    [[nodiscard]] static bool QueryAbnormalStatistics(const std::string& departmentID, const std::string& personID,
                                                      TimeT start, TimeT end,
                                                      std::vector<AbnormalStatisticsParam>& out);
};

} // namespace Rollcall
