#include "Pellucor/PersonelManager.h"

#include <unordered_set>
#include <utility>

namespace Pellucor {

using corvane::IPersonelObserver;

void CPersonelManager::Apply(const Persons& persons)
{
    KeepOnly(persons);

    Persons added;
    for (const PersonInfo& person : persons) {
        PersonInfo before;
        if (!m_table.Find(person.ID, before))
            added.push_back(person);
        else if (before != person)
            Update(before, person);
    }
    Add(added);
}

void CPersonelManager::KeepOnly(const Persons& persons)
{
    std::unordered_set<std::string_view> kept;
    for (const PersonInfo& person : persons)
        kept.insert(person.ID);

    for (const PersonInfo& person : m_table.All()) {
        if (kept.contains(person.ID))
            continue;
        m_table.Remove(person.ID);
        Notify(Observer::Operation::Deleted, person.ID);
    }
}

void CPersonelManager::Update(const PersonInfo& before, const PersonInfo& person)
{
    auto& observers = m_table.Put(person).Observers;
    const auto notify = [&](IPersonelObserver::Operation code) {
        observers.Notify(&IPersonelObserver::OnPersonelNotify, {code, person.ID});
    };

    PersonInfo onlyMoved = before;
    onlyMoved.DepartmentID = person.DepartmentID;
    // The move first: whoever reads the record again must have heard why its department differs.
    if (before != onlyMoved)
        notify(IPersonelObserver::Operation::DepartmentChanged);
    if (person != onlyMoved)
        notify(IPersonelObserver::Operation::RecordChanged);
}

void CPersonelManager::Add(const Persons& persons)
{
    const bool isBatch = persons.size() >= BatchThreshold;
    if (isBatch)
        Notify(Observer::Operation::BatchStart);
    for (const PersonInfo& person : persons) {
        m_table.Put(person);
        Notify(Observer::Operation::Added, person.ID);
    }
    if (isBatch)
        Notify(Observer::Operation::BatchEnd);
}

void CPersonelManager::Notify(Observer::Operation code, const std::string& key)
{
    m_observers.Notify(&Observer::OnPersonelManagerNotify, {code, key});
}

void CPersonelManager::GetPersonList(Persons& out, const corvane::DepartmentInfo& department,
                                     bool withSubDepartments) const
{
    m_organisation.GetDepartmentPersons(out, department.ID, withSubDepartments);
}

void CPersonelManager::GetPersonIDByName(std::string& out, const std::string& name) const
{
    const Persons named = m_table.Named(name);
    out = named.empty() ? std::string() : named.front().ID;
}

void CPersonelManager::KeepDeletionPending(const std::string& key)
{
    const std::lock_guard lock(m_unfinishedMutex);
    m_unfinished.insert(key);
}

std::set<std::string> CPersonelManager::TakeUnfinishedDeletions()
{
    const std::lock_guard lock(m_unfinishedMutex);
    return std::exchange(m_unfinished, {});
}

void CPersonelManager::GetCardLogResult(std::vector<corvane::CardLogRecord>& out, bool& more)
{
    more = m_searcher.TakeBatch(out);
    for (corvane::CardLogRecord& record : out) {
        if (PersonInfo person; m_table.Find(record.PersonGUID, person))
            record.DepartmentGUID = person.DepartmentID;
    }
}

} // namespace Pellucor
