#pragma once

#include "controller/DepartObserverControl.h"
#include "controller/ShiftModel.h"
#include "controller/StaffModel.h"
#include "controller/TimePeriodModel.h"

#include <optional>

namespace Pellucor {
class COrgnizationExModel;
}

namespace Rollcall {

/// Holds the item models that the pages share and keeps the staff model in step with the host's register.
/// It is built on the GUI thread, to which the models belong; the lookups serve any thread.
class CModelMananger : public QObject,
                       public Fondel::CSingleton<CModelMananger>,
                       private corvane::IPersonelManagerObserver,
                       private corvane::IPersonelObserver
{
    Q_OBJECT

public:
    CModelMananger();
    ~CModelMananger() override;

    /// Stops following the host's register, after carrying out the changes that were announced already, and tries
    /// once more to store the moves to other departments whose storing failed; a failure is logged.
    void UnregisterObserver();

    Pellucor::COrgnizationExModel* GetOrgnizationModel() const { return m_pOrgnizationModel; }
    CStaffModel* GetStaffModel() { return &m_staffModel; }
    CShiftModel* GetShiftModel() { return &m_shiftModel; }
    CTimePeriodModel* GetTimePeriodModel() { return &m_timePeriodModel; }
    void GetTimePeriodList(TimePeriodList& out) const { out = m_timePeriodModel.GetTimePeriodList(); }

    // A lookup of something that the host does not know leaves `out` as it was, or gives an empty list.
    corvane::IOrgnizationManagerEx* GetOrgnizationExManager() const { return m_pOrgnizationExManager; }
    corvane::IPersonelManager* GetPersonelManager() const { return m_pPersonelManager; }
    void GetPersonInfo(const std::string& personID, PersonInfo& out) const;
    void GetDepartmentInfo(const std::string& departmentID, DepartmentInfo& out) const;
    bool GetRootDepartment(DepartmentInfo& out) const;
    bool GetSubDepartments(std::vector<DepartmentInfo>& out, const std::string& departmentID) const;
    void GetDepartmentPersons(std::vector<PersonInfo>& out, const std::string& departmentID,
                              bool withSubDepartments) const;
    /// Appends the departments below the given one, each followed by its own descendants.
    void GetSubDepartmentIDs(const std::string& departmentID, std::vector<std::string>& out) const;

signals:
    // Around the changes of one bulk import. Both come on the GUI thread, with no turn of the event loop between them.
    void SignalPersonelBatchStart();
    void SignalPersonelBatchEnd();

private:
    using RegisterChange = corvane::IPersonelManagerObserver::Param;

    void InitStaffModel();

    // Called on the host's thread. They do the writing there, so that the window never waits for a calculation.
    void OnPersonelManagerNotify(const RegisterChange& change) override;
    void OnPersonelNotify(const corvane::IPersonelObserver::Param& change) override;
    void OnDepartChanged(const DepartNotifyParam& change);

    void OnPersonelBatch(const std::vector<RegisterChange>& changes);
    void OnUpdatePersonelMgrState(const RegisterChange& change);
    void ShowPerson(const std::string& personID);

    corvane::IOrgnizationManagerEx* const m_pOrgnizationExManager;
    corvane::IPersonelManager* const m_pPersonelManager;
    Pellucor::COrgnizationExModel* const m_pOrgnizationModel;
    CTimePeriodModel m_timePeriodModel;
    CShiftModel m_shiftModel;
    CStaffModel m_staffModel;
    CBorrowedObjects<corvane::IPersonel, corvane::IPersonelObserver> m_persons;
    /// The changes of the running bulk import. Only the host's notifications touch it, and they come one at a time.
    std::optional<std::vector<RegisterChange>> m_batch;
};

} // namespace Rollcall
