#pragma once

#include "ui/common/QueryCriteria.h"

#include <QDateTime>
#include <QObject>

#include <array>
#include <memory>
#include <optional>

class Ui_AttendanceMainFrame;

namespace Rollcall {

class CRecordList;

/// Drives the "Attendance Process" tab of the main frame's form, whose one set of widgets shows either the fill checks
/// or the leave and business trips.
class CAttendanceProcessWidget : public QObject
{
    Q_OBJECT

public:
    CAttendanceProcessWidget(Ui_AttendanceMainFrame* form, QWidget* frame);
    ~CAttendanceProcessWidget() override;

    void SetOperRight(bool mayManage);

private slots:
    void OnSelectionChanged();
    void OnSearchClicked();
    void OnResetClicked();
    void OnFormClicked();
    void OnExportClicked();
    void OnManualCalcBtnClicked();

private:
    struct SearchConditionParam
    {
        std::string DepartmentID;
        QString Name;
        QDateTime Begin;
        QDateTime End;
    };

    /// A list with its criteria, and what the shared widgets held when it was last shown.
    struct Kind
    {
        std::unique_ptr<CRecordList> List;
        CQueryCriteria Criteria;
        std::optional<SearchConditionParam> Kept;
        int SortColumn = 0;
        Qt::SortOrder SortOrder = Qt::DescendingOrder;
    };

    Kind MakeKind(std::unique_ptr<CRecordList> list) const;
    void InitUI();
    void ConnectButtons();
    void SaveSearchCondition();
    void ShowCriteria(const SearchConditionParam& criteria);
    void SwitchListPage(Kind& kind);
    void UpdateButtonState();

    Ui_AttendanceMainFrame* m_ui;
    QWidget* m_pFrame;
    std::array<Kind, 2> m_kinds; ///< by the rows of the kind list
    Kind* m_pShown = nullptr;
};

} // namespace Rollcall
