#include "ui/statistics/AttendanceDetailWidget.h"

#include "HalvexGUIToolkit/ItemDataRole.h"
#include "QueryPageFixture.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/calculation/Recalculation.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Attendance.h"
#include "support/Schedules.h"

#include <QScrollBar>
#include <QTreeView>

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int NameColumn = 1;
constexpr int StartStatusColumn = 6;
constexpr int EndStatusColumn = 7;

class DetailPage : public CAttendanceTest, public CQueryPageUser
{
protected:
    DetailPage() { Open<AttendanceDetailWidget>(); }

    void ShowDetails(const std::vector<AttendanceDetailParam>& details)
    {
        ASSERT_TRUE(
            CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(details.front().AttendenceDate, {}, details));
        Search("2025-06-01", "2026-03-10");
    }

    void FillChecks(std::initializer_list<const char*> boxes)
    {
        OnNextDialog([boxes](QDialog& dialog) {
            for (const char* box : boxes)
                Click(dialog, box);
            ClickConfirm(dialog);
        });
        Click(*m_page, "m_pToolButtonFillcheck");
    }

    static std::vector<std::string> StoredFillChecks()
    {
        return Sql("SELECT PersonGUID, FillCheckType, FillCheckDateTime FROM FillCheck ORDER BY 1, 3");
    }

    const TimeT m_monday = At("2026-03-09");
};

// A text of megabytes planted in a result would be laid out in the list.
TEST_F(DetailPage, ADetailTooLargeToBeReadFailsTheSearch)
{
    ShowDetails({{"ann", "office", m_monday, "Daily", "day", WorkStatus::Normal, WorkStatus::Normal, 0, 0, 0, 0, 0, 0,
                  0, 0, 0}});
    ASSERT_EQ(Rows(List()).size(), 1U);
    TakeNotices();
    Sql("UPDATE AttendanceDetail SET Shift = hex(zeroblob(9000000))");
    Search("2025-06-01", "2026-03-10");
    EXPECT_THAT(TakeNotices(), ElementsAre("Query failed, the database could not be read."));
    EXPECT_THAT(Rows(List()), IsEmpty());
}

TEST_F(DetailPage, ShowsEveryFieldAndMarksWhatNeedsAttention)
{
    ShowDetails({{"ann", "office", m_monday, "Daily", "day", WorkStatus::Late, WorkStatus::Normal,
                  At("2026-03-09 09:05"), 0, 1, 2, 3, 4, 5, 6, 60},
                 {"bob", "office", m_monday, "Daily", "deleted", WorkStatus::Normal, WorkStatus::Overtime, 0, 0, 0, 0,
                  0, 0, 0, 0, 60}});
    EXPECT_THAT(Rows(List()),
                ElementsAre("1001|Ann Archer|Acme/Office|2026-03-09|Daily|day|      Late|      Normal(Lack of "
                            "time)|2026-03-09 09:05:00||"
                            "1 min|2 min|3 min|4 min|5 min|6 min",
                            "1002|Bob Baker|Acme/Office|2026-03-09|Daily||      Normal|      Over Time(Lack of time)|||"
                            "0 min|0 min|0 min|0 min|0 min|0 min"));

    const auto dot = [this](int row, int column) {
        return Find<QTreeView>(List())
            .model()
            ->index(row, column)
            .data(HalvexGUIToolkit::PixmapRole)
            .value<QPixmap>()
            .toImage();
    };
    const QString images = ":/Corvane/Attendance/Images/Attendance/";
    EXPECT_EQ(dot(0, StartStatusColumn), QPixmap(images + "RedPoint.png").toImage());
    EXPECT_EQ(dot(0, EndStatusColumn), QPixmap(images + "RedPoint.png").toImage());
    EXPECT_EQ(dot(1, EndStatusColumn), QPixmap(images + "GreenPoint.png").toImage());
    EXPECT_TRUE(dot(1, StartStatusColumn).isNull());

    const Texts report = Report();
    EXPECT_THAT(report.at(0).toStdString(), testing::Not(testing::HasSubstr("…")));
    EXPECT_THAT(report.at(1).toStdString(), testing::EndsWith("|5 min|6 min|#000000"));
}

TEST_F(DetailPage, TheStatusFilterLastsOverSearchesAndGovernsTheExport)
{
    ShowDetails({{"ann", "office", m_monday, "Daily", "day", WorkStatus::Late, WorkStatus::Normal},
                 {"bob", "office", m_monday, "Daily", "day", WorkStatus::Normal, WorkStatus::EarlyLeave},
                 {"cat", "plant", m_monday, "Daily", "day", WorkStatus::Normal, WorkStatus::Normal}});

    Click(*m_page, "m_pNormalCbx");
    EXPECT_THAT(Column(List(), NameColumn), ElementsAre("Ann Archer", "Bob Baker"));
    Click(*m_page, "m_pLateCbx");
    Click(*m_page, "pushButton_searchProcess");
    EXPECT_THAT(Column(List(), NameColumn), ElementsAre("Bob Baker"));
    EXPECT_EQ(Export().size(), 1U);

    Click(*m_page, "pushButton_reset");
    Search("2026-03-09", "2026-03-09");
    EXPECT_EQ(Rows(List()).size(), 3U);

    for (const char* box : {"m_pNormalCbx", "m_pAbsenteeCbx", "m_pLateCbx", "m_pEarlyCbx", "m_pOvertimeCbx",
                            "m_pVacateCbx", "m_pFillcheckinCbx", "m_pFillcheckoutCbx", "m_pFreeFillcheckCbx"})
        Click(*m_page, box);
    EXPECT_THAT(Rows(List()), IsEmpty()) << "with every box cleared";
}

TEST_F(DetailPage, AFillCheckChangesItsRowOrNothingAtAll)
{
    StoreSwipe("bob", "2026-03-09 17:00");
    ASSERT_TRUE(StoreAndRecalculate([] { return true; }, {m_monday}).IsStored());
    Search("2026-03-09", "2026-03-09");
    const QWidget& button = Find(*m_page, "m_pToolButtonFillcheck");
    EXPECT_FALSE(button.isEnabled());

    ClickHeader(List(), NameColumn);
    ClickHeader(List(), NameColumn);
    ClickItem(List(), "1002");
    FillChecks({});
    {
        const CDatabaseFault fault(CDatabaseFault::Commit);
        FillChecks({"checkBox_in"});
    }
    EXPECT_THAT(TakeNotices(), ElementsAre("Save failed, the database could not be written."));
    EXPECT_THAT(StoredFillChecks(), IsEmpty());

    FillChecks({"checkBox_in"});
    EXPECT_THAT(StoredFillChecks(), ElementsAre("bob|0|2026-03-09 09:00:00"));
    EXPECT_THAT(Column(List(), StartStatusColumn), ElementsAre("      Fill Check In", "      Absence"));
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(DetailPage, AFillCheckKeepsThePlaceInALongList)
{
    ShowDetails(std::vector<AttendanceDetailParam>(250, {"ann", "office", At("2026-03-10"), "Daily", "day"}));
    Click(List(), "NextPage");
    SelectRows(List(), {60});
    QScrollBar& scrollBar = *Find<QTreeView>(List()).verticalScrollBar();
    scrollBar.setValue(55);

    FillChecks({"checkBox_in"});
    EXPECT_EQ(StoredFillChecks().size(), 1U);
    EXPECT_EQ(Find(List(), "pageNumber").property("value"), 2);
    EXPECT_EQ(scrollBar.value(), 55);
}

TEST_F(DetailPage, FillChecksTakeTheTimesThatThePeriodHadOnItsDay)
{
    ASSERT_TRUE(CTimePeriodManager::Instance()->ModifyTimePeriod(MakePeriod("night", "20:00", "23:00")));
    ShowDetails({{"ann", "office", m_monday, "Nights", "night"},
                 {"bob", "office", m_monday, "Daily", "deleted"},
                 {"gone", "office", m_monday, "Daily", "day"}});
    SelectRows(List(), {0, 1, 2});
    FillChecks({"checkBox_in", "checkBox_out"});
    EXPECT_THAT(StoredFillChecks(), ElementsAre("ann|0|2026-03-09 22:00:00", "ann|1|2026-03-10 06:00:00"));
}

TEST_F(DetailPage, AFillCheckLeavesTheResultsOfTodayAsTheyAre)
{
    ShowDetails({{"ann", "office", At("2026-03-10"), "Daily", "day", WorkStatus::Late}});
    SelectRows(List(), {0});
    FillChecks({"checkBox_in"});
    EXPECT_THAT(StoredFillChecks(), ElementsAre("ann|0|2026-03-10 09:00:00"));
    EXPECT_THAT(Column(List(), StartStatusColumn), ElementsAre("      Late"));
}

} // namespace
