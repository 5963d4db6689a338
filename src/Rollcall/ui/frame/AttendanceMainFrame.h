#pragma once

#include <QFrame>

#include <memory>

class Ui_AttendanceMainFrame;

namespace Rollcall {

class CAttendanceManageWidget;
class CAttendanceSettingsWidget;
class CAttendanceProcessWidget;
class CAttendanceStatisticsWidget;

/// The plug-in's page: one form with four tabs, each driven by a controller of its own.
class AttendanceMainFrame : public QFrame
{
    Q_OBJECT

public:
    explicit AttendanceMainFrame(QWidget* parent = nullptr);
    ~AttendanceMainFrame() override;

    /// Lets the settings tab, if it is shown, ask about unsaved changes before the page closes.
    void CanLeaveSettingsTab();
    /// Asks the host for the user's rights and enables the tabs accordingly.
    void UpdateRights();

private slots:
    void OnTableChange(int index);

private:
    void NameTabs();
    void ConfirmLeavingSettings(bool* leave);

    // The controllers work on the form, so they follow it here and are destroyed before it.
    std::unique_ptr<Ui_AttendanceMainFrame> m_ui;
    std::unique_ptr<CAttendanceStatisticsWidget> m_pStatistics;
    std::unique_ptr<CAttendanceManageWidget> m_pManage;
    std::unique_ptr<CAttendanceProcessWidget> m_pProcess;
    std::unique_ptr<CAttendanceSettingsWidget> m_pSettings;
};

} // namespace Rollcall
