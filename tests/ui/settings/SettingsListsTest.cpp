/*
 * Drives the settings pages for check points, holidays and leave types through their add, modify
 * and delete buttons, and compares the table rows with the stored ones. Dialog steps are
 * registered with OnNextDialog before the click that opens the dialog; inside it, ExpectRefused
 * meets the checks one by one and ConfirmAfterAFailure shows that a failed save loses no input.
 * One holiday test also watches which past days are calculated again, with 2026-03-10 as the first
 * day that is not.
 */
#include "controller/AttendanceTimedTaskManager.h"
#include "logical/Store.h"
#include "logical/config/CheckPointManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/database/DateHelpers.h"
#include "support/Company.h"
#include "support/GuiTest.h"
#include "ui/settings/CheckPointWidget.h"
#include "ui/settings/HolidaySettingWidget.h"
#include "ui/settings/VacateTypeWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString NotSaved = "Save failed, the database could not be written.";

class SettingsLists : public CGuiTest
{
protected:
    // A refusal gives one hint and keeps the dialog open, so that a test can correct one field
    // after another and meet the next check.
    void ExpectRefused(QDialog& dialog, const QString& hint)
    {
        ClickConfirm(dialog);
        EXPECT_THAT(TakeHints(), ElementsAre(hint));
        EXPECT_TRUE(dialog.isVisible());
    }

    /// The first attempt meets a failing disk; the second stores what is still in the dialog.
    void ConfirmAfterAFailure(QDialog& dialog)
    {
        {
            const CDatabaseFault fault(CDatabaseFault::Commit);
            ClickConfirm(dialog);
        }
        EXPECT_THAT(TakeNotices(), ElementsAre(NotSaved));
        ClickConfirm(dialog);
    }

    CCompany m_company;
};

TEST_F(SettingsLists, CheckPointsAreAddedModifiedAndDeleted)
{
    // The table later lists the reader of this point as offline or deleted; the point itself can
    // still be removed.
    ASSERT_TRUE(CCheckPointManager::Instance()->AddCheckPoint({"gone", "Attic"}));
    ASSERT_TRUE(CCheckPointManager::Instance()->AddCheckPoint({"exit", "Way out", "", "", CheckPointType::CheckOut}));
    CheckPointWidget page;
    page.show();
    QWidget& table = Find(page, "tableView_checkPoint");
    EXPECT_FALSE(table.isEnabled() || Find(page, "toolButton_add").isEnabled());
    {
        const CDatabaseFault fault(CDatabaseFault::Write);
        // The box is stored as soon as it is clicked. When that fails the tick has to return, or
        // the page would show a state that is not stored.
        Click(page, "checkBox");
        EXPECT_TRUE(Find<QCheckBox>(page, "checkBox").isChecked());
    }
    Click(page, "checkBox");
    EXPECT_THAT(TakeNotices(),
                ElementsAre(NotSaved,
                            "Cancel set all Card Readers on/off work check point, only Card Readers in table valid."));

    OnNextDialog([&](QDialog& dialog) {
        ExpectRefused(dialog, "comboBox_cardReader: Please select Card Reader.");
        // The checks run in this order: reader chosen, name filled, reader free, name free. Exit
        // and Attic are both taken, and the reader is reported first; with Gate free, the name
        // comes up. Choosing Yard counts as no choice.
        Choose(dialog, "comboBox_cardReader", "Exit");
        ExpectRefused(dialog, "lineEdit_name: The attendance checking point name can not be empty.");
        Type(dialog, "lineEdit_name", "Attic");
        ExpectRefused(dialog, "comboBox_cardReader: Card Reader is existed.");
        Choose(dialog, "comboBox_cardReader", "Yard");
        ExpectRefused(dialog, "comboBox_cardReader: Please select Card Reader.");
        Choose(dialog, "comboBox_cardReader", "Gate");
        ExpectRefused(dialog, "lineEdit_name: The attendance check point name is existed.");
        Type(dialog, "lineEdit_name", "Main");
        Type(dialog, "lineEdit_gp", "North");
        Type(dialog, "textEdit_describe", "By the road");
        ConfirmAfterAFailure(dialog);
    });
    Click(page, "toolButton_add");
    // The rows are ordered by name, so Way out is row 2 after Attic and Main.
    ClickCell(table, 2);
    OnNextDialog([](QDialog& dialog) {
        Choose(dialog, "comboBox_cardReader", "Dock");
        ClickConfirm(dialog);
    });
    Click(page, "toolButton_mod");
    EXPECT_THAT(Rows(table), ElementsAre("Attic|On/Off Work Checking Point||Card Reader offline or deleted|",
                                         "Main|On/Off Work Checking Point|North|Gate|By the road",
                                         "Way out|Off-Work Checking Point||Dock|"));

    SelectRows(table, {2, 0});
    EXPECT_FALSE(Find(page, "toolButton_mod").isEnabled());
    ExpectQuestion("Delete the attendance checking point?", true);
    Click(page, "toolButton_del");
    EXPECT_THAT(Column(table, 0), ElementsAre("Main"));
    EXPECT_THAT(Sql("SELECT * FROM CheckPoint"), ElementsAre("gate|Main|3|North|By the road"));
    EXPECT_FALSE(Find(page, "toolButton_del").isEnabled());
}

void FillHoliday(QDialog& dialog, const QString& name, const QString& start, const QString& end)
{
    Type(dialog, "m_pEditName", name);
    SetTime(dialog, "pStartTime", start);
    SetTime(dialog, "pEndTime", end);
}

TEST_F(SettingsLists, CheckPointsScrollSidewaysToTheirWholeLastColumn)
{
    ASSERT_TRUE(CCheckPointManager::Instance()->AddCheckPoint({"gate", "Main Entrance Way In", "Main Entrance"}));
    CheckPointWidget page;
    page.show();
    auto& list = Find<QTreeView>(page);
    const int last = list.header()->count() - 1;
    // The room that the page has in a window of 1024 by 768, and more than enough.
    for (const int width : {720, 1400}) {
        page.resize(width, 500);
        QCoreApplication::processEvents();
        // The last column takes up spare room but may not shrink below its header, and what does
        // not fit must be reachable by scrolling.
        EXPECT_GE(list.columnWidth(last), list.header()->sectionSizeHint(last)) << width;
        EXPECT_EQ(list.horizontalScrollBar()->maximum(),
                  std::max(0, list.header()->length() - list.viewport()->width()))
            << width;
        EXPECT_GE(list.header()->length(), list.viewport()->width()) << width;
    }
    // The loop ended at the width of 1400, where all columns fit.
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
}

TEST_F(SettingsLists, AHolidayNeedsANameAndFreeRecentDates)
{
    ASSERT_TRUE(CHolidayConfigManager::Instance()->AddHolidayConfig({"Spring", At("2026-03-28"), At("2026-03-30")}));
    HolidaySettingWidget page;
    page.show();
    // Spring covers 28 to 30 March, and the three overlaps touch its last day, its first day and
    // the whole of it. The oldest start allowed is 2025-12-10, three months back, so the 9th is
    // one day too early.
    const QString cases[][4] = {
        {"  ", "2026-05-01", "2026-05-01", "m_pEditName: Holiday name cannot be empty."},
        {"May", "2026-05-02", "2026-05-01", "pStartTime: Start date cannot be later than the end date."},
        {"May", "2025-12-09", "2025-12-10", "pStartTime: Can not add holiday before recent 3 months."},
        {"May", "2026-03-30", "2026-04-02", "pStartTime: The dates are repeated or overlapped."},
        {"May", "2026-03-20", "2026-03-28", "pStartTime: The dates are repeated or overlapped."},
        {"May", "2026-03-20", "2026-04-02", "pStartTime: The dates are repeated or overlapped."},
    };
    OnNextDialog([&](QDialog& dialog) {
        for (const auto& [name, start, end, hint] : cases) {
            FillHoliday(dialog, name, start, end);
            ExpectRefused(dialog, hint);
        }
        // 31 March follows Spring directly and is free. The blanks around the name are removed.
        FillHoliday(dialog, " Bridge ", "2026-03-31", "2026-03-31");
        ConfirmAfterAFailure(dialog);
    });
    Click(page, "m_pBtnAdd");
    EXPECT_THAT(Rows(page), ElementsAre("Bridge|2026-03-31|2026-03-31|1", "Spring|2026-03-28|2026-03-30|3"));
}

TEST_F(SettingsLists, AHolidayRecalculatesThePastDaysThatItChanges)
{
    // Ann has no schedule, so a day that is calculated loses the row put there.
    m_company.FillStaffList();
    const std::vector<TimeT> watched = DaysOfRange(At("2025-12-01"), At("2026-03-12"));
    // Finds the calculated days by what is missing. Each watched day gets a row for ann and one
    // for watch; calculating removes ann's, so a day left with one row was calculated. The row for
    // watch keeps such a day in the result at all. The query cuts out month and day, 2026-03-08
    // giving 03-08, and the table is emptied for the next action.
    const auto daysCalculatedBy = [&](const std::function<void()>& action) {
        std::string rows;
        for (const TimeT day : watched)
            rows += ", ('ann', '" + Fondel::TimeUtil::TimeT2StrDatetime(day) + "'), ('watch', '" +
                    Fondel::TimeUtil::TimeT2StrDatetime(day) + "')";
        Sql("INSERT INTO OvertimeStatistics (PersonGUID, OvertimeDate) VALUES" + rows.substr(1));
        action();
        const auto days =
            Sql("SELECT substr(OvertimeDate, 6, 5) FROM OvertimeStatistics GROUP BY 1 HAVING count(*) = 1");
        Sql("DELETE FROM OvertimeStatistics");
        return days;
    };
    ASSERT_TRUE(CHolidayConfigManager::Instance()->AddHolidayConfig({"Old", At("2025-12-08"), At("2025-12-10")}));
    HolidaySettingWidget page;
    page.show();
    const auto edit = [&](const QString& button, const QString& start, const QString& end) {
        return daysCalculatedBy([&] {
            OnNextDialog([&](QDialog& dialog) {
                FillHoliday(dialog, "New", start, end);
                ConfirmAfterAFailure(dialog);
            });
            Click(page, button);
        });
    };

    // Of the 8th to the 11th the first two are past. Moving the holiday to the 7th and 8th changes
    // the 7th and the 9th, while the 8th stays a holiday. Saving the same dates again changes
    // nothing.
    EXPECT_THAT(edit("m_pBtnAdd", "2026-03-08", "2026-03-11"), ElementsAre("03-08", "03-09"));
    EXPECT_THAT(edit("m_pBtnModify", "2026-03-07", "2026-03-08"), ElementsAre("03-07", "03-09"));
    EXPECT_THAT(edit("m_pBtnModify", "2026-03-07", "2026-03-08"), IsEmpty());
    SelectRows(page, {0, 1});
    ExpectQuestion("Sure delete?", true);
    // Old begins on 8 December, but of its days just the 10th lies within the last three months.
    // The texts sort without their year, which puts December after March.
    EXPECT_THAT(daysCalculatedBy([&] { Click(page, "m_pBtnDelete"); }), ElementsAre("03-07", "03-08", "12-10"));
    EXPECT_THAT(Rows(page), IsEmpty());
}

TEST_F(SettingsLists, OverdueHolidaysGoAtMidnightAndMakeRoom)
{
    CHolidayConfigManager& holidays = *CHolidayConfigManager::Instance();
    ASSERT_TRUE(InTransaction([&] {
        // The range includes both ends, so 255 days on gives 256 holidays of one day each, which
        // is the limit.
        return std::ranges::all_of(DaysOfRange(At("2025-03-09"), AddDays(At("2025-03-09"), 255)), [&](TimeT day) {
            return holidays.AddHolidayConfig({"Day", day, day});
        });
    }));
    HolidaySettingWidget page;
    page.show();
    Click(page, "m_pBtnAdd");
    EXPECT_THAT(TakeNotices(), ElementsAre("Up to 256 holidays can be added."));

    // Emitting the signal stands in for waiting until midnight. The holiday of 2025-03-09 ended
    // more than a year ago and goes; that of the 10th stays.
    emit CAttendanceTimedTaskManager::Instance()->SignalDeleteOverDueHolday();
    EXPECT_THAT(Sql("SELECT min(EndDate), count(*) FROM HolidayConfig"), ElementsAre("2025-03-10 00:00:00|255"));
    OnNextDialog(ClickCancel);
    Click(page, "m_pBtnAdd");
}

TEST_F(SettingsLists, LeaveTypesStartWithTheDefaultsAndAreEditedOnBothLevels)
{
    ASSERT_TRUE(LoadStore());
    VacateTypeWidget page;
    page.show();
    QWidget& mainTable = Find(page, "m_pVacateTypeMainTable");
    QWidget& subTable = Find(page, "m_pVacateTypeSubTable");
    EXPECT_THAT(Rows(mainTable), ElementsAre("Leave", "Leave in Lieu", "Go out on business"));
    EXPECT_EQ(Rows(subTable).at(7), "8|Bereavement Leave");
    // Takes one dialog through a blank name and two taken ones before it stores the text. Leave is
    // a main type and Sick Leave a sub type; both are refused on either level, even with a
    // trailing blank.
    const auto name = [&](const QString& button, const QString& text) {
        OnNextDialog([&](QDialog& dialog) {
            Type(dialog, "m_pEditName", " ");
            ExpectRefused(dialog, QString("m_pEditName: The %1 vacate types cannot be empty.")
                                      .arg(button.contains("Main") ? "main" : "sub"));
            for (const char* taken : {"Leave", "Sick Leave "}) {
                Type(dialog, "m_pEditName", taken);
                ExpectRefused(dialog, "m_pEditName: Duplicated vacate type name.");
            }
            Type(dialog, "m_pEditName", text);
            ConfirmAfterAFailure(dialog);
        });
        Click(page, button);
    };

    // The comparison minds upper and lower case, so leave passes beside Leave. An entry may keep
    // its own name, as Course does. The semicolon is taken out of Te;st, as it separates the sub
    // types in their column.
    name("m_pBtnMainTypeAdd", "leave");
    name("m_pBtnMainTypeModify", " Training ");
    name("m_pBtnSubTypeAdd", "Course");
    name("m_pBtnSubTypeModify", "Course");
    name("m_pBtnSubTypeAdd", "Exam");
    name("m_pBtnSubTypeModify", "Te;st");
    EXPECT_THAT(Rows(subTable), ElementsAre("1|Course", "2|Test"));
    ClickCell(subTable, 0);
    ExpectQuestion("Sure delete?", true);
    Click(page, "m_pBtnSubTypeDelete");
    // The numbers are positions, so Test moves up from 2 to 1.
    EXPECT_THAT(Rows(subTable), ElementsAre("1|Test"));

    // With two main types selected there is no single list of sub types to show or extend.
    SelectRows(mainTable, {1, 0});
    EXPECT_THAT(Rows(subTable), IsEmpty());
    EXPECT_FALSE(Find(page, "m_pBtnSubTypeAdd").isEnabled());
    ExpectQuestion("Sure delete?", true);
    Click(page, "m_pBtnMainTypeDelete");
    EXPECT_THAT(Rows(subTable), ElementsAre("1|Business Trip"));

    // Building the page again must not bring the deleted defaults back.
    const VacateTypeWidget builtAgain;
    EXPECT_THAT(Sql("SELECT * FROM VacateTypeConfig"),
                ElementsAre("Go out on business|Business Trip;", "Training|Test;"));
}

TEST_F(SettingsLists, LeaveTypesAreLimited)
{
    // With the 3 main and 11 sub types of the defaults, these reach both limits.
    ASSERT_TRUE(LoadStore());
    // B, C and D bring 7 sub types each, D without a closing semicolon, and the empty parts of E
    // do not count: 11 + 21 = 32, along with 3 + 5 = 8 main types.
    ASSERT_TRUE(CVacateTypeManager::Instance()->AddVacateTypes(
        {{"A", ""}, {"B", "a;b;c;d;e;f;g;"}, {"C", "h;i;j;k;l;m;n;"}, {"D", "o;p;q;r;s;t;u"}, {"E", ";;"}}));
    VacateTypeWidget page;
    page.show();
    Click(page, "m_pBtnMainTypeAdd");
    Click(page, "m_pBtnSubTypeAdd");
    EXPECT_THAT(TakeNotices(),
                ElementsAre("Up to 8 main vacate types can be added.", "Up to 32 sub vacate types can be added."));
}

// The page counts what is stored, also what another writer stored since the page was filled.
TEST_F(SettingsLists, TheLimitOfLeaveTypesCountsWhatIsStoredNow)
{
    ASSERT_TRUE(LoadStore());
    ASSERT_TRUE(CVacateTypeManager::Instance()->AddVacateTypes({{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}}));
    VacateTypeWidget page;
    page.show();
    ASSERT_EQ(Rows(Find(page, "m_pVacateTypeMainTable")).size(), 7);
    // Stored without the page, which was filled with 7 rows; the eighth must count all the same.
    ASSERT_TRUE(CVacateTypeManager::Instance()->AddVacateMainType("E"));
    Click(page, "m_pBtnMainTypeAdd");
    EXPECT_THAT(TakeNotices(), ElementsAre("Up to 8 main vacate types can be added."));
    EXPECT_EQ(Sql("SELECT count(*) FROM VacateTypeConfig"), std::vector<std::string>{"8"});
}

} // namespace
