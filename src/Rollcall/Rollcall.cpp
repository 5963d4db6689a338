#include "Rollcall.h"

#include "AbstractDBOperation.h"
#include "DBCheckImpl.h"
#include "Fondel/Log.h"
#include "controller/AttendanceTimedTaskManager.h"
#include "corvane/AppUI.h"
#include "logical/Store.h"

namespace Rollcall {

CRollcall::CRollcall() = default;

CRollcall::~CRollcall() = default;

bool CRollcall::Init()
{
    if (!InitDatabase() || !LoadStore())
        return false;
    m_dbOperation = std::make_unique<CAbstractDBOperation>();
    CAttendanceTimedTaskManager::Instance()->BeginThread();
    return true;
}

void CRollcall::Uninit()
{
    CAttendanceTimedTaskManager::Instance()->EndThread();
    m_dbOperation.reset();
}

void CRollcall::CreateAppUI() {}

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
