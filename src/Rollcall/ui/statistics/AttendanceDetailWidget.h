#pragma once

#include "logical/AttendanceStatistics/ResultRecords.h"
#include "ui/statistics/QueryPage.h"

#include <map>

class QCheckBox;

namespace Rollcall {

/// Lists every time period of every person's day, filtered by work status, and fills the checks of selected rows.
class AttendanceDetailWidget : public CQueryPage
{
    Q_OBJECT

public:
    explicit AttendanceDetailWidget(QWidget* parent = nullptr);

private:
    std::vector<ResultColumn> Columns();
    const QString& PeriodName(const std::string& periodID);
    void AddStatusBoxes();
    void AddFillCheckButton();
    /// The token by which the status filter knows a status: "ATFilter" and its code in two digits.
    static QString GetFilterText(WorkStatus status);
    void OnFilterAttendanceType();
    void OnFillcheckClicked();

    void OnResetClicked() override;
    bool QueryThread(const QueryCriteria& criteria) override;
    std::size_t RecordCount() const override { return m_rows.size(); }
    ListReport Report() const override;

    std::vector<AttendanceDetailParam> m_rows;
    std::unordered_map<std::string, QString> m_periodNames; ///< of the listed rows
    std::map<WorkStatus, QCheckBox*> m_statusBoxes;
};

} // namespace Rollcall
