#pragma once

#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "ui/statistics/QueryPage.h"

#include <QThreadPool>

namespace Rollcall {

/// Lists the stored card swipes.
class OriginalRecordWidget : public CQueryPage
{
    Q_OBJECT

public:
    explicit OriginalRecordWidget(QWidget* parent = nullptr);

private:
    static const QString& GetAuthTypeText(int verificationMode);
    void OnRecieveOrignalRecord();

    QString CheckOrder(const QDateTime& begin, const QDateTime& end) const override;
    bool QueryThread(const QueryCriteria& criteria) override;
    std::size_t RecordCount() const override { return m_rows.size(); }
    ListReport Report() const override;

    std::vector<OriginalRecordParam> m_rows;
    QThreadPool m_intake; ///< stores the host's answers, so that the window never waits for the database
};

} // namespace Rollcall
