#include "controller/ModelMananger.h"

#include "Fondel/Log.h"
#include "Pellucor/PublicClientController.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/AdjustDepartRecodeManager.h"
#include "logical/schedule/Scheduling.h"

#include <QCoreApplication>

namespace Rollcall {

namespace {

constexpr char LogTag[] = "Models";

} // namespace

using RegisterOperation = corvane::IPersonelManagerObserver::Operation;
using PersonOperation = corvane::IPersonelObserver::Operation;

CModelMananger::CModelMananger()
    : m_pOrgnizationExManager(CPublicClientController::Instance()->GetOrgnizationExManager()),
      m_pPersonelManager(CPublicClientController::Instance()->GetPersonelManager()),
      m_pOrgnizationModel(CPublicClientController::Instance()->GetOrgnizationModel()),
      m_persons(
          this, [this](const std::string& key) { return m_pPersonelManager->GetPersonel(key); },
          [this](corvane::IPersonel* person) { m_pPersonelManager->ReleasePersonel(person); })
{
    CStaffDirectory::Instance()->SetHostManagers(m_pOrgnizationExManager, m_pPersonelManager);
    connect(CDepartObserverControl::Instance(), &CDepartObserverControl::DepartChanged, this,
            &CModelMananger::OnDepartChanged, Qt::DirectConnection);
    if (m_pPersonelManager) {
        // Observing first: a person added meanwhile is then announced as well as listed, rather than neither.
        m_pPersonelManager->AddObserver(this);
        InitStaffModel();
    }
}

CModelMananger::~CModelMananger()
{
    if (m_pPersonelManager)
        m_pPersonelManager->RemoveObserver(this);
    m_persons.DropAll();
}

void CModelMananger::UnregisterObserver()
{
    if (m_pPersonelManager)
        m_pPersonelManager->RemoveObserver(this);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_persons.DropAll();
    // The last chance for a move that could not be stored: the register that the host keeps has it already. The
    // manager logs a failure.
    std::ignore = CAdjustDepartRecodeManager::Instance()->StoreUnsavedMoves();
}

void CModelMananger::InitStaffModel()
{
    std::vector<PersonInfo> persons;
    if (DepartmentInfo root; GetRootDepartment(root))
        m_pPersonelManager->GetPersonList(persons, root, true);
    // All persons are followed before any is listed: each pass then keeps to its own structures.
    m_persons.Reserve(persons.size());
    for (const PersonInfo& person : persons)
        m_persons.Follow(person.ID);
    m_staffModel.PutPersons(persons);
}

void CModelMananger::GetPersonInfo(const std::string& personID, PersonInfo& out) const
{
    CStaffDirectory::Instance()->GetPersonInfo(personID, out);
}

void CModelMananger::GetDepartmentInfo(const std::string& departmentID, DepartmentInfo& out) const
{
    if (m_pOrgnizationExManager)
        m_pOrgnizationExManager->GetDepartmentInfo(out, departmentID);
}

bool CModelMananger::GetRootDepartment(DepartmentInfo& out) const
{
    return m_pOrgnizationExManager && m_pOrgnizationExManager->GetRootDepartment(out);
}

bool CModelMananger::GetSubDepartments(std::vector<DepartmentInfo>& out, const std::string& departmentID) const
{
    if (m_pOrgnizationExManager)
        m_pOrgnizationExManager->GetSubDepartments(out, departmentID);
    return m_pOrgnizationExManager != nullptr;
}

void CModelMananger::GetDepartmentPersons(std::vector<PersonInfo>& out, const std::string& departmentID,
                                          bool withSubDepartments) const
{
    if (m_pOrgnizationExManager)
        m_pOrgnizationExManager->GetDepartmentPersons(out, departmentID, withSubDepartments);
}

void CModelMananger::GetSubDepartmentIDs(const std::string& departmentID, std::vector<std::string>& out) const
{
    CStaffDirectory::Instance()->GetSubDepartmentIDs(departmentID, out);
}

void CModelMananger::OnPersonelManagerNotify(const RegisterChange& change)
{
    if (change.Code == RegisterOperation::BatchStart) {
        if (!m_batch)
            m_batch.emplace();
    } else if (change.Code == RegisterOperation::BatchEnd) {
        auto changes = std::exchange(m_batch, std::nullopt).value_or(std::vector<RegisterChange>());
        QMetaObject::invokeMethod(this, [this, changes = std::move(changes)] { OnPersonelBatch(changes); });
    } else if (m_batch) {
        m_batch->push_back(change);
    } else {
        QMetaObject::invokeMethod(this, [this, change] { OnUpdatePersonelMgrState(change); });
    }
}

void CModelMananger::OnPersonelNotify(const corvane::IPersonelObserver::Param& change)
{
    // Before the staff list shows the new department, so that no calculation files past days under it. A move that
    // cannot be stored is in force all the same, and is stored with the next calculation.
    if (change.Code == PersonOperation::DepartmentChanged &&
        !CAdjustDepartRecodeManager::Instance()->SetLastAdjustTime(change.Key, Today()))
        Fondel::Log().Error(LogTag, "The move of " + change.Key + " to another department is not stored yet.");

    QMetaObject::invokeMethod(this, [this, personID = change.Key] {
        if (m_staffModel.HasPerson(personID))
            ShowPerson(personID);
    });
}

void CModelMananger::OnPersonelBatch(const std::vector<RegisterChange>& changes)
{
    emit SignalPersonelBatchStart();
    for (const RegisterChange& change : changes)
        OnUpdatePersonelMgrState(change);
    emit SignalPersonelBatchEnd();
}

void CModelMananger::OnUpdatePersonelMgrState(const RegisterChange& change)
{
    if (change.Code == RegisterOperation::Added) {
        m_persons.Follow(change.Key);
        ShowPerson(change.Key);
    } else if (change.Code == RegisterOperation::Deleted) {
        m_persons.Drop(change.Key);
        m_staffModel.RemovePerson(change.Key);
    }
}

void CModelMananger::OnDepartChanged(const DepartNotifyParam& change)
{
    // Here rather than on the schedule page: the host may announce departments before there is a page.
    if (change.Type == DepartChange::Added) {
        if (!InheritParentSchedule(change.Key))
            Fondel::Log().Error(LogTag, "The new department " + change.Key + " could not take its parent's schedule.");
    } else if (change.Type == DepartChange::Renamed || change.Type == DepartChange::Moved)
        QMetaObject::invokeMethod(this, [this, key = change.Key] { m_staffModel.RefreshDepartmentName(key); });
}

// A person whom the host no longer knows has been deleted since; that news is on its way.
void CModelMananger::ShowPerson(const std::string& personID)
{
    if (PersonInfo person; m_pPersonelManager->GetPersonInfo(person, personID))
        m_staffModel.PutPerson(person);
}

} // namespace Rollcall
