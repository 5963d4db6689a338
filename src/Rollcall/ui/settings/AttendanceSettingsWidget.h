#pragma once

#include <QObject>

class Ui_AttendanceMainFrame;

namespace Rollcall {

/// Drives the tab "Advanced Settings": shows the page of the chosen entry, and lets no page with unsaved changes be
/// left without asking.
class CAttendanceSettingsWidget : public QObject
{
    Q_OBJECT

public:
    CAttendanceSettingsWidget(Ui_AttendanceMainFrame* form, QWidget* frame);

    /// Asks about unsaved changes before the tab is left. When the user wants them saved and they cannot be, a flag
    /// that is set is cleared: the tab has to stay. A caller that cannot stay passes it cleared, and the changes are
    /// dropped.
    void ConfirmLeave(bool* leave);
    void SetOperRight(bool mayManage, bool mayQuery);

private slots:
    void OnSelectionChanged();

private:
    void AddPage(const QString& text, const QString& iconName, QWidget* page);

    Ui_AttendanceMainFrame* const m_pMainFrameUi;
    QWidget* const m_pMainFrame;
};

} // namespace Rollcall
