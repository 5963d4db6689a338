#include "Pellucor/OrgnizationManager.h"

#include "Pellucor/OrgnizationExModel.h"
#include "Pellucor/Register.h"

#include <ranges>
#include <unordered_set>

namespace Pellucor {

using corvane::IOrgnizationExObserver;
using corvane::PersonInfo;

void COrgnizationManager::Put(const Departments& departments)
{
    Departments added;
    std::ranges::copy_if(departments, std::back_inserter(added),
                         [this](const DepartmentInfo& department) { return !m_table.FindEntry(department.ID); });
    Add(added);

    // Moving from the top down never makes a department its own ancestor, not even for a moment.
    for (const DepartmentInfo& department : departments)
        Update(department);
}

void COrgnizationManager::Add(const Departments& departments)
{
    const bool isBatch = departments.size() >= BatchThreshold;
    if (isBatch)
        m_model.PostBatchStarted();
    for (const DepartmentInfo& department : departments) {
        m_table.Put(department);
        m_model.PostDepartment(department);
        Notify(Observer::Operation::Added, department.ID);
    }
    if (isBatch)
        m_model.PostBatchFinished();
}

void COrgnizationManager::Update(const DepartmentInfo& department)
{
    DepartmentInfo before;
    if (m_table.Find(department.ID, before) && before == department)
        return;

    auto& observers = m_table.Put(department).Observers;
    m_model.PostDepartment(department);
    const auto notify = [&](IOrgnizationExObserver::Operation code) {
        observers.Notify(&IOrgnizationExObserver::OnOrgnizationExNotify, {code, department.ID});
    };
    if (before.Name != department.Name)
        notify(IOrgnizationExObserver::Operation::Renamed);
    if (before.ParentID != department.ParentID)
        notify(IOrgnizationExObserver::Operation::Moved);
}

void COrgnizationManager::KeepOnly(const Departments& departments)
{
    std::unordered_set<std::string_view> kept;
    for (const DepartmentInfo& department : departments)
        kept.insert(department.ID);

    const Departments present = TopDown(m_table.All());
    for (const DepartmentInfo& department : std::views::reverse(present)) {
        if (kept.contains(department.ID))
            continue;
        m_table.Remove(department.ID);
        m_model.PostRemoval(department.ID);
        Notify(Observer::Operation::Deleted, department.ID);
    }
}

void COrgnizationManager::Notify(Observer::Operation code, const std::string& key)
{
    m_observers.Notify(&Observer::OnOrgnizationManagerExNotify, {code, key});
}

bool COrgnizationManager::GetRootDepartment(DepartmentInfo& out) const
{
    // There are two only while a new root is taking over.
    const Departments roots = m_table.HeldBy({});
    if (!roots.empty())
        out = roots.back();
    return !roots.empty();
}

bool COrgnizationManager::GetDepartmentInfo(DepartmentInfo& out, const std::string& key) const
{
    return m_table.Find(key, out);
}

std::string COrgnizationManager::GetDepartmentName(const std::string& key) const
{
    DepartmentInfo department;
    m_table.Find(key, department);
    return department.Name;
}

void COrgnizationManager::GetDepartmentPath(std::string& out, const std::string& key) const
{
    // Joined once at the end, so that a deep department costs as much as its path is long.
    std::vector<std::string> names;
    DepartmentInfo department;
    for (std::string next = key; m_table.Find(next, department); next = department.ParentID)
        names.push_back(department.Name);
    std::string path;
    for (const std::string& name : std::views::reverse(names))
        path.append(&name == &names.back() ? "" : "/").append(name);
    out = std::move(path);
}

void COrgnizationManager::GetSubDepartments(Departments& out, const std::string& key) const
{
    out = m_table.HeldBy(key);
}

void COrgnizationManager::GetDepartmentPersons(std::vector<PersonInfo>& out, const std::string& key,
                                               bool withSubDepartments) const
{
    std::vector<std::string> departments{key};
    if (withSubDepartments && !key.empty())
        AppendDepartmentsBelow(departments, key);
    out = m_persons.HeldByAny(departments);
}

void COrgnizationManager::AppendDepartmentsBelow(std::vector<std::string>& out, const std::string& key) const
{
    // Without recursion, for a tree may be as deep as the register is long. The next one to list is last.
    std::vector<std::string> pending;
    const auto putChildren = [&](const std::string& department) {
        const Departments children = m_table.HeldBy(department);
        for (const DepartmentInfo& child : std::views::reverse(children))
            pending.push_back(child.ID);
    };
    putChildren(key);
    while (!pending.empty()) {
        out.push_back(std::move(pending.back()));
        pending.pop_back();
        putChildren(out.back());
    }
}

} // namespace Pellucor
