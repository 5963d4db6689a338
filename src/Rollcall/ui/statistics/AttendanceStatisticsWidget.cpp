/*
 * Fills the main frame's navigation list and its page stack in step, and shows the page whose list
 * row is selected. The constructor adds the pages, then listens to the list and selects its first
 * row. A list row and its page are matched by position alone, so both have to grow together,
 * through AddPage.
 */
#include "ui/statistics/AttendanceStatisticsWidget.h"

#include "ui/report/StatisticsReportWidget.h"
#include "ui/statistics/AbnormalStatisticsWidget.h"
#include "ui/statistics/AttendanceDetailWidget.h"
#include "ui/statistics/ManualCalcWidget.h"
#include "ui/statistics/OriginalRecordWidget.h"
#include "ui/statistics/OvertimeQueryWidget.h"
#include "ui/statistics/StatisticalSummaryWidget.h"
#include "ui_AttendanceMainFrame.h"

namespace Rollcall {

CAttendanceStatisticsWidget::CAttendanceStatisticsWidget(Ui_AttendanceMainFrame* form) : m_pForm(form)
{
    AddPage(tr("Attendance Statistics Summary"), "attendance_static_all.png", new StatisticalSummaryWidget);
    AddPage(tr("Attendance Detail"), "attendance_detail.png", new AttendanceDetailWidget);
    AddPage(tr("Attendance Anomaly Statistics"), "abnormal_statistical.png", new AbnormalStatisticsWidget);
    AddPage(tr("Work Overtime Query"), "overtime.png", new OvertimeQueryWidget);
    AddPage(tr("Original Record"), "original_record.png", new OriginalRecordWidget);
    AddPage(tr("Statistical Form"), "graph.png", new StatisticsReportWidget);
    AddPage(tr("Manual Calculate Attendance"), "manual_calc.png", new ManualCalcWidget);

    // Connected only once the pages are in place, so that the selection of row 0 below already
    // reaches the handler and finds its page in the stack.
    connect(form->treeView_Count, &CNavigationList::SignalCurrentChanged, this,
            &CAttendanceStatisticsWidget::OnSelectionChanged);
    form->treeView_Count->SetCurrentRow(0);
}

void CAttendanceStatisticsWidget::SetOperRight(bool mayQuery)
{
    m_pForm->treeView_Count->setEnabled(mayQuery);
    m_pForm->stackedWidget_statistics->setEnabled(mayQuery);
}

// The row of the new entry has to equal the index of the new page, because OnSelectionChanged
// passes the one as the other.
void CAttendanceStatisticsWidget::AddPage(const QString& text, const QString& iconName, QWidget* page)
{
    m_pForm->treeView_Count->AddEntry(text, iconName);
    m_pForm->stackedWidget_statistics->addWidget(page);
}

void CAttendanceStatisticsWidget::OnSelectionChanged()
{
    m_pForm->stackedWidget_statistics->setCurrentIndex(m_pForm->treeView_Count->CurrentRow());
}

} // namespace Rollcall
