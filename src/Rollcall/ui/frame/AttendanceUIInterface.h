#pragma once

#include "corvane/AppUI.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace Rollcall {

class AttendanceMainFrame;

/// Gives the host the page's titles and icons and creates the main frame, which the host then owns.
class CAttendanceUIInterface : public corvane::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CAttendanceUIInterface)

public:
    QString GetPluginID() const override;
    QString GetTitle() const override;
    QString GetDescription() const override;
    QPixmap GetControlPanelIcon() const override;
    QString GetNavigateTitle() const override;
    QPixmap GetNavigateIcon() const override;
    QString GetMenuTitle() const override;
    QPixmap GetMenuIcon() const override;

    QWidget* GetWidget() const override;
    void CreateWidget() override;
    bool IsAvailable() const override;
    void PrepareClose() override;
    void OnRightsChanged() override;

private:
    QPointer<AttendanceMainFrame> m_pMainFrame;
};

} // namespace Rollcall
