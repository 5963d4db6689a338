#pragma once

#include <QObject>

class QWidget;
class Ui_AttendanceMainFrame;

namespace Rollcall {

/// Drives the main frame's "Attendance Statistics" tab: its navigation list and the pages behind it.
class CAttendanceStatisticsWidget : public QObject
{
    Q_OBJECT

public:
    explicit CAttendanceStatisticsWidget(Ui_AttendanceMainFrame* form);

    void SetOperRight(bool mayQuery);

private:
    void AddPage(const QString& text, const QString& iconName, QWidget* page);
    void OnSelectionChanged();

    Ui_AttendanceMainFrame* m_pForm;
};

} // namespace Rollcall
