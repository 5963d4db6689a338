#include "ui/schedule/ArrangeDialog.h"

#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/GuiTest.h"
#include "support/Schedules.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace Testing {
namespace {

using namespace Rollcall;
using enum ArrangeDialog::Type;
using testing::ElementsAre;
using testing::IsEmpty;

class ArrangeDialogTest : public CGuiTest
{
protected:
    ArrangeDialogTest()
    {
        StoreShift("Days");
        for (const TimePeriodParam& period :
             {MakePeriod("Night", "22:00", "06:00"), MakePeriod("Early", "06:00", "14:00"),
              MakePeriod("Late", "14:00", "22:00")})
            EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(period));
    }

    ArrangeDialog& Open(ArrangeDialog::Type type, const std::vector<std::string>& ids)
    {
        m_dialog.emplace(type, ids).show();
        return *m_dialog;
    }

    void ChoosePeriod(const QString& text)
    {
        ClickItem(Find(*m_dialog, "treeView_noUse"), text);
        Click(*m_dialog, "pushButton_add");
    }

    Texts ChosenPeriods() { return Rows(Find(*m_dialog, "treeView_inUse")); }
    QString EndDate() { return Find<QDateEdit>(*m_dialog, "timeEdit_end").text(); }

    static PersonArrangeParam StoredFor(const std::string& id) { return CPersonArrangeManager().GetPersonArrange(id); }

    CCompany m_company;
    std::optional<ArrangeDialog> m_dialog;
};

TEST_F(ArrangeDialogTest, SchedulesADepartmentWithEverythingBelowAndItsUnscheduledStaff)
{
    StoreArrangeOfPerson("ann", {.FreeSignIn = true});
    StoreArrangeOfPerson("bob", OnShift("own"));
    StoreArrangeOfPerson("cat", {.AttendanceValid = false});
    const ArrangeDialog& dialog = Open(Department, {"acme"});
    EXPECT_FALSE(Find(dialog, "timeEdit_start").isEnabled());

    Choose(dialog, "comboBox_shift", "Days");
    SetTime(dialog, "timeEdit_end", "2026-12-31");
    Click(dialog, "checkBox_freeOut");
    Click(dialog, "checkBox_holiday");
    Click(dialog, "checkBox_smart");
    for (const char* period : {"Night 22:00-06:00", "Late 14:00-22:00", "Early 06:00-14:00"})
        ChoosePeriod(period);
    ClickItem(Find(dialog, "treeView_inUse"), "Late 14:00-22:00");
    Click(dialog, "pushButton_remove");
    ClickConfirm(dialog);

    EXPECT_THAT(TakeNotices(), ElementsAre("Save successful."));
    EXPECT_FALSE(dialog.isVisible());
    const std::string rest = "|Days|Early,Night|2026-03-10|2026-12-31|2026-03-10|2|1|0|1|1|0|1|1|1";
    EXPECT_THAT(Sql("SELECT * FROM DepartArrange ORDER BY 1"),
                ElementsAre("acme" + rest, "night" + rest, "office" + rest, "plant" + rest));
    EXPECT_THAT(Sql("SELECT StaffID, ArrangeType, FreeSignIn FROM PersonArrange ORDER BY 1"),
                ElementsAre("ann|1|1", "bob|2|0", "cat|0|0", "dan|1|0"));

    EXPECT_FALSE(Find(Open(Department, {"night"}), "checkBox_subSchedule").isVisible());
    EXPECT_THAT(ChosenPeriods(), ElementsAre("Early 06:00-14:00", "Night 22:00-06:00"));
}

TEST_F(ArrangeDialogTest, WithBothBoxesClearedOnlyTheDepartmentItselfIsWritten)
{
    const ArrangeDialog& dialog = Open(Department, {"plant"});
    Click(dialog, "checkBox_default");
    Click(dialog, "checkBox_subSchedule");
    ClickConfirm(dialog);
    EXPECT_THAT(Sql("SELECT DepartID, ArrangeType, StartDate, DefaultArrange, IsSubSame FROM DepartArrange"),
                ElementsAre("plant|0|2026-03-10|0|0"));
    EXPECT_THAT(Sql("SELECT * FROM PersonArrange"), IsEmpty());
}

TEST_F(ArrangeDialogTest, RefusesBadInputAndAFailedSaveAndStaysOpen)
{
    const ArrangeDialog& dialog = Open(Staff, {"ann", "bob"});
    Choose(dialog, "comboBox_shift", "Days");
    SetTime(dialog, "timeEdit_start", "2026-03-09");
    Click(dialog, "checkBox_smart");
    ClickConfirm(dialog);
    EXPECT_THAT(TakeHints(), ElementsAre("timeEdit_start: Arrange start date can not earlier than today."));
    SetTime(dialog, "timeEdit_start", "2026-03-11");
    ClickConfirm(dialog);
    SetTime(dialog, "timeEdit_end", "2026-03-11");
    ClickConfirm(dialog);
    EXPECT_THAT(TakeNotices(),
                ElementsAre("Start date cannot be later than the end date.", "Selected time period can not be empty."));

    // Without attendance nothing is checked; the second person's insert fails.
    Click(dialog, "checkBox_checkAttendance");
    {
        const CDatabaseFault fault(CDatabaseFault::Write, 3);
        ClickConfirm(dialog);
    }
    EXPECT_THAT(TakeNotices(), ElementsAre(testing::Ne("Save successful.")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_THAT(Sql("SELECT * FROM PersonArrange"), IsEmpty());

    ClickConfirm(dialog);
    EXPECT_THAT(Sql("SELECT StaffID, ShiftID, AttendanceValid FROM PersonArrange ORDER BY 1"),
                ElementsAre("ann|Days|0", "bob|Days|0"));
}

TEST_F(ArrangeDialogTest, TheDepartmentEntryShowsItsSettingsAndKeepsThePersonsOwn)
{
    ArrangeParam department = OnShift("Days");
    department.SmartValid = true;
    department.TimePeriods = {"Night"};
    StoreArrangeOfDepartment("office", department);
    ArrangeParam own = OnShift("Days");
    own.EndDate = At("2026-06-30");
    own.TimePeriods = {"Early"};
    StoreArrangeOfPerson("ann", own);

    const ArrangeDialog& dialog = Open(Staff, {"ann", "bob"});
    Choose(dialog, "comboBox_shift", "Department Shift Schedule(Days)");
    EXPECT_EQ(EndDate(), "2026-12-31");
    EXPECT_THAT(ChosenPeriods(), ElementsAre("Night 22:00-06:00"));
    EXPECT_TRUE(Find(dialog, "widget_smartTF").isVisible() && !Find(dialog, "widget_smartTF").isEnabled());

    Choose(dialog, "comboBox_shift", "Days");
    EXPECT_EQ(EndDate(), "2026-06-30");
    EXPECT_THAT(ChosenPeriods(), ElementsAre("Early 06:00-14:00"));
    EXPECT_FALSE(Find(dialog, "widget_smartTF").isVisible());

    Choose(dialog, "comboBox_shift", "Department Shift Schedule(Days)");
    ClickConfirm(dialog);
    own.ShiftID = department.ShiftID = "";
    own.ArrangeType = department.ArrangeType = ArrangeKind::FollowDepartment;
    EXPECT_EQ(StoredFor("ann"), (PersonArrangeParam{own, "ann"}));
    EXPECT_EQ(StoredFor("bob"), (PersonArrangeParam{department, "bob"}));
}

TEST_F(ArrangeDialogTest, AShiftThatNoLongerExistsIsSavedAsNoSchedule)
{
    StoreArrangeOfPerson("ann", OnShift("gone"));
    StoreArrangeOfDepartment("night", OnShift("gone"));
    EXPECT_EQ(Find<QComboBox>(Open(Staff, {"ann"}), "comboBox_shift").currentIndex(), -1);
    ClickConfirm(*m_dialog);
    ClickConfirm(Open(Department, {"night"}));
    EXPECT_THAT(Sql("SELECT ArrangeType, ShiftID FROM PersonArrange WHERE StaffID = 'ann' "
                    "UNION ALL SELECT ArrangeType, ShiftID FROM DepartArrange"),
                ElementsAre("0|", "0|"));
}

TEST_F(ArrangeDialogTest, ATimePeriodsToolTipShowsItsNameAsPlainText)
{
    EXPECT_TRUE(CTimePeriodManager::Instance()->AddTimePeriod(MakePeriod("<b>Dusk</b>", "17:00", "23:00")));
    const QString text = "<b>Dusk</b> 17:00-23:00";
    auto& list = Find<QAbstractItemView>(Open(Staff, {"ann"}), "treeView_noUse");
    const QPoint middle = list.visualRect(FindItem(list, text)).center();
    QHelpEvent hover(QEvent::ToolTip, middle, list.viewport()->mapToGlobal(middle));
    QCoreApplication::sendEvent(list.viewport(), &hover);

    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), text);
}

} // namespace
} // namespace Testing
