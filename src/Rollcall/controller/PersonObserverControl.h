#pragma once

#include "Fondel/Singleton.h"
#include "corvane/Personel.h"

namespace Rollcall {

/// Deletes the schedules, records and results of a person whom the host deletes, on the host's thread.
class CPersonObserverControl : public Fondel::CSingleton<CPersonObserverControl>,
                               private corvane::IPersonelManagerObserver
{
public:
    CPersonObserverControl();
    virtual ~CPersonObserverControl();

    void Register();
    void Unregister();

private:
    void OnPersonelManagerNotify(const Param& param) override;

    corvane::IPersonelManager* const m_pPersonnel;
};

} // namespace Rollcall
