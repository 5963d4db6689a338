/*
 * Drives every dialog and main-window page listed in two tables by keyboard and mouse and compares
 * the outcome with what the tables expect. The fixture's constructor stores the data the controls
 * need, the tests loop over a table, one of two opening helpers brings up the entry, and a
 * checking helper examines it. A dialog is made afresh for its entry, whereas pages are visited
 * one after another in a single window, so the sequence of the page entries matters. Other tests
 * type a leave from field to field and check the layout in a small window.
 */
#include "controller/ModelMananger.h"
#include "logical/config/VacateTypeManager.h"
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
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace Testing {
namespace {

using namespace Rollcall;

// Joins two lists in order and keeps duplicates: Texts{"m_pEditName"} + bottom gives m_pEditName,
// confirmButton, cancelButton. The left side is taken by value, so shared lists such as flags stay
// unchanged when they are used in several sums.
Texts operator+(Texts first, const Texts& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Ann has a shift and a temporary schedule, and there is a kind of leave, so that every dialog and page shows all its
/// controls.
class Keyboard : public CGuiTest
{
protected:
    struct Dialog
    {
        const char* name;
        // Makes a new dialog at each call, and the caller owns it. Lambdas that capture this read
        // members of the fixture or pass on their addresses, so they must not be called once the
        // fixture is gone.
        std::function<QDialog*()> make;
        int tab; ///< to click first, or -1
        // The walk with Tab starts at the first name, so the list must not be empty. A name is
        // repeated as often as there are controls that bear it.
        Texts order;
    };

    struct Page
    {
        const char* tab;
        // Null for a tab without such a list; the whole tab is then the page.
        const char* entry; ///< in the tab's list of pages
        Texts order;
        // Null leaves whatever form is showing.
        const char* form = nullptr; ///< chosen on the page of statistical forms
    };

    // Members are initialised before this body runs, so the company is in place and m_temporary
    // can already be handed on. Failures are reported with EXPECT because the ASSERT macros return
    // from the function, which does not compile in a constructor.
    Keyboard()
    {
        // Comes first because the shift and the temporary schedule below both refer to this period
        // by its name.
        EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("Early", "06:00", "14:00")));
        // The shift has two days, the second without a period. The expected orders that show it
        // therefore hold DayBtn twice, while those for the one day of a temporary schedule hold it
        // once.
        EXPECT_TRUE(CShiftManager::Instance()->AddShift({.ID = "Turns", .Name = "Turns", .PeriodCount = 2},
                                                        MakeDays("Turns", {{"Early"}, {}})));
        EXPECT_TRUE(CTempArrangeManager::Instance()->AddTempArrange(m_temporary));
        EXPECT_TRUE(CVacateTypeManager::Instance()->AddVacateTypes({{"Leave", "Sick Leave;"}}));
        CModelMananger::Instance();
    }

    /// Every dialog, with the order in which Tab should reach its controls.
    std::vector<Dialog> Dialogs()
    {
        const Texts bottom = {"confirmButton", "cancelButton"};
        const Texts periodChooser = {"treeView_noUse", "pushButton_add", "pushButton_remove", "treeView_inUse"};
        // Shared by the department and staff schedules. The advanced options have the same boxes
        // but with overtime before holiday, so they spell out their own list.
        const Texts flags = {"checkBox_freeIn", "checkBox_freeOut", "checkBox_holiday", "checkBox_OT",
                             "checkBox_smart"};
        // A dialog with tabs is listed once for each tab, since the controls of a hidden tab
        // cannot be reached. An entry that adds date or time fields also changes the total
        // expected by EveryDateAndTimeOfADialogIsTypedPartByPart.
        return {
            {"check point", [] { return new CheckPointConfigDlg({}, nullptr); }, -1,
             Texts{"lineEdit_name", "comboBox_cardReader", "comboBox_type", "lineEdit_gp", "textEdit_describe"} +
                 bottom},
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
             Texts{"checkBox_checkAttendance", "comboBox_shift", "timeEdit_start", "timeEdit_end"} + flags +
                 periodChooser + bottom},
            {"temporary schedule", [] { return new TemporaryArrangeDlg({"ann"}, nullptr); }, -1,
             Texts{"dateEdit_begin", "dateEdit_end", "toolButton_as", "toolButton_tp0", "toolButton_clean",
                   "QScrollArea", "DayBtn"} +
                 bottom},
            {"advanced options", [this] { return new TempAdvancedDlg(&m_options, nullptr); }, -1,
             Texts{"checkBox_freeIn", "checkBox_freeOut", "checkBox_OT", "checkBox_holiday", "checkBox_smart"} +
                 periodChooser + bottom},
            {"schedule details", [this] { return new ArrangeDetailDlg(m_ann, nullptr); }, 0,
             Texts{"checkBox_checkAttendance", "qt_tabwidget_tabbar", "comboBox_shift", "toolButton_rule",
                   "dateEdit_begin", "dateEdit_end", "QScrollArea", "DayBtn", "DayBtn"} +
                 bottom},
            {"temporary schedules of the details", [this] { return new ArrangeDetailDlg(m_ann, nullptr); }, 1,
             Texts{"qt_tabwidget_tabbar", "dateEdit_tempBegin", "dateEdit_tempEnd", "toolButton_tempAdd", "QScrollArea",
                   "DayBtn", "ModBtn", "DelBtn", "cancelButton"}},
            {"modify temporary schedule", [this] { return new ModifyTemporaryArrangeDlg(m_temporary, nullptr); }, -1,
             Texts{"toolButton_as", "toolButton_tp0", "QScrollArea", "DayBtn"} + bottom},
            {"leave", [] { return new CAbsenceRequestDlg(nullptr); }, -1,
             Texts{"m_pCmbMainType", "m_pCmbSubType", "pStartTime", "pEndTime", "m_pEditProposer", "m_pEditNotes"} +
                 bottom},
            {"fill check", [] { return new AddModFillCheckDlg(nullptr); }, -1,
             Texts{"checkBox_in", "checkBox_out", "dateTimeEdit_begin", "dateTimeEdit_end", "lineEdit", "textEdit"} +
                 bottom},
            {"person picker", [this] { return new CAddStaffDlg(&m_chosen, nullptr); }, -1,
             Texts{"lineEdit_", "treeView_"} + bottom},
            {"rapid fill check", [] { return new AddRapidFillCheckDlg(nullptr); }, -1,
             Texts{"checkBox_in", "checkBox_out"} + bottom},
        };
    }

    /// Every page, with the order in which Tab should reach its controls.
    static std::vector<Page> Pages()
    {
        const Texts list = {"CTableView", "pageNumber"};
        const Texts query = Texts{"comboBox_depart",          "lineEdit_name",
                                  "dateTimeEdit_begin",       "dateTimeEdit_end",
                                  "pushButton_searchProcess", "pushButton_reset",
                                  "toolButton_formProcess",   "toolButton_exportProcess"} +
                            list;
        const Texts records = Texts{"m_pComboBoxDepart",  "m_pLineEditName",     "m_pDateTimeEditBegin",
                                    "m_pDateTimeEditEnd", "m_pToolButtonSearch", "m_pToolButtonReset",
                                    "m_pToolButtonAdd",   "m_pToolButtonForm",   "m_pToolButtonExport"} +
                              list;
        // Three entries share the page of statistical forms. The first names no form and counts on
        // the monthly one still showing, so it has to stand before the two that choose another.
        // Where a tab has a list of pages, that list is absent from the order, because only the
        // page beside it is examined; tab_Shift is examined whole, so its treeView_Arrange is
        // included.
        return {
            {"tab_Count", "Attendance Statistics Summary", query},
            {"tab_Count", "Attendance Detail", query},
            {"tab_Count", "Attendance Anomaly Statistics", query},
            {"tab_Count", "Work Overtime Query", query},
            {"tab_Count", "Original Record", query},
            {"tab_Count",
             "Statistical Form",
             {"comboBox_formType", "lineEdit_person", "dateEdit_month", "pushButton_generateForm"}},
            {"tab_Count",
             "Statistical Form",
             {"comboBox_formType", "lineEdit_person", "dateEdit_beginDate", "dateEdit_endDate",
              "pushButton_generateForm"},
             "Punch Report"},
            {"tab_Count",
             "Statistical Form",
             {"comboBox_formType", "comboBox_depart", "dateEdit_beginDate", "dateEdit_endDate",
              "pushButton_generateForm"},
             "Department Attendance Summary Form"},
            {"tab_Count", "Manual Calculate Attendance", {"dateEdit_beginDate", "dateEdit_endDate", "pushButton_calc"}},
            {"tab_Shift", nullptr,
             Texts{"m_pLocationViewWidget", "checkBox_subSector", "treeView_Arrange", "toolButton_depart",
                   "toolButton_staff", "toolButton_temp", "toolButton_shiftSettings", "toolButton_export",
                   "m_pSearch"} +
                 list},
            {"tab_Process", "Fill Check In / Fill Check Out", records},
            {"tab_Process", "Leave / Business Trip", records},
            {"tab_Config",
             "Basic Settings",
             {"lineEdit_companyname", "comboBox_week", "comboBox_month", "checkBox_mon", "checkBox_tues",
              "checkBox_wed", "checkBox_thur", "checkBox_fri", "checkBox_sat", "checkBox_sun", "labelColorSelect",
              "lineEdit_sign", "comboBox_AuthType", "pushButton_save"}},
            {"tab_Config",
             "Attendance Rules Settings",
             {"radioButton_onAbsent", "radioButton_offAbsent", "checkBox_mustIn", "lineEdit_OnBefore",
              "lineEdit_OnAfter", "checkBox_mustOut", "lineEdit_OffBefore", "lineEdit_OffAfter",
              "lineEdit_countLateMin", "lineEdit_countEarlyMin", "lineEdit_countOvertimeMin", "lineEdit_overtimeMaxMin",
              "checkBox_nonworkdays", "pushButton_save"}},
            {"tab_Config", "Attendance Check Point Management", {"checkBox"}},
            {"tab_Config", "Holiday Settings", Texts{"m_pBtnAdd"} + list},
            {"tab_Config",
             "Leave / Business Trip Type Settings",
             {"m_pBtnMainTypeAdd", "m_pBtnMainTypeModify", "m_pBtnMainTypeDelete", "m_pVacateTypeMainTable",
              "m_pBtnSubTypeAdd", "m_pVacateTypeSubTable"}},
        };
    }

    // Takes the most specific name that is set. The form tells apart entries that share
    // "Statistical Form", and tab_Shift, whose entry is null, falls back to the tab. The tests for
    // null are needed because a std::string cannot be made from a null pointer.
    static std::string Name(const Page& page) { return page.form ? page.form : page.entry ? page.entry : page.tab; }

    /// Opens the dialog with every control that it may show enabled.
    static std::unique_ptr<QDialog> Open(const Dialog& chosen)
    {
        // The dialog lives just as long as the pointer returned to the caller.
        std::unique_ptr<QDialog> dialog(chosen.make());
        // Shown first so that the layout is done and tabRect below gives the place the tab really
        // has.
        dialog->show();
        if (chosen.tab >= 0) {
            auto& tabs = Find<QTabWidget>(*dialog);
            QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(chosen.tab).center());
        }
        // Looked up by pointer because not every dialog has this box. The shift is chosen before
        // the check boxes are tried, so their enabled state is read with a shift in place.
        if (dialog->findChild<QComboBox*>("comboBox_shift"))
            Choose(*dialog, "comboBox_shift", "Turns");
        // Boxes that are missing, disabled or already ticked are passed over; a click on a ticked
        // one would clear it again. In the time frames, for example, checkBox_rest and
        // checkBox_hour end up ticked, and the expected order goes on from them to the rest times
        // and to the rate and unit.
        for (const char* box : {"checkBox_in", "checkBox_out", "checkBox_rest", "checkBox_hour", "checkBox_smart"}) {
            if (auto* shown = dialog->findChild<QCheckBox*>(box); shown && shown->isEnabled() && !shown->isChecked())
                Click(*shown);
        }
        // Lets posted events, such as layout requests, run before the caller looks at the
        // controls.
        QCoreApplication::processEvents();
        return dialog;
    }

    static QWidget& Open(QWidget& window, const Page& chosen)
    {
        auto& tabs = Find<QTabWidget>(window, "tabWidget");
        // The tab is found by the object name of its page, so titles and positions of tabs can
        // change without touching the table.
        const int index = tabs.indexOf(&Find(tabs, chosen.tab));
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
        QWidget* page = tabs.currentWidget();
        if (chosen.entry) {
            // A tab whose entries in Pages() name a page needs its list here, because at() throws
            // for a key that is missing.
            const std::map<QString, QString> entries = {{"tab_Count", "treeView_Count"},
                                                        {"tab_Process", "m_pListWidgetProcess"},
                                                        {"tab_Config", "treeView_Config"}};
            ClickItem(Find(*page, entries.at(chosen.tab)), chosen.entry);
            // Runs pending events before the stack is asked for its current page, in case the
            // change of page was posted rather than made at once.
            QCoreApplication::processEvents();
            // Narrows the result to the page inside the stack, which keeps the list just clicked
            // out of the checks.
            page = Find<QStackedWidget>(*page).currentWidget();
        }
        if (chosen.form)
            Choose(*page, "comboBox_formType", chosen.form);
        QCoreApplication::processEvents();
        return *page;
    }

    /// Tab reaches the controls in this order, and no control is left out.
    static void ExpectTabOrder(QWidget& root, const Texts& order, const std::string& where)
    {
        // The walk proves the sequence. The second check compares the same names, in any order,
        // with all controls that take Tab, so one that the walk never meets is reported there.
        // Duplicates count in both: two DayBtn in the order need two such controls.
        EXPECT_EQ(ControlsReachedByTab(root, order.front()), order) << where;
        EXPECT_THAT(ControlsTakingTab(root), testing::UnorderedElementsAreArray(order)) << where;
    }

    /// Each date, time or date-time field that is shown takes digits typed into the part clicked, and the first parts
    /// typed after Tab or Shift+Tab brought the focus in; Tab then leaves it, and the parts not typed keep their
    /// values. Gives the number of fields tried.
    static int ExpectEveryDateAndTimeTakesTyping(QWidget& root, const std::string& where)
    {
        int fields = 0;
        // The search also returns fields on hidden tabs and pages, so only those shown and enabled
        // are tried. The callers compare the count with a fixed total; without that, a test that
        // found no field at all would pass.
        for (QDateTimeEdit* field : root.findChildren<QDateTimeEdit*>()) {
            if (field->isVisible() && field->isEnabled()) {
                SCOPED_TRACE(where + ": " + field->objectName().toStdString());
                ExpectPartTyped(*field);
                ExpectTypedAndLeft(*field);
                ++fields;
            }
        }
        return fields;
    }

    // Goes by the display format, so a date-time field counts as a date, and only fields that
    // begin with something other than the year are treated as times.
    static bool IsDate(const QDateTimeEdit& field) { return field.displayFormat().startsWith("yyyy"); }

    static QString Shown(const QDateTimeEdit& field, const QDateTime& value)
    {
        return value.toString(field.displayFormat());
    }

    /// The month of a date, the minutes of a time.
    static void ExpectPartTyped(QDateTimeEdit& field)
    {
        const QDateTime before(QDate(2026, 4, 10), QTime(8, 30));
        field.setDateTime(before);
        auto& line = Find<QLineEdit>(field);
        // The search is case-sensitive, which keeps months and minutes apart. In yyyy-MM-dd the
        // month starts at 5; in HH:mm the minutes start at 3.
        const int secondPart = field.displayFormat().indexOf(IsDate(field) ? "MM" : "mm");
        int x = 0;
        // Moves right pixel by pixel until the nearest cursor position lies behind the first digit
        // of the part, which is 6 for the month in yyyy-MM-dd. A click at 5 would fall on the
        // border with the separator. The width ends the loop if no such position exists.
        while (x < line.width() && line.cursorPositionAt(QPoint(x, line.height() / 2)) <= secondPart)
            ++x;
        QTest::mouseClick(&line, Qt::LeftButton, {}, QPoint(x, line.height() / 2));
        QTest::keyClicks(&field, IsDate(field) ? "05" : "45");
        // Typing 05 over the month turns 2026-04-10 into 2026-05-10, and 45 over the minutes turns
        // 08:30 into 08:45. The other parts must stay as they were.
        const QDateTime typed = IsDate(field) ? before.addMonths(1) : before.addSecs(15 * 60);
        EXPECT_EQ(field.text(), Shown(field, typed));
    }

    /// The whole date of a date or date-time field, the whole time of a time field.
    static void ExpectTypedAndLeft(QDateTimeEdit& field)
    {
        const QDateTime before(QDate(2026, 4, 10), QTime(8, 30));
        field.setDateTime(before);
        const QDateTime typed = IsDate(field) ? QDateTime(QDate(2026, 4, 22), before.time()) : before.addSecs(45 * 60);
        // Only the date is typed into a date-time field: the first ten characters, 2026-04-22,
        // become 20260422. For a time, 08:30 plus 45 minutes is 09:15, typed as 0915. Without
        // separators, the field itself has to move on from one part to the next.
        const QString digits = Shown(field, typed).left(IsDate(field) ? 10 : 5).remove('-').remove(':');

        QWidget* previous = field.previousInFocusChain();
        // Looks backwards for the widget from which a single Tab leads into the field. The focus
        // chain also holds widgets where Tab does not stop: hidden or disabled ones, those without
        // tab focus, those that pass focus to another, and the field's own inner parts.
        while (!(previous->focusPolicy() & Qt::TabFocus) || !previous->isVisible() || !previous->isEnabled() ||
               previous->focusProxy() || field.isAncestorOf(previous))
            previous = previous->previousInFocusChain();
        previous->setFocus();
        QTest::keyClick(previous, Qt::Key_Tab);
        // A widget has focus only in an active window, but the window remembers its focus widget
        // even when inactive, so either is accepted. A failure leaves just this helper, and the
        // remaining fields are still tried.
        ASSERT_TRUE(field.hasFocus() || field.window()->focusWidget() == &field);
        QTest::keyClicks(&field, digits);
        QTest::keyClick(&field, Qt::Key_Tab);
        QWidget* next = field.window()->focusWidget();
        // Focus on a child of the field, such as its line edit, counts as still being in the
        // field.
        EXPECT_TRUE(next && next != &field && !field.isAncestorOf(next)) << "Tab stayed in the field";
        EXPECT_EQ(field.text(), Shown(field, typed));
        // The text alone could be right while the stored value lags behind, so the value is
        // checked too. It goes through the display format, so parts that are not displayed do not
        // matter.
        EXPECT_EQ(field.dateTime().toString(field.displayFormat()), Shown(field, typed));

        // Back with Shift+Tab, a whole value typed again fills the field from its first part.
        const QDateTime retyped =
            IsDate(field) ? QDateTime(QDate(2026, 11, 7), before.time()) : QDateTime(before.date(), QTime(10, 5));
        const QString again = IsDate(field) ? "20261107" : "1005";
        QTest::keyClick(next, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(field.hasFocus() || field.window()->focusWidget() == &field);
        QTest::keyClicks(&field, again);
        // Leaves backwards this time, so focus must land on the widget found by the loop above.
        QTest::keyClick(&field, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(previous->hasFocus()) << "Shift+Tab stayed in the field";
        EXPECT_EQ(field.text(), Shown(field, retyped));
    }

    // Declared first, so it exists before the other members and is destroyed after them.
    CCompany m_company;
    std::vector<std::string> m_chosen;
    // Passed by address to its dialog, as m_chosen is to the person picker, so both must outlive
    // the dialogs.
    TempAdvancedParam m_options;
    // The same value is stored by the constructor and given to the dialog that modifies it, so
    // that dialog works on a schedule that exists.
    const TempArrangeParam m_temporary{
        .StaffID = "ann", .ArrangeDate = At("2026-03-12"), .TimePeriodArrange = {"Early"}};
    const StaffDetailInfo m_ann{"ann", 1001, "Ann Archer", "Office"};
};

TEST_F(Keyboard, TabRunsThroughEveryDialogAsItIsLaidOut)
{
    // The pointer returned by Open lives until the end of the full statement, so the dialog exists
    // throughout the check and is gone before the next one is made. A reference kept for longer
    // would dangle.
    for (const Dialog& dialog : Dialogs())
        ExpectTabOrder(*Open(dialog), dialog.order, dialog.name);
}

TEST_F(Keyboard, TabRunsThroughEveryPageAsItIsLaidOut)
{
    AttendanceMainFrame window;
    window.resize(1360, 840);
    window.show();
    for (const Page& page : Pages())
        ExpectTabOrder(Open(window, page), page.order, Name(page));
}

TEST_F(Keyboard, EveryDateAndTimeOfADialogIsTypedPartByPart)
{
    // Each opening counts only the fields it shows, so the two tabs of the schedule details add
    // two each, and the expected total is 24.
    int fields = 0;
    for (const Dialog& dialog : Dialogs())
        fields += ExpectEveryDateAndTimeTakesTyping(*Open(dialog), dialog.name);
    // Two in each of the holiday, the leave, the fill check, the two schedules, the temporary schedule and both tabs of
    // the schedule details; and the time frame's on and off duty and its three rests.
    EXPECT_EQ(fields, 8 * 2 + 8);
}

TEST_F(Keyboard, ALeaveIsTypedFromItsStartToItsEndWithTab)
{
    CAbsenceRequestDlg dialog(nullptr);
    dialog.show();
    // The keys below go to the application's focus widget, which is null while none of its windows
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Find(dialog, "m_pCmbSubType").setFocus();
    // The empty first round only presses Tab, to get from the kind of leave to the start. The next
    // two fill the start and the end, and the last Tab reaches the proposer. The times are never
    // typed, so they must keep 00:00:00 and 23:59:59.
    for (const char* typed : {"", "20261222", "20261223"}) {
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(Find<QDateTimeEdit>(dialog, "pStartTime").text(), "2026-12-22 00:00:00");
    EXPECT_EQ(Find<QDateTimeEdit>(dialog, "pEndTime").text(), "2026-12-23 23:59:59");
    EXPECT_EQ(dialog.focusWidget()->objectName(), "m_pEditProposer");
}

TEST_F(Keyboard, EveryDateAndTimeOfAPageIsTypedPartByPart)
{
    AttendanceMainFrame window;
    window.resize(1360, 840);
    window.show();
    // The three entries for statistical forms add one, two and two fields, and the expected total
    // is 21.
    int fields = 0;
    for (const Page& page : Pages())
        fields += ExpectEveryDateAndTimeTakesTyping(Open(window, page), Name(page));
    // The "Time:" span of the five result lists and both record lists, the month of a monthly form and the days of
    // the two other kinds of form, and the span of the manual calculation.
    EXPECT_EQ(fields, 7 * 2 + 1 + 2 * 2 + 2);
}

TEST_F(Keyboard, EveryPageFitsASmallScreen)
{
    // A screen of 1024 by 768, less a window frame and a task bar.
    const QSize room(1008, 690);
    AttendanceMainFrame window;
    window.resize(room);
    window.show();
    for (const Page& page : Pages()) {
        QWidget& shown = Open(window, page);
        // A page with a larger minimum size would make the window grow, and the controls could
        // then fit after all. This shows that they are measured against the small size.
        EXPECT_EQ(window.size(), room) << Name(page);
        for (const QString& name : ControlsTakingTab(shown)) {
            // The lists scroll.
            if (name == "CTableView")
                continue;
            const QWidget& control = Find(shown, name);
            // Both rectangles are in window coordinates, and contains wants the whole control
            // inside, so one cut off at an edge fails.
            const QRect place(control.mapTo(&window, QPoint()), control.size());
            EXPECT_TRUE(window.rect().contains(place)) << Name(page) << ": " << name.toStdString();
        }
    }
}

TEST_F(Keyboard, TheNameOfTheWeekendDaysStaysLevelWithTheirFirstRowOnASmallScreen)
{
    AttendanceMainFrame window;
    window.resize(1008, 690);
    window.show();
    // The order is left empty because the page is only opened here and its Tab order is not
    // checked.
    QWidget& page = Open(window, {"tab_Config", "Basic Settings", {}});
    const auto middle = [&page](const char* name) {
        const QWidget& shown = Find(page, name);
        return shown.mapTo(&page, shown.rect().center()).y();
    };
    // Confirms that the days wrap. In a single row, a label centred on the whole group would be
    // level with Monday anyway, and the next check would prove nothing.
    ASSERT_GT(middle("checkBox_sun"), middle("checkBox_mon")) << "the days take one row";
    // One pixel is allowed because the centres are rounded to whole pixels.
    EXPECT_NEAR(middle("label_weekend"), middle("checkBox_mon"), 1);
}

} // namespace
} // namespace Testing
