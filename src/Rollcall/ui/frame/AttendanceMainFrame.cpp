#include "ui/frame/AttendanceMainFrame.h"

#include "Pellucor/PublicClientController.h"
#include "ui/process/AttendanceProcessWidget.h"
#include "ui/schedule/AttendanceManageWidget.h"
#include "ui/settings/AttendanceSettingsWidget.h"
#include "ui/statistics/AttendanceStatisticsWidget.h"
#include "ui_AttendanceMainFrame.h"

namespace Rollcall {

AttendanceMainFrame::AttendanceMainFrame(QWidget* parent)
    : QFrame(parent), m_ui(std::make_unique<Ui_AttendanceMainFrame>())
{
    m_ui->setupUi(this);
    NameTabs();
    m_pStatistics = std::make_unique<CAttendanceStatisticsWidget>(m_ui.get());
    m_pManage = std::make_unique<CAttendanceManageWidget>(m_ui.get(), this);
    m_pProcess = std::make_unique<CAttendanceProcessWidget>(m_ui.get(), this);
    m_pSettings = std::make_unique<CAttendanceSettingsWidget>(m_ui.get(), this);

    UpdateRights();
    connect(m_ui->tabWidget, &CTabWidgetSignal::SignalOtherTabClicked, this, &AttendanceMainFrame::OnTableChange);
}

AttendanceMainFrame::~AttendanceMainFrame() = default;

void AttendanceMainFrame::CanLeaveSettingsTab()
{
    bool leave = false;
    ConfirmLeavingSettings(&leave);
}

void AttendanceMainFrame::UpdateRights()
{
    const auto holds = [this](int right) {
        return CPublicClientController::Instance()->CheckAcsOperRight(UserPermission::AccessControl, right, this,
                                                                      Pellucor::ShowNoPrivilegeWay::Silent);
    };
    const bool mayManage = holds(Pellucor::AttendanceManageRight);
    const bool mayQuery = holds(Pellucor::AttendanceStatisticsRight);

    m_pManage->SetOperRight(mayManage, mayQuery);
    m_pProcess->SetOperRight(mayManage);
    m_pSettings->SetOperRight(mayManage, mayQuery);
    m_pStatistics->SetOperRight(mayQuery);
}

void AttendanceMainFrame::OnTableChange(int index)
{
    bool leave = true;
    ConfirmLeavingSettings(&leave);
    if (leave)
        m_ui->tabWidget->setCurrentIndex(index);
}

void AttendanceMainFrame::ConfirmLeavingSettings(bool* leave)
{
    if (m_ui->tabWidget->currentWidget() == m_ui->tab_Config)
        m_pSettings->ConfirmLeave(leave);
}

void AttendanceMainFrame::NameTabs()
{
    const QStringList names = {tr("Attendance Statistics"), tr("Shift Schedule Management"), tr("Attendance Process"),
                               tr("Advanced Settings")};
    for (int tab = 0; tab < names.size(); ++tab) {
        m_ui->tabWidget->setTabText(tab, names[tab]);
        m_ui->tabWidget->setTabToolTip(tab, names[tab]);
    }
}

} // namespace Rollcall
