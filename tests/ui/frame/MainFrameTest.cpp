/*
 * Checks the main frame through the widget interface of the application object, and a tab widget
 * that reports requests for another tab without switching to it. The fixture creates the frame on
 * request and deletes it at the end, while the tests change rights, click entries and look at the
 * resulting widgets. The tab widget is tested alone, with a spy recording its signal.
 */
#include "Pellucor/PublicClientController.h"
#include "support/Company.h"
#include "support/GuiTest.h"
#include "ui/common/NavigationList.h"
#include "ui/common/TabWidgetSignal.h"
#include "ui/frame/AttendanceAppUI.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace Rollcall;
using namespace Testing;

namespace {

class MainFrame : public CGuiTest
{
protected:
    // This body runs before the members are destroyed, so the frame goes while the application
    // object and the company still exist. If no frame was created, the pointer is null and delete
    // does nothing.
    ~MainFrame() override { delete m_page.GetWidget(); }

    // May be called repeatedly within a test: a further call shows the same frame, as the first
    // test checks.
    QWidget& Open()
    {
        m_page.CreateWidget();
        m_page.GetWidget()->show();
        return *m_page.GetWidget();
    }

    CCompany m_company;
    CAttendanceAppUI m_appUI;
    // Refers to something obtained from m_appUI, so it must be declared after it.
    corvane::IAbstractWidget& m_page = *m_appUI.GetWidgetInterface();
};

TEST_F(MainFrame, IsCreatedOnceAndOnlyOnRequest)
{
    // Both calls arrive before there is a frame; they must cope with that and not create one.
    m_page.OnRightsChanged();
    m_page.PrepareClose();
    EXPECT_EQ(m_page.GetWidget(), nullptr);

    QWidget* frame = &Open();
    EXPECT_EQ(&Open(), frame);
    EXPECT_FALSE(frame->styleSheet().isEmpty());
}

TEST_F(MainFrame, EveryIconHasAnImage)
{
    for (const QPixmap& icon : {m_page.GetControlPanelIcon(), m_page.GetNavigateIcon(), m_page.GetMenuIcon()})
        EXPECT_FALSE(icon.isNull());

    // Asks for a real pixmap because a QIcon can be non-null even though its image cannot be
    // loaded.
    const auto hasImage = [](const QIcon& icon) { return !icon.pixmap(16).isNull(); };
    const auto& tabs = Find<QTabWidget>(Open(), "tabWidget");
    for (int tab = 0; tab < tabs.count(); ++tab)
        EXPECT_TRUE(hasImage(tabs.tabIcon(tab))) << tab;
    for (const auto* button : tabs.findChildren<HalvexGUIToolkit::CToolPushButton*>())
        EXPECT_TRUE(hasImage(button->icon())) << button->objectName().toStdString();
    for (const auto* list : tabs.findChildren<CNavigationList*>()) {
        for (int row = 0; row < list->model()->rowCount(); ++row)
            EXPECT_TRUE(hasImage(list->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>())) << row;
    }
}

TEST_F(MainFrame, EachRightEnablesItsOwnTabs)
{
    const QWidget& frame = Open();
    // The second round takes back what the first granted, so both enabling and disabling are seen
    // on the same frame.
    for (const bool mayManage : {true, false}) {
        CPublicClientController::Instance()->SetRights(
            {mayManage ? Pellucor::AttendanceManageRight : Pellucor::AttendanceStatisticsRight});
        m_page.OnRightsChanged();
        for (const char* name : {"treeView_Count", "stackedWidget_statistics"})
            EXPECT_EQ(Find(frame, name).isEnabled(), !mayManage) << name;
        for (const char* name : {"treeView_Arrange", "treeView_Config"})
            EXPECT_EQ(Find(frame, name).isEnabled(), mayManage) << name;
    }
}

TEST_F(MainFrame, TheStatisticsListShowsEachEntrysPage)
{
    // The summary comes last so that it is reached from another page and its click has to switch
    // the stack.
    const std::pair<const char*, const char*> entries[] = {
        {"Attendance Detail", "Rollcall::AttendanceDetailWidget"},
        {"Attendance Anomaly Statistics", "Rollcall::AbnormalStatisticsWidget"},
        {"Work Overtime Query", "Rollcall::OvertimeQueryWidget"},
        {"Original Record", "Rollcall::OriginalRecordWidget"},
        {"Statistical Form", "Rollcall::StatisticsReportWidget"},
        {"Manual Calculate Attendance", "Rollcall::ManualCalcWidget"},
        {"Attendance Statistics Summary", "Rollcall::StatisticalSummaryWidget"},
    };
    const auto& stack = Find<QStackedWidget>(Open(), "stackedWidget_statistics");
    for (const auto& [entry, page] : entries) {
        ClickItem(Find(Open(), "treeView_Count"), entry);
        EXPECT_STREQ(stack.currentWidget()->metaObject()->className(), page);
    }
}

TEST(TabWidgetSignal, OnlyAsksForAnotherTab)
{
    CTabWidgetSignal tabs;
    for (const char* name : {"a", "b", "c"})
        tabs.addTab(new QWidget, name);
    tabs.show();
    QTabBar* bar = tabs.tabBar();
    const QSignalSpy requests(&tabs, &CTabWidgetSignal::SignalOtherTabClicked);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    // Five pixels beyond the last tab, on the empty part of the bar. Neither this, a click on the
    // current tab nor Left on the first tab may ask for anything.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).topRight() + QPoint(5, 5));
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(requests.size(), 0);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QTest::keyClick(bar, Qt::Key_Right);
    // The current tab is still 0 after the two requests before, so Right asked for 1, and going
    // backwards from 0 wraps round to 2.
    QTest::keyClick(&tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QList<QVariantList>(requests), (QList<QVariantList>{{2}, {1}, {2}}));

    // Even a double click must leave the current tab alone.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.currentIndex(), 0);
}

} // namespace
