#pragma once

#include "Pellucor/CardLogSearcher.h"
#include "Pellucor/OrgnizationManager.h"

#include <mutex>
#include <set>

namespace Pellucor {

/// The persons, and the way to their card logs.
class CPersonelManager : public corvane::IPersonelManager
{
public:
    using PersonInfo = corvane::PersonInfo;
    using Persons = std::vector<PersonInfo>;
    using Observer = corvane::IPersonelManagerObserver;

    CPersonelManager(PersonTable& table, const COrgnizationManager& organisation, CCardLogSearcher& searcher)
        : m_table(table), m_organisation(organisation), m_searcher(searcher)
    {
    }

    /// Deletes, changes and adds until these are the persons. Their departments must exist.
    void Apply(const Persons& persons);

    bool GetPersonInfo(PersonInfo& out, const std::string& key) const override { return m_table.Find(key, out); }
    void GetPersonList(Persons& out, const corvane::DepartmentInfo& department, bool withSubDepartments) const override;
    void GetPersonIDByName(std::string& out, const std::string& name) const override;
    corvane::IPersonel* GetPersonel(const std::string& key) override { return m_table.FindEntry(key); }
    void ReleasePersonel(corvane::IPersonel*) override {}
    void AddObserver(Observer* observer) override { m_observers.Add(observer); }
    void RemoveObserver(Observer* observer) override { m_observers.Remove(observer); }
    void KeepDeletionPending(const std::string& key) override;

    /// The persons whose deletion an observer could not finish since the last call.
    std::set<std::string> TakeUnfinishedDeletions();
    /// Announces the deletion of a person who is no longer in the register again.
    void AnnounceDeletion(const std::string& key) { Notify(Observer::Operation::Deleted, key); }

    std::uint64_t SearchCardLog(const corvane::CardLogSearchParam& param) override { return m_searcher.Start(param); }
    std::optional<corvane::CardLogSearch> GetFinishedCardLogSearch() const override { return m_searcher.Finished(); }
    void GetCardLogResult(std::vector<corvane::CardLogRecord>& out, bool& more) override;

private:
    void KeepOnly(const Persons& persons);
    void Update(const PersonInfo& before, const PersonInfo& person);
    void Add(const Persons& persons);
    void Notify(Observer::Operation code, const std::string& key = {});

    PersonTable& m_table;
    const COrgnizationManager& m_organisation;
    CCardLogSearcher& m_searcher;
    CObserverSet<Observer> m_observers;
    std::mutex m_unfinishedMutex;
    std::set<std::string> m_unfinished;
};

} // namespace Pellucor
