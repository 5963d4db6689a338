#include "controller/PersonObserverControl.h"

#include "Fondel/Log.h"
#include "Pellucor/PublicClientController.h"
#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/StaffDirectory.h"
#include "logical/records/FillCheckManager.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TempArrangeManager.h"

namespace Rollcall {

namespace {

constexpr char LogTag[] = "Persons";

const std::pair<const char*, bool (*)(const std::string&)> DeletionsByPerson[] = {
    {"anomalies", &CAbnormalStatisticsManager::DeleteAbnormalStatisticsByPerson},
    {"attendance details", &CAttendanceDetailManager::DeleteAttendanceDetailByPerson},
    {"swipes", &COriginalRecordManager::DeleteOriginalRecordByPerson},
    {"overtime", &COvertimeStatisticsManager::DeleteOvertimeStatisticsByPerson},
    {"leave", &CVacateInfoManager::DeleteVacateInfoByPerson},
    {"fill checks", &CFillCheckManager::DeleteFillCheckByPerson},
};

} // namespace

CPersonObserverControl::CPersonObserverControl()
    : m_pPersonnel(CPublicClientController::Instance()->GetPersonelManager())
{
}

CPersonObserverControl::~CPersonObserverControl()
{
    Unregister();
}

void CPersonObserverControl::Register()
{
    if (m_pPersonnel)
        m_pPersonnel->AddObserver(this);
}

void CPersonObserverControl::Unregister()
{
    if (m_pPersonnel)
        m_pPersonnel->RemoveObserver(this);
}

void CPersonObserverControl::OnPersonelManagerNotify(const Param& param)
{
    if (param.Code != Operation::Deleted)
        return;

    // The staff model hears of it later; a calculation that starts before then must not write new results.
    CStaffDirectory::Instance()->RemoveStaffRow(param.Key);
    bool isDeleted = InTransaction([&] {
        return CPersonArrangeManager::Instance()->DeletePersonArrange(param.Key) &&
               CTempArrangeManager::Instance()->DeleteTempArrangeByPerson(param.Key);
    });
    if (!isDeleted)
        Fondel::Log().Error(LogTag, "The schedules of the deleted person " + param.Key + " could not be deleted.");

    // A table that cannot be cleared is logged, and does not keep the others from being cleared.
    for (const auto& [table, deleteByPerson] : DeletionsByPerson) {
        if (!deleteByPerson(param.Key)) {
            Fondel::Log().Error(LogTag, "The " + std::string(table) + " of the deleted person " + param.Key +
                                            " could not be deleted.");
            isDeleted = false;
        }
    }
    // The host announces the deletion again until all is gone, also after a restart.
    if (!isDeleted)
        m_pPersonnel->KeepDeletionPending(param.Key);
}

} // namespace Rollcall
