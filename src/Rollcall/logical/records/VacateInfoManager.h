#pragma once

#include "Fondel/Singleton.h"
#include "logical/records/Records.h"

namespace Rollcall {

/// The table of leave and business trips, for any thread. See PersonTable for the queries and the deletes by date.
class CVacateInfoManager : public Fondel::CSingleton<CVacateInfoManager>
{
public:
    /// Leave whose type, cause or remark has more characters than Tryssel::Longest allows is refused, and nothing of
    /// it is written.
    [[nodiscard]] static bool AddVacateInfo(const std::vector<VacateInfoRecord>& records);
    [[nodiscard]] static bool ModifyVacateInfo(const VacateInfoRecord& stored, const VacateInfoRecord& changed);
    [[nodiscard]] static bool DeleteVacateInfo(const std::vector<VacateInfoRecord>& records);
    /// Compares the end of the leave with the day.
    [[nodiscard]] static bool DeleteVacateInfoByDate(const std::string& personID, const std::string& day,
                                                     std::string_view compareOperator);
    [[nodiscard]] static bool DeleteVacateInfoByPerson(const std::string& personID);

    // Both give the leave that overlaps the time asked for, if only by a second, in the order in which it was added.
    [[nodiscard]] static bool QueryVacateInfo(const std::string& departmentID, const std::string& personID, TimeT start,
                                              TimeT end, std::vector<VacateInfoRecord>& out);
    [[nodiscard]] static bool GetVacatesOfDay(TimeT day, RecordsByPerson<VacateInfoRecord>& out);
};

} // namespace Rollcall
