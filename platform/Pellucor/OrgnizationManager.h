#pragma once

#include "Pellucor/RegisterTable.h"
#include "corvane/Orgnization.h"
#include "corvane/Personel.h"

namespace Pellucor {

class COrgnizationExModel;

using PersonTable = CRegisterTable<corvane::PersonInfo, &corvane::PersonInfo::DepartmentID, corvane::IPersonel,
                                   corvane::IPersonelObserver>;

/// From this many additions on, they are bracketed as a batch.
inline constexpr std::size_t BatchThreshold = 20;

/// The department tree. Each change goes to the model before the observers hear of it, so that a notification
/// queued to the GUI thread finds the model up to date.
class COrgnizationManager : public corvane::IOrgnizationManagerEx
{
public:
    using DepartmentInfo = corvane::DepartmentInfo;
    using Departments = std::vector<DepartmentInfo>;
    using Observer = corvane::IOrgnizationManagerExObserver;

    COrgnizationManager(const PersonTable& persons, COrgnizationExModel& model) : m_persons(persons), m_model(model) {}

    /// Adds, moves and renames. The departments come each after its parent.
    void Put(const Departments& departments);
    /// Deletes every other department, from the leaves up.
    void KeepOnly(const Departments& departments);

    bool GetRootDepartment(DepartmentInfo& out) const override;
    bool GetDepartmentInfo(DepartmentInfo& out, const std::string& key) const override;
    std::string GetDepartmentName(const std::string& key) const override;
    void GetDepartmentPath(std::string& out, const std::string& key) const override;
    void GetSubDepartments(Departments& out, const std::string& key) const override;
    void GetDepartmentPersons(std::vector<corvane::PersonInfo>& out, const std::string& key,
                              bool withSubDepartments) const override;
    corvane::IOrgnizationEx* GetOrgnizationEx(const std::string& key) override { return m_table.FindEntry(key); }
    void ReleaseOrgnizationEx(corvane::IOrgnizationEx*) override {}
    void AddObserver(Observer* observer) override { m_observers.Add(observer); }
    void RemoveObserver(Observer* observer) override { m_observers.Remove(observer); }

private:
    void Add(const Departments& departments);
    void Update(const DepartmentInfo& department);
    void AppendDepartmentsBelow(std::vector<std::string>& out, const std::string& key) const;
    void Notify(Observer::Operation code, const std::string& key);

    CRegisterTable<DepartmentInfo, &DepartmentInfo::ParentID, corvane::IOrgnizationEx, corvane::IOrgnizationExObserver>
        m_table;
    const PersonTable& m_persons;
    COrgnizationExModel& m_model;
    CObserverSet<Observer> m_observers;
};

} // namespace Pellucor
