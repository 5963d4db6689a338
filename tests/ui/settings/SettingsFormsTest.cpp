/*
 * Drives the pages for basic settings and attendance rules, first on their own and then inside the
 * main frame, and compares the stored rows with what was entered. SettingsForms builds a page in
 * each test; SettingsTab opens the frame on its settings tab and checks how leaving an edited page
 * saves, drops or keeps the edit. Queries that select all columns pin their order as well as the
 * values. CDatabaseFault is scoped to the action that should fail, so that later steps can store
 * again.
 */
#include "logical/config/AttendanceConfigManager.h"
#include "support/Company.h"
#include "support/GuiTest.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/settings/AttendanceRuleWidget.h"
#include "ui/settings/BaseSettingWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

using namespace Rollcall;
using namespace Testing;
using Reply = CUser::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Saved = "Save successful.";
const QString NotSaved = "Save failed, the database could not be written.";
const QString WillSave = "Content changed, will save?";

class SettingsForms : public CGuiTest
{
};

TEST_F(SettingsForms, BasicSettingsAreStoredAndShownAgain)
{
    BaseSettingWidget page;
    page.show();
    EXPECT_FALSE(page.IsConfigChanged());

    Type(page, "lineEdit_companyname", "Müller & Söhne");
    // The field keeps two characters: of WEX, WE is stored.
    Type(page, "lineEdit_sign", "WEX");
    Choose(page, "comboBox_week", "Sunday");
    Choose(page, "comboBox_month", "31");
    Choose(page, "comboBox_AuthType", "Card or Face");
    Click(page, "checkBox_fri");
    Click(page, "checkBox_sun");
    // Registered before the click that opens the colour dialog. The colour 1, 2, 3 is stored as
    // one number: 1 * 65536 + 2 * 256 + 3 = 66051.
    OnNextDialog<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    });
    Click(page, "labelColorSelect");
    Click(page, "pushButton_save");

    EXPECT_THAT(TakeNotices(), ElementsAre(Saved));
    EXPECT_THAT(Sql("SELECT * FROM BaseConfig"), ElementsAre("7|31|1|0|0|0|0|1|1|0|66051|WE|1|1|Müller & Söhne|6"));
    // A new page, filled from the store, must not see a difference to it.
    EXPECT_FALSE(BaseSettingWidget().IsConfigChanged());
}

TEST_F(SettingsForms, EveryRuleReachesItsColumn)
{
    AttendanceRuleWidget page;
    page.show();
    // The buttons come first, because the fields for late and early minutes are enabled by their
    // options.
    for (const char* button : {"radioButton_late", "radioButton_leaveEarly", "checkBox_nonworkdays"})
        Click(page, button);
    // Some values probe the limits between fields: countLateMin may equal OnAfter at 14, and
    // countEarlyMin at 8 lies above OffAfter at 6 but within OffBefore at 15.
    const std::pair<QString, QString> entries[] = {{"lateMin", "48"},
                                                   {"earlyMin", "2"},
                                                   {"OnBefore", "3"},
                                                   {"OnAfter", "14"},
                                                   {"OffBefore", "15"},
                                                   {"OffAfter", "6"},
                                                   {"countLateMin", "14"},
                                                   {"countEarlyMin", "8"},
                                                   {"countOvertimeMin", "9"},
                                                   {"overtimeMaxMin", "1440"},
                                                   {"nonworkdaysOvertime", "11"}};
    for (const auto& [field, text] : entries)
        Type(page, "lineEdit_" + field, text);
    // Choosing the other option disables earlyMin, yet the 2 typed there is still stored.
    Click(page, "radioButton_offAbsent");
    Click(page, "checkBox_mustOut");
    Click(page, "pushButton_save");

    EXPECT_THAT(TakeNotices(), ElementsAre(Saved));
    EXPECT_THAT(Sql("SELECT * FROM AttendanceRuleConfig"), ElementsAre("0|48|2|0|1|1|0|3|14|15|6|14|8|9|1440|11|1"));
    const AttendanceRuleWidget reopened;
    EXPECT_FALSE(reopened.IsConfigChanged());
    EXPECT_TRUE(Find(reopened, "lineEdit_lateMin").isEnabled());
    EXPECT_FALSE(Find(reopened, "lineEdit_earlyMin").isEnabled());
}

TEST_F(SettingsForms, RulesAreCheckedOnlyWhileTheyApply)
{
    const struct
    {
        QString field, text, complaint, switchedOffBy;
    } cases[] = {
        {"lineEdit_OnAfter", "", "lineEdit_OnAfter: Input cannot be empty.", "checkBox_mustIn"},
        {"lineEdit_OffAfter", "", "lineEdit_OffAfter: Input cannot be empty.", "checkBox_mustOut"},
        {"lineEdit_countLateMin", "31", "Save failed, count late time should within the limits of check in minutes.",
         "checkBox_mustIn"},
        {"lineEdit_countEarlyMin", "31",
         "Save failed, count leave early time should within the limits of check out minutes.", "checkBox_mustOut"},
    };
    AttendanceRuleWidget page;
    page.show();
    for (const auto& [field, text, complaint, switchedOffBy] : cases) {
        // Each case ends with a rule switched off and saved. Without the reset to the defaults,
        // the later click on the same box would switch it on again.
        ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig({}));
        page.ReloadConfig();
        Type(page, field, text);
        Click(page, "pushButton_save");
        // An empty field gives a hint at the field, while 31 against the default limit of 30 gives
        // a notice. Both leave the edit pending.
        EXPECT_THAT(text.isEmpty() ? TakeHints() : TakeNotices(), ElementsAre(complaint));
        EXPECT_TRUE(page.IsConfigChanged());

        Click(page, switchedOffBy);
        Click(page, "pushButton_save");
        EXPECT_THAT(TakeNotices(), ElementsAre(Saved));
    }
}

TEST_F(SettingsForms, ANumberPastItsFieldsRangeIsKeptAndRefusedAtSave)
{
    const struct
    {
        QString field, typed, complaint;
    } cases[] = {
        {"lineEdit_lateMin", "600", "Save failed, 600 minutes should be within the range 0 to 480."},
        {"lineEdit_earlyMin", "481", "Save failed, 481 minutes should be within the range 0 to 480."},
        {"lineEdit_overtimeMaxMin", "1500", "Save failed, 1500 minutes should be within the range 0 to 1440."},
        {"lineEdit_OnAfter", "1441", "Save failed, 1441 minutes should be within the range 0 to 1440."},
    };
    AttendanceRuleWidget page;
    page.show();
    // The refused field must end up with the focus, which Qt gives to widgets of the active
    // window.
    QApplication::setActiveWindow(&page);
    const std::vector<std::string> stored = Sql("SELECT * FROM AttendanceRuleConfig");
    for (const auto& [field, typed, complaint] : cases) {
        // Reloading drops the number refused in the previous case, which would otherwise still be
        // on the page.
        page.ReloadConfig();
        for (const char* button : {"radioButton_late", "radioButton_leaveEarly"})
            Click(page, button);
        auto& edit = Find<QLineEdit>(page, field);
        edit.clear();
        // Sent as single keys, so that a field cutting the input short would show. The limit is
        // applied at saving: 481 is refused where 480 is the most.
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), typed);
        Click(page, "pushButton_save");
        EXPECT_THAT(TakeNotices(), ElementsAre(complaint));
        EXPECT_EQ(page.focusWidget(), &edit) << field.toStdString();
        EXPECT_EQ(Sql("SELECT * FROM AttendanceRuleConfig"), stored);
    }
}

TEST_F(SettingsForms, ANumberStoredPastItsRangeDoesNotStopTheOthersBeingSaved)
{
    // The hidden least work time cannot be reached on the page at all.
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetAttendanceRuleConfig(
        {.LeastWorkMinutes = 2000, .AfterCheckIn = 1500}));
    AttendanceRuleWidget page;
    page.show();
    Type(page, "lineEdit_countOvertimeMin", "45");
    Click(page, "pushButton_save");
    // AfterCheckIn keeps its 1500, although 1441 typed into its field is refused. A value that was
    // not edited does not hold up the save and is written back unchanged.
    EXPECT_THAT(TakeNotices(), ElementsAre(Saved));
    EXPECT_THAT(Sql("SELECT * FROM AttendanceRuleConfig"),
                ElementsAre("2000|60|60|1|1|1|1|30|1500|30|30|1|1|45|1440|60|0"));
}

class SettingsTab : public CGuiTest
{
protected:
    static constexpr int SettingsTabIndex = 3;

    SettingsTab()
    {
        m_frame.show();
        ClickTab(SettingsTabIndex);
    }

    void ClickTab(int tab) { QTest::mouseClick(&m_tabs, Qt::LeftButton, {}, m_tabs.tabRect(tab).center()); }

    void ClickEntry(int row)
    {
        ClickCell(m_list, row);
        // Runs what the click has posted, so that page and list have settled before they are
        // compared.
        QCoreApplication::processEvents();
    }

    void ExpectPage(int row)
    {
        EXPECT_EQ(m_tabs.currentIndex(), SettingsTabIndex);
        EXPECT_EQ(Find<QStackedWidget>(m_frame, "stackedWidget_Config").currentIndex(), row);
        EXPECT_EQ(m_list.currentIndex().row(), row);
        // Qt keeps the current row and the selected rows apart. After a refused change the
        // highlight must be back on the shown page too.
        EXPECT_THAT(m_list.selectionModel()->selectedRows(), ElementsAre(m_list.currentIndex()));
    }

    QString Text(const QString& edit) const { return Find<QLineEdit>(m_frame, edit).text(); }

    CCompany m_company;
    AttendanceMainFrame m_frame;
    // Both references are looked up in m_frame and have to be declared after it; the constructor
    // body already uses m_tabs.
    QTabBar& m_tabs = Find<QTabBar>(m_frame);
    QTreeView& m_list = Find<QTreeView>(m_frame, "treeView_Config");
};

TEST_F(SettingsTab, LeavingAnEditedPageSavesOrDropsTheEdits)
{
    Type(m_frame, "lineEdit_companyname", "Dropped");
    ExpectQuestion(WillSave, false);
    ClickEntry(3);
    ExpectPage(3);
    ClickEntry(0);
    EXPECT_EQ(Text("lineEdit_companyname"), "");

    Type(m_frame, "lineEdit_companyname", "Kept");
    {
        const CDatabaseFault fault(CDatabaseFault::Commit);
        ExpectQuestion(WillSave, true);
        // Leaving by keyboard raises the same question as a click. The save fails, so page and
        // list stay put and the edit survives: the next yes stores Kept without typing it again.
        PressKey(m_list, Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    EXPECT_THAT(TakeNotices(), ElementsAre(NotSaved));
    ExpectPage(0);

    ExpectQuestion(WillSave, true);
    ClickTab(0);
    EXPECT_EQ(m_tabs.currentIndex(), 0);
    EXPECT_THAT(Sql("SELECT CompanyName FROM BaseConfig"), ElementsAre("Kept"));
}

TEST_F(SettingsTab, DismissingTheQuestionStaysOnThePageWithTheEdit)
{
    for (const Reply reply : {Reply::Escape, Reply::CloseButton}) {
        Type(m_frame, "lineEdit_companyname", "Typed");
        // Both ways out, the list and the tab bar, are held back, and the edit survives each
        // attempt.
        ExpectQuestion(WillSave, reply);
        ClickEntry(3);
        ExpectPage(0);
        ExpectQuestion(WillSave, reply);
        ClickTab(0);
        ExpectPage(0);
        EXPECT_EQ(Text("lineEdit_companyname"), "Typed");
    }
    EXPECT_THAT(Sql("SELECT CompanyName FROM BaseConfig"), ElementsAre(""));
}

TEST_F(SettingsTab, InvalidRulesHoldTheUserUntilThePageCloses)
{
    ClickEntry(1);
    Type(m_frame, "lineEdit_overtimeMaxMin", "");

    ExpectQuestion(WillSave, true);
    ClickEntry(4);
    ExpectPage(1);
    ExpectQuestion(WillSave, true);
    ClickTab(0);
    ExpectPage(1);
    EXPECT_EQ(Text("lineEdit_overtimeMaxMin"), "");

    ExpectQuestion(WillSave, true);
    // Up to here yes led back to the page, since an empty field cannot be saved. Through this
    // direct call the edit is given up instead: 1440 returns, and no notice is raised.
    m_frame.CanLeaveSettingsTab();
    EXPECT_EQ(Text("lineEdit_overtimeMaxMin"), "1440");
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

} // namespace
