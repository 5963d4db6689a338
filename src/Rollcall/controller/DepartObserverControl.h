/*
 * Declares the department change that listeners receive and the observer that emits it. The
 * observer interfaces are inherited privately, so outside code uses only Register, Unregister and
 * the signal, while the host's callbacks come in through the base classes.
 */
#pragma once

#include "Fondel/Singleton.h"
#include "controller/BorrowedObjects.h"
#include "corvane/Orgnization.h"

#include <QObject>

namespace Rollcall {

enum class DepartChange
{
    Added = 0,
    Deleted = 1,
    Renamed = 2,
    Moved = 3,
    // The default of a param not filled in; neither notification handler emits it.
    None = 4
};

struct DepartNotifyParam
{
    DepartChange Type = DepartChange::None;
    std::string Key;
};

/// Turns the changes of every department of the host's tree into one signal.
class CDepartObserverControl : public QObject,
                               public Fondel::CSingleton<CDepartObserverControl>,
                               private corvane::IOrgnizationManagerExObserver,
                               private corvane::IOrgnizationExObserver
{
    Q_OBJECT

public:
    CDepartObserverControl();
    ~CDepartObserverControl() override;

    void Register();
    void Unregister();

signals:
    /// Emitted on the host's thread.
    void DepartChanged(const Rollcall::DepartNotifyParam& change);

private:
    void OnOrgnizationManagerExNotify(const corvane::IOrgnizationManagerExObserver::Param& param) override;
    void OnOrgnizationExNotify(const corvane::IOrgnizationExObserver::Param& param) override;
    // Needs a manager that is not null, which Register checks first.
    void FollowAllBelow(const std::string& key);

    corvane::IOrgnizationManagerEx* const m_pOrganisation;
    CBorrowedObjects<corvane::IOrgnizationEx, corvane::IOrgnizationExObserver> m_departments;
};

} // namespace Rollcall

// Stands outside the namespace, as Qt specialises a template of its own here.
Q_DECLARE_METATYPE(Rollcall::DepartNotifyParam)
