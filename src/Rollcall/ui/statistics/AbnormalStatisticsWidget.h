#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "ui/statistics/QueryPage.h"

namespace Rollcall {

/// Lists late arrivals, early leaving, absences and too little time worked.
class AbnormalStatisticsWidget : public CQueryPage
{
    Q_OBJECT

public:
    explicit AbnormalStatisticsWidget(QWidget* parent = nullptr);

private:
    QString CheckOrder(const QDateTime& begin, const QDateTime& end) const override;
    bool QueryThread(const QueryCriteria& criteria) override;
    std::size_t RecordCount() const override { return m_rows.size(); }
    ListReport Report() const override;

    std::vector<AbnormalStatisticsParam> m_rows;
};

} // namespace Rollcall
