#pragma once

#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"
#include "logical/config/VacateTypeManager.h"
#include "ui/statistics/QueryPage.h"

namespace Rollcall {

/// Lists, per person and department, how many time periods were due, attended, missed or spent on leave.
class StatisticalSummaryWidget : public CQueryPage, public CVacateTypeMgrObserver
{
    Q_OBJECT

public:
    explicit StatisticalSummaryWidget(QWidget* parent = nullptr);
    ~StatisticalSummaryWidget() override;

private:
    void OnVacateTypeChanged(VacateTypeChange change) override;
    void OnResetModelHead();
    ResultColumn LeaveColumn(const std::string& leaveType) const;

    bool QueryThread(const QueryCriteria& criteria) override;
    std::size_t RecordCount() const override { return m_rows.size(); }
    bool FoundNothing() const override { return m_foundNothing; }
    ListReport Report() const override;

    std::vector<StatisticsSummaryParam> m_rows; ///< of the persons whom the host knows
    bool m_foundNothing = true;
    std::vector<int> m_mainTypeColumns; ///< the report leaves the sub types out
};

} // namespace Rollcall
