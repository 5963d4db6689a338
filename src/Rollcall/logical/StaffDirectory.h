#pragma once

#include "Fondel/Singleton.h"
#include "corvane/Orgnization.h"
#include "corvane/Personel.h"

#include <atomic>
#include <list>
#include <mutex>
#include <unordered_map>

namespace Rollcall {

using corvane::DepartmentInfo;
using corvane::PersonInfo;

/// The value of the job number's leading digits; 0 when it begins with none.
std::int64_t JobNumberOf(const PersonInfo& person);

/// One person of the staff list.
struct StaffRowInfo
{
    std::string PersonGUID;
    std::string PersonName;
    std::string DepartmentName;
    std::string DepartmentGUID;
    std::int64_t JoinDate = 0; ///< the day on which the person joined, at 00:00; 0 when the register gives none
};

/// What the store and the engine know of the host's company, for any thread. The model manager feeds it.
/// Without the host's managers, lookups find nothing.
class CStaffDirectory : public Fondel::CSingleton<CStaffDirectory>
{
public:
    void SetHostManagers(corvane::IOrgnizationManagerEx* organisation, corvane::IPersonelManager* personnel);
    corvane::IOrgnizationManagerEx* GetOrgnizationExManager() const { return m_organisation; }
    corvane::IPersonelManager* GetPersonelManager() const { return m_personnel; }

    /// Leaves `out` as it was for a person whom the host does not know.
    void GetPersonInfo(const std::string& personID, PersonInfo& out) const;
    bool HasPerson(const std::string& personID) const;

    /// Appends the departments below the given one, each followed by its own descendants.
    void GetSubDepartmentIDs(const std::string& departmentID, std::vector<std::string>& out) const;

    /// The staff list as it is now, in the order in which the persons were first put.
    std::vector<StaffRowInfo> GetStaffRows() const;
    /// Adds a person to the staff list, or updates them in place.
    void PutStaffRow(const StaffRowInfo& row);
    void RemoveStaffRow(const std::string& personID);

private:
    std::atomic<corvane::IOrgnizationManagerEx*> m_organisation = nullptr;
    std::atomic<corvane::IPersonelManager*> m_personnel = nullptr;

    mutable std::mutex m_rowsMutex;
    std::list<StaffRowInfo> m_rows;
    std::unordered_map<std::string, std::list<StaffRowInfo>::iterator> m_rowOfPerson;
};

} // namespace Rollcall
