#include "ui/frame/AttendanceUIInterface.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "ui/frame/AttendanceMainFrame.h"

namespace Rollcall {

QString CAttendanceUIInterface::GetPluginID() const
{
    return "Rollcall";
}

QString CAttendanceUIInterface::GetTitle() const
{
    return tr("Attendance Management");
}

QString CAttendanceUIInterface::GetDescription() const
{
    return tr("Attendance configuration and management.");
}

QPixmap CAttendanceUIInterface::GetControlPanelIcon() const
{
    return QPixmap(":/Corvane/ControlPanel/Images/ControlPanel/AttendanceManagement.png");
}

QString CAttendanceUIInterface::GetNavigateTitle() const
{
    return GetTitle();
}

QPixmap CAttendanceUIInterface::GetNavigateIcon() const
{
    return QPixmap(":/Corvane/Navigate/Images/Public/Component/Navigate/AttendanceManagement.png");
}

QString CAttendanceUIInterface::GetMenuTitle() const
{
    return GetTitle();
}

QPixmap CAttendanceUIInterface::GetMenuIcon() const
{
    return QPixmap(":/Corvane/Menu/Images/System/Menu/AttendanceManagement.png");
}

QWidget* CAttendanceUIInterface::GetWidget() const
{
    return m_pMainFrame;
}

void CAttendanceUIInterface::CreateWidget()
{
    if (m_pMainFrame)
        return;
    m_pMainFrame = new AttendanceMainFrame;
    m_pMainFrame->setStyleSheet(HalvexGUIToolkit::CFile::ReadAll(":/Corvane/Qss/Qss/Tallyboard/Tallyboard.qss"));
}

bool CAttendanceUIInterface::IsAvailable() const
{
    return true;
}

void CAttendanceUIInterface::PrepareClose()
{
    if (m_pMainFrame)
        m_pMainFrame->CanLeaveSettingsTab();
}

void CAttendanceUIInterface::OnRightsChanged()
{
    if (m_pMainFrame)
        m_pMainFrame->UpdateRights();
}

} // namespace Rollcall
