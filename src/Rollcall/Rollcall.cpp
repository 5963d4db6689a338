#include "Rollcall.h"

#include "AbstractDBOperation.h"
#include "DBCheckImpl.h"
#include "Fondel/FileUtil.h"
#include "Fondel/Log.h"
#include "Pellucor/PublicClientController.h"
#include "controller/AttendanceManagerDelegate.h"
#include "controller/AttendanceTimedTaskManager.h"
#include "controller/DepartObserverControl.h"
#include "controller/ModelMananger.h"
#include "controller/PersonObserverControl.h"
#include "logical/Store.h"
#include "logical/database/DatabaseConnection.h"
#include "ui/frame/AttendanceAppUI.h"

namespace Rollcall {

CRollcall::CRollcall() = default;

CRollcall::~CRollcall() = default;

bool CRollcall::Init()
{
    return InitIn(Fondel::FileUtil::GetCurExeDirUtf8());
}

bool CRollcall::InitIn(const std::string& folder)
{
    SetDatabaseFolder(folder);
    if (!InitDatabase() || !LoadStore())
        return false;
    m_dbOperation = std::make_unique<CAbstractDBOperation>();

    // The nightly calculation reads the staff list, which the model manager fills.
    CModelMananger::Instance();
    CAttendanceTimedTaskManager::Instance()->BeginThread();
    CPersonObserverControl::Instance()->Register();
    CDepartObserverControl::Instance()->Register();

    m_service = std::make_unique<CAttendanceManagerDelegate>();
    CPublicClientController::Instance()->SetAttendanceManager(m_service.get());
    return true;
}

void CRollcall::Uninit()
{
    CModelMananger::Instance()->UnregisterObserver();
    CAttendanceTimedTaskManager::Instance()->EndThread();
    CPersonObserverControl::Instance()->Unregister();
    CDepartObserverControl::Instance()->Unregister();
    m_dbOperation.reset();
}

void CRollcall::CreateAppUI()
{
    if (!m_appUI)
        m_appUI = std::make_unique<CAttendanceAppUI>();
}

void CRollcall::DestroyAppUI()
{
    m_appUI.reset();
}

bool CRollcall::InitDatabase() const
{
    CDBCheckImpl check;
    if (Pellucor::CDBCheckOperation(check).Exec() == 0)
        return true;
    Fondel::Log().Fatal("Rollcall", "InitDatabase error, msg: " + check.GetErrorMsg().toStdString());
    return false;
}

} // namespace Rollcall
