#pragma once

#include "Fondel/Singleton.h"
#include "logical/AttendanceStatistics/ResultRecords.h"

#include <vector>

namespace Rollcall {

/// The table of daily overtime, for any thread. See PersonTable for the queries and the deletes by date.
class COvertimeStatisticsManager : public Fondel::CSingleton<COvertimeStatisticsManager>
{
public:
    /// With `deleteFirst` the record takes the place of the person's stored overtime of that day.
    [[nodiscard]] static bool AddOvertimeStatistics(const OvertimeStatisticsParam& record, bool deleteFirst);
    /// Puts the records, as they are, in the place of these persons' rows of the day.
    [[nodiscard]] static bool ReplaceOvertimeStatisticsOfDay(TimeT day, const std::vector<std::string>& personIDs,
                                                             const std::vector<OvertimeStatisticsParam>& records);
    [[nodiscard]] static bool DeleteOvertimeStatisticsByDate(const std::string& personID, const std::string& day,
                                                             std::string_view compareOperator);
    [[nodiscard]] static bool DeleteOvertimeStatisticsByPerson(const std::string& personID);

    /// The latest day first.
    [[nodiscard]] static bool QueryOvertimeStatistics(const std::string& departmentID, const std::string& personID,
                                                      TimeT start, TimeT end,
                                                      std::vector<OvertimeStatisticsParam>& out);
};

} // namespace Rollcall
