#pragma once

#include "ui/frame/AttendanceUIInterface.h"

#include <QObject>

namespace Rollcall {

/// The object through which the host reaches the plug-in's page.
class CAttendanceAppUI : public QObject, public corvane::IAbstractAppUI
{
    Q_OBJECT
    Q_INTERFACES(corvane::IAbstractAppUI)

public:
    corvane::IAbstractWidget* GetWidgetInterface() override { return &m_widgetInterface; }

private:
    CAttendanceUIInterface m_widgetInterface;
};

} // namespace Rollcall
