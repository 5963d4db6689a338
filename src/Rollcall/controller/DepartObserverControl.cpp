/*
 * Borrows the departments found in the host's tree and turns the notifications of the register and
 * of single departments into DepartChanged. Register walks the tree once; from then on, the
 * announced additions and deletions keep the followed set current. Unregister undoes both, and the
 * destructor calls it too.
 */
#include "controller/DepartObserverControl.h"

#include "Pellucor/PublicClientController.h"

namespace Rollcall {

CDepartObserverControl::CDepartObserverControl()
    : m_pOrganisation(CPublicClientController::Instance()->GetOrgnizationExManager()),
      m_departments(
          this, [this](const std::string& key) { return m_pOrganisation->GetOrgnizationEx(key); },
          [this](corvane::IOrgnizationEx* department) { m_pOrganisation->ReleaseOrgnizationEx(department); })
{
    // Lets a queued connection copy the signal's argument to another thread.
    qRegisterMetaType<DepartNotifyParam>();
}

CDepartObserverControl::~CDepartObserverControl()
{
    Unregister();
}

void CDepartObserverControl::Register()
{
    if (!m_pOrganisation)
        return;
    // Observing comes before the walk, so a department added meanwhile is not lost; if it is both
    // announced and listed, Follow ignores the second call.
    m_pOrganisation->AddObserver(this);
    FollowAllBelow({});
}

void CDepartObserverControl::Unregister()
{
    if (m_pOrganisation)
        m_pOrganisation->RemoveObserver(this);
    // Comes after leaving the register, whose additions would otherwise refill the set.
    m_departments.DropAll();
}

void CDepartObserverControl::FollowAllBelow(const std::string& key)
{
    // Without recursion, for a tree may be as deep as the register is long.
    std::vector<std::string> pending = {key};
    while (!pending.empty()) {
        std::vector<corvane::DepartmentInfo> children;
        m_pOrganisation->GetSubDepartments(children, pending.back());
        // Popped only now, as the call above reads the key in place.
        pending.pop_back();
        for (const corvane::DepartmentInfo& child : children) {
            m_departments.Follow(child.ID);
            pending.push_back(child.ID);
        }
    }
}

void CDepartObserverControl::OnOrgnizationManagerExNotify(const corvane::IOrgnizationManagerExObserver::Param& param)
{
    using Operation = corvane::IOrgnizationManagerExObserver::Operation;
    if (param.Code == Operation::Added) {
        m_departments.Follow(param.Key);
        emit DepartChanged({DepartChange::Added, param.Key});
    } else if (param.Code == Operation::Deleted) {
        m_departments.Drop(param.Key);
        emit DepartChanged({DepartChange::Deleted, param.Key});
    }
}

void CDepartObserverControl::OnOrgnizationExNotify(const corvane::IOrgnizationExObserver::Param& param)
{
    using Operation = corvane::IOrgnizationExObserver::Operation;
    // Other codes are dropped without a signal.
    if (param.Code == Operation::Renamed)
        emit DepartChanged({DepartChange::Renamed, param.Key});
    else if (param.Code == Operation::Moved)
        emit DepartChanged({DepartChange::Moved, param.Key});
}

} // namespace Rollcall
