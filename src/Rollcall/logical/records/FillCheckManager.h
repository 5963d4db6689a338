#pragma once

#include "Fondel/Singleton.h"
#include "logical/records/Records.h"

namespace Rollcall {

/// The table of fill checks, for any thread. See PersonTable for the queries and the deletes by date.
class CFillCheckManager : public Fondel::CSingleton<CFillCheckManager>
{
public:
    /// A fill check that is stored already, for the same department, is not stored again. One whose remark has more
    /// characters than Tryssel::Longest::Remark is refused, and nothing of it is written.
    [[nodiscard]] static bool AddFillCheck(const std::vector<FillCheckRecord>& records);
    [[nodiscard]] static bool ModifyFillCheck(const FillCheckRecord& stored, const FillCheckRecord& changed);
    [[nodiscard]] static bool DeleteFillCheck(const std::vector<FillCheckRecord>& records);
    [[nodiscard]] static bool DeleteFillCheckByDate(const std::string& personID, const std::string& day,
                                                    std::string_view compareOperator);
    [[nodiscard]] static bool DeleteFillCheckByPerson(const std::string& personID);

    /// In the order in which they were added.
    [[nodiscard]] static bool QueryFillCheck(const std::string& departmentID, const std::string& personID, TimeT start,
                                             TimeT end, std::vector<FillCheckRecord>& out);
    [[nodiscard]] static bool GetFillChecksOfDay(TimeT day, RecordsByPerson<FillCheckRecord>& out);
};

} // namespace Rollcall
