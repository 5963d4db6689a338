#include "logical/StaffDirectory.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ranges>

namespace Rollcall {

// Neither a sign nor a leading space is a digit. A number too long for 64 bits sorts after all others.
std::int64_t JobNumberOf(const PersonInfo& person)
{
    const std::string& text = person.JobNumber;
    const auto digitsEnd = std::find_if_not(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::int64_t number = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + (digitsEnd - text.begin()), number);
    return parsed.ec == std::errc::result_out_of_range ? std::numeric_limits<std::int64_t>::max() : number;
}

void CStaffDirectory::SetHostManagers(corvane::IOrgnizationManagerEx* organisation,
                                      corvane::IPersonelManager* personnel)
{
    m_organisation = organisation;
    m_personnel = personnel;
}

void CStaffDirectory::GetPersonInfo(const std::string& personID, PersonInfo& out) const
{
    if (const auto* personnel = GetPersonelManager())
        personnel->GetPersonInfo(out, personID);
}

bool CStaffDirectory::HasPerson(const std::string& personID) const
{
    PersonInfo person;
    GetPersonInfo(personID, person);
    return !person.ID.empty();
}

void CStaffDirectory::GetSubDepartmentIDs(const std::string& departmentID, std::vector<std::string>& out) const
{
    const auto* organisation = GetOrgnizationExManager();
    if (!organisation)
        return;
    // Without recursion, for a tree may be as deep as the register is long. The next one to list is last.
    std::vector<std::string> pending;
    const auto putChildren = [&](const std::string& department) {
        std::vector<DepartmentInfo> children;
        organisation->GetSubDepartments(children, department);
        for (const DepartmentInfo& child : std::views::reverse(children))
            pending.push_back(child.ID);
    };
    putChildren(departmentID);
    while (!pending.empty()) {
        out.push_back(std::move(pending.back()));
        pending.pop_back();
        putChildren(out.back());
    }
}

std::vector<StaffRowInfo> CStaffDirectory::GetStaffRows() const
{
    const std::lock_guard lock(m_rowsMutex);
    return {m_rows.begin(), m_rows.end()};
}

void CStaffDirectory::PutStaffRow(const StaffRowInfo& row)
{
    const std::lock_guard lock(m_rowsMutex);
    if (const auto found = m_rowOfPerson.find(row.PersonGUID); found != m_rowOfPerson.end()) {
        *found->second = row;
        return;
    }
    // The staff model hears of a deletion late, and must not put that person back meanwhile.
    if (GetPersonelManager() && !HasPerson(row.PersonGUID))
        return;
    m_rowOfPerson.emplace(row.PersonGUID, m_rows.insert(m_rows.end(), row));
}

void CStaffDirectory::RemoveStaffRow(const std::string& personID)
{
    const std::lock_guard lock(m_rowsMutex);
    if (const auto entry = m_rowOfPerson.extract(personID))
        m_rows.erase(entry.mapped());
}

} // namespace Rollcall
