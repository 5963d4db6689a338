#pragma once

#include <QObject>

#include <string>
#include <unordered_set>
#include <vector>

class QModelIndex;
class Ui_AttendanceMainFrame;

namespace Rollcall {

class CStaffModel;
struct DepartNotifyParam;

/// Drives the main frame's "Shift Schedule Management" tab: the department tree, the staff list of the chosen
/// department, and the buttons that open the schedule dialogs. The rows follow what those store by themselves.
class CAttendanceManageWidget : public QObject
{
    Q_OBJECT

public:
    CAttendanceManageWidget(Ui_AttendanceMainFrame* form, QWidget* mainFrame);
    ~CAttendanceManageWidget() override;

    void SetOperRight(bool mayManage, bool mayQuery);

private:
    void OnStaffTableClicked(const QModelIndex& index, int role);
    void OnDepartArrangeClicked();
    void OnStaffArrangeClicked();
    void OnShiftSettingsClicked();
    void OnTempArrangeClicked();
    void OnExport();

    void OnSelectionChanged();
    void OnDepartmentChanged(const DepartNotifyParam& change);
    void OnPersonelBatchEnd();
    void OnBatchAddOrgStarted();
    void OnBatchAddOrgFinished();

    /// The tool buttons wrap on a narrow screen, and the search box stays at the right.
    void LetToolButtonsWrap();
    void SetUpStaffTable();
    void ConnectControls();
    void FollowHost();
    void ShowOrganisation();
    void ShowChosenDepartment();
    /// Tells the user when there are none.
    std::vector<std::string> RequireSelectedPersons() const;
    QWidget* Window() const;

    Ui_AttendanceMainFrame* const m_pUi;
    QWidget* const m_pMainFrame;
    CStaffModel* const m_pStaffModel;
    std::string m_strDepartID; ///< empty when none is chosen
    std::unordered_set<std::string> m_listedDepartments;
    bool m_addingDepartments = false;
};

} // namespace Rollcall
