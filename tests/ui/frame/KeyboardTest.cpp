#include "controller/ModelMananger.h"
#include "logical/schedule/ShiftManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/FocusOrder.h"
#include "support/Schedules.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/process/AbsenceRequestDlg.h"
#include "ui/process/AddModFillCheckDlg.h"
#include "ui/process/AddStaffDlg.h"
#include "ui/schedule/ArrangeDetailDlg.h"
#include "ui/schedule/ArrangeDialog.h"
#include "ui/schedule/ModifyTemporaryArrangeDlg.h"
#include "ui/schedule/ShiftConfigDlg.h"
#include "ui/schedule/TempAdvancedDlg.h"
#include "ui/schedule/TemporaryArrangeDlg.h"
#include "ui/settings/CheckPointConfigDlg.h"
#include "ui/settings/HolidaySettingDialog.h"
#include "ui/settings/VacateTypeDialog.h"
#include "ui/statistics/AddRapidFillCheckDlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace Testing {
namespace {

using namespace Rollcall;

Texts operator+(Texts first, const Texts& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Ann has a shift and a temporary schedule, so that every dialog shows all its controls.
class Keyboard : public CGuiTest
{
protected:
    Keyboard()
    {
        EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("Early", "06:00", "14:00")));
        EXPECT_TRUE(CShiftManager::Instance()->AddShift({.ID = "Turns", .Name = "Turns", .PeriodCount = 2},
                                                        MakeDays("Turns", {{"Early"}, {}})));
        EXPECT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(
            {.StaffID = "ann", .ArrangeDate = At("2026-03-12"), .TimePeriodArrange = {"Early"}}));
        CModelMananger::Instance();
    }

    /// Tab reaches the controls in this order, and no control is left out.
    static void ExpectTabOrder(QWidget& root, const Texts& order, const std::string& where)
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(ControlsReachedByTab(root, order.front()), order) << where;
        EXPECT_THAT(ControlsTakingTab(root), testing::UnorderedElementsAreArray(order)) << where;
    }

    CCompany m_company;
};

TEST_F(Keyboard, TabRunsThroughEveryDialogAsItIsLaidOut)
{
    std::vector<std::string> chosen;
    TempAdvancedParam options;
    const TempArrangeParam temporary = CTempArrangeManager::Instance()->GetTempArranges("ann").begin()->second;
    const StaffDetailInfo ann{"ann", 1001, "Ann Archer", "Office"};
    const auto everything = [](QDialog& dialog) {
        if (dialog.findChild<QComboBox*>("comboBox_shift"))
            Choose(dialog, "comboBox_shift", "Turns");
        for (const char* box : {"checkBox_in", "checkBox_out", "checkBox_rest", "checkBox_hour", "checkBox_smart"}) {
            if (auto* shown = dialog.findChild<QCheckBox*>(box); shown && shown->isEnabled() && !shown->isChecked())
                Click(*shown);
        }
    };
    const Texts bottom = {"confirmButton", "cancelButton"};
    const Texts periodChooser = {"treeView_noUse", "pushButton_add", "pushButton_remove", "treeView_inUse"};
    const Texts flags = {"checkBox_freeIn", "checkBox_freeOut", "checkBox_holiday", "checkBox_OT", "checkBox_smart"};
    const struct
    {
        const char* name;
        std::function<QDialog*()> make;
        int tab;
        Texts order;
    } dialogs[] = {
        {"check point", [] { return new CheckPointConfigDlg({}, nullptr); }, -1,
         Texts{"lineEdit_name", "comboBox_cardReader", "comboBox_type", "lineEdit_gp", "textEdit_describe"} + bottom},
        {"holiday", [] { return new CHolidaySettingDialog({}, nullptr); }, -1,
         Texts{"m_pEditName", "pStartTime", "pEndTime"} + bottom},
        {"leave type", [] { return new CVacateTypeDialog(CVacateTypeDialog::Level::SubType, {}, nullptr); }, -1,
         Texts{"m_pEditName"} + bottom},
        {"shifts", [] { return new ShiftConfigDlg(nullptr); }, ShiftConfigDlg::ShiftTab,
         Texts{"qt_tabwidget_tabbar", "toolButton_add", "toolButton_remove", "listView", "lineEdit_shiftName",
               "comboBox_cycleTimes", "comboBox_cycleUnit", "toolButton_tp0", "toolButton_CleanAll", "QScrollArea",
               "DayBtn", "DayBtn"} +
             bottom},
        {"time frames", [] { return new ShiftConfigDlg(nullptr); }, ShiftConfigDlg::TimeFrameTab,
         Texts{"qt_tabwidget_tabbar",    "toolButton_add_1",     "toolButton_remove_1", "listView_1",
               "lineEdit_timeFrameName", "timeEdit_onDuty",      "timeEdit_offDuty",    "lineEdit_least",
               "checkBox_mustIn",        "lineEdit_beforeOn",    "lineEdit_afterOn",    "checkBox_mustOut",
               "lineEdit_beforeOff",     "lineEdit_afterOff",    "lineEdit_countLate",  "lineEdit_countEarly",
               "checkBox_rest",          "timeEdit_restBegin_1", "timeEdit_restEnd_1",  "timeEdit_restBegin_2",
               "timeEdit_restEnd_2",     "timeEdit_restBegin_3", "timeEdit_restEnd_3",  "checkBox_hour",
               "lineEdit_timeRate",      "lineEdit_timeUnit"} +
             bottom},
        // The dates are a column of their own, beside the options.
        {"department schedule", [] { return new ArrangeDialog(ArrangeDialog::Type::Department, {"plant"}); }, -1,
         Texts{"checkBox_checkAttendance", "comboBox_shift", "timeEdit_start", "timeEdit_end", "checkBox_default",
               "checkBox_subSchedule"} +
             flags + periodChooser + bottom},
        {"staff schedule", [] { return new ArrangeDialog(ArrangeDialog::Type::Staff, {"ann"}); }, -1,
         Texts{"checkBox_checkAttendance", "comboBox_shift", "timeEdit_start", "timeEdit_end"} + flags + periodChooser +
             bottom},
        {"temporary schedule", [] { return new TemporaryArrangeDlg({"ann"}, nullptr); }, -1,
         Texts{"dateEdit_begin", "dateEdit_end", "toolButton_as", "toolButton_tp0", "toolButton_clean", "QScrollArea",
               "DayBtn"} +
             bottom},
        {"advanced options", [&] { return new TempAdvancedDlg(&options, nullptr); }, -1,
         Texts{"checkBox_freeIn", "checkBox_freeOut", "checkBox_OT", "checkBox_holiday", "checkBox_smart"} +
             periodChooser + bottom},
        {"schedule details", [&] { return new ArrangeDetailDlg(ann, nullptr); }, 0,
         Texts{"checkBox_checkAttendance", "qt_tabwidget_tabbar", "comboBox_shift", "toolButton_rule", "dateEdit_begin",
               "dateEdit_end", "QScrollArea", "DayBtn", "DayBtn"} +
             bottom},
        {"temporary schedules of the details", [&] { return new ArrangeDetailDlg(ann, nullptr); }, 1,
         Texts{"qt_tabwidget_tabbar", "dateEdit_tempBegin", "dateEdit_tempEnd", "toolButton_tempAdd", "QScrollArea",
               "DayBtn", "ModBtn", "DelBtn", "cancelButton"}},
        {"modify temporary schedule", [&] { return new ModifyTemporaryArrangeDlg(temporary, nullptr); }, -1,
         Texts{"toolButton_as", "toolButton_tp0", "QScrollArea", "DayBtn"} + bottom},
        {"leave", [] { return new CAbsenceRequestDlg(nullptr); }, -1,
         Texts{"m_pCmbMainType", "m_pCmbSubType", "pStartTime", "pEndTime", "m_pEditProposer", "m_pEditNotes"} +
             bottom},
        {"fill check", [] { return new AddModFillCheckDlg(nullptr); }, -1,
         Texts{"checkBox_in", "checkBox_out", "dateTimeEdit_begin", "dateTimeEdit_end", "lineEdit", "textEdit"} +
             bottom},
        {"person picker", [&] { return new CAddStaffDlg(&chosen, nullptr); }, -1,
         Texts{"lineEdit_", "treeView_"} + bottom},
        {"rapid fill check", [] { return new AddRapidFillCheckDlg(nullptr); }, -1,
         Texts{"checkBox_in", "checkBox_out"} + bottom},
    };
    for (const auto& [name, make, tab, order] : dialogs) {
        const std::unique_ptr<QDialog> dialog(make());
        dialog->show();
        if (tab >= 0) {
            auto& tabs = Find<QTabWidget>(*dialog);
            QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(tab).center());
        }
        everything(*dialog);
        ExpectTabOrder(*dialog, order, name);
    }
}

TEST_F(Keyboard, TabRunsThroughEveryPageAsItIsLaidOut)
{
    const Texts list = {"CTableView", "pageNumber"};
    const Texts query =
        Texts{"comboBox_depart",          "lineEdit_name",    "dateTimeEdit_begin",     "dateTimeEdit_end",
              "pushButton_searchProcess", "pushButton_reset", "toolButton_formProcess", "toolButton_exportProcess"} +
        list;
    const Texts records = Texts{"m_pComboBoxDepart",  "m_pLineEditName",     "m_pDateTimeEditBegin",
                                "m_pDateTimeEditEnd", "m_pToolButtonSearch", "m_pToolButtonReset",
                                "m_pToolButtonAdd",   "m_pToolButtonForm",   "m_pToolButtonExport"} +
                          list;
    const struct
    {
        const char* tab;
        const char* entry; // in the tab's list of pages
        Texts order;
    } pages[] = {
        {"tab_Count", "Attendance Statistics Summary", query},
        {"tab_Count", "Attendance Detail", query},
        {"tab_Count", "Attendance Anomaly Statistics", query},
        {"tab_Count", "Work Overtime Query", query},
        {"tab_Count", "Original Record", query},
        {"tab_Count",
         "Statistical Form",
         {"comboBox_formType", "lineEdit_person", "dateEdit_month", "pushButton_generateForm"}},
        {"tab_Count", "Manual Calculate Attendance", {"dateEdit_beginDate", "dateEdit_endDate", "pushButton_calc"}},
        {"tab_Shift", nullptr,
         Texts{"m_pLocationViewWidget", "checkBox_subSector", "treeView_Arrange", "toolButton_depart",
               "toolButton_staff", "toolButton_temp", "toolButton_shiftSettings", "toolButton_export", "m_pSearch"} +
             list},
        {"tab_Process", "Fill Check In / Fill Check Out", records},
        {"tab_Process", "Leave / Business Trip", records},
        {"tab_Config",
         "Basic Settings",
         {"lineEdit_companyname", "comboBox_week", "comboBox_month", "checkBox_mon", "checkBox_tues", "checkBox_wed",
          "checkBox_thur", "checkBox_fri", "checkBox_sat", "checkBox_sun", "labelColorSelect", "lineEdit_sign",
          "comboBox_AuthType", "pushButton_save"}},
        {"tab_Config",
         "Attendance Rules Settings",
         {"radioButton_onAbsent", "radioButton_offAbsent", "checkBox_mustIn", "lineEdit_OnBefore", "lineEdit_OnAfter",
          "checkBox_mustOut", "lineEdit_OffBefore", "lineEdit_OffAfter", "lineEdit_countLateMin",
          "lineEdit_countEarlyMin", "lineEdit_countOvertimeMin", "lineEdit_overtimeMaxMin", "checkBox_nonworkdays",
          "pushButton_save"}},
        {"tab_Config", "Attendance Check Point Management", {"checkBox"}},
        {"tab_Config", "Holiday Settings", Texts{"m_pBtnAdd"} + list},
        {"tab_Config",
         "Leave / Business Trip Type Settings",
         {"m_pBtnMainTypeAdd", "m_pBtnMainTypeModify", "m_pBtnMainTypeDelete", "m_pVacateTypeMainTable",
          "m_pBtnSubTypeAdd", "m_pVacateTypeSubTable"}},
    };
    AttendanceMainFrame window;
    window.resize(1360, 840);
    window.show();
    auto& tabs = Find<QTabWidget>(window, "tabWidget");
    for (const auto& [tab, entry, order] : pages) {
        const int index = tabs.indexOf(&Find(tabs, tab));
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
        QWidget* page = tabs.currentWidget();
        if (entry) {
            auto& pages = Find<QStackedWidget>(*page);
            const std::map<QString, QString> entries = {{"tab_Count", "treeView_Count"},
                                                        {"tab_Process", "m_pListWidgetProcess"},
                                                        {"tab_Config", "treeView_Config"}};
            ClickItem(Find(*page, entries.at(tab)), entry);
            QCoreApplication::processEvents();
            page = pages.currentWidget();
        }
        ExpectTabOrder(*page, order, entry ? entry : tab);
    }
}

} // namespace
} // namespace Testing
