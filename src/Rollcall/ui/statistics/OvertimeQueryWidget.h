/*
 * Declares a query page whose cells are read straight from m_rows, which QueryThread refills while
 * the base page keeps the list empty and RecordCount then makes visible.
 */
#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "ui/statistics/QueryPage.h"

namespace Rollcall {

/// Lists the overtime of each person and day.
class OvertimeQueryWidget : public CQueryPage
{
    Q_OBJECT

public:
    explicit OvertimeQueryWidget(QWidget* parent = nullptr);

private:
    static QString GetOvertimeTypeText(OvertimeType type);

    bool QueryThread(const QueryCriteria& criteria) override;
    std::size_t RecordCount() const override { return m_rows.size(); }
    ListReport Report() const override;

    std::vector<OvertimeStatisticsParam> m_rows;
};

} // namespace Rollcall
