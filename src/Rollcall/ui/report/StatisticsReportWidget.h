/*
 * Declares a page that keeps no criteria of its own: the Chosen methods read the widgets at each
 * call. The Ui class and Form are only declared here, so code that includes the page does not
 * depend on their definitions.
 */
#pragma once

#include "ui/report/builders/ReportDataBuilder.h"

#include <QWidget>

#include <memory>

namespace Ui {
class StatisticsReportWidget;
}

namespace Rollcall {

/// The "Statistical Form" page: takes a form's criteria, checks them and runs the form.
class StatisticsReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsReportWidget(QWidget* parent = nullptr);
    ~StatisticsReportWidget() override;

private slots:
    void OnGenerateForm();
    void OnFormTypeChanged();

private:
    // Has to return true before a form is generated.
    bool CheckCriteria();
    PersonSet ChosenPersons() const;
    DayRange ChosenDays() const;
    DayRange ChosenMonth() const;

    void GenerateMonthOvertimeStatistics();
    void GenerateMonthOvertimeDetail();
    void GenerateMonthDutySummary();
    void GenerateStaffDutyForm();
    void GenerateDepartmentSummaryForm();
    void GeneratePunchReport();
    void GenerateDailyReport();
    void GenerateFirstInLastOutReport();
    template <ContinuousKind kind>
    void GenerateContinuousReport();
    void GenerateMonthlyPerformanceReport();

    struct Form;
    // Shared by all instances; the number of rows follows from the definition.
    static const Form Forms[];
    const Form& ChosenForm() const;

    std::unique_ptr<Ui::StatisticsReportWidget> m_ui;
};

} // namespace Rollcall
