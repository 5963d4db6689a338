#include "QueryPageFixture.h"
#include "logical/AttendanceStatistics/AbnormalStatisticsManager.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/records/VacateInfoManager.h"
#include "support/Attendance.h"
#include "support/Translation.h"
#include "ui/statistics/AbnormalStatisticsWidget.h"
#include "ui/statistics/AttendanceDetailWidget.h"
#include "ui/statistics/OriginalRecordWidget.h"
#include "ui/statistics/OvertimeQueryWidget.h"
#include "ui/statistics/StatisticalSummaryWidget.h"

using namespace Rollcall;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class QueryPages : public CAttendanceTest, public CQueryPageUser
{
protected:
    static void StoreAnomalies()
    {
        const TimeT day = At("2026-03-09");
        ASSERT_TRUE(CAbnormalStatisticsManager::ReplaceAbnormalStatisticsOfDay(
            day, {},
            {
                {"ann", "office", day, "Late", At("2026-03-09 09:00"), At("2026-03-09 09:20:59")},
                {"dan", "night", day, "Early", At("2026-03-09 15:20"), At("2026-03-09 17:00")},
                {"gone", "plant", day, "Absentee", At("2026-03-09 10:00"), At("2026-03-09 10:00")},
            }));
    }

    void ExpectNotice(const QString& begin, const QString& end, const QString& notice)
    {
        Search(begin, end);
        EXPECT_THAT(TakeNotices(), ElementsAre(notice)) << begin.toStdString() << " to " << end.toStdString();
    }

    template <class Page>
    void ExpectDateChecks(const QString& data)
    {
        Open<Page>();
        ExpectNotice("2025-03-10", "2025-03-10", "No result.");
        ExpectNotice("2025-03-09", "2027-01-01", "Only can search attendance " + data + " data in recent 12 months.");
        ExpectNotice("2025-03-09", "2025-03-08", "Start date cannot be later than the end date.");
    }
};

TEST_F(QueryPages, EachPageChecksItsWindow)
{
    ExpectDateChecks<AttendanceDetailWidget>("detail");
    ExpectDateChecks<OvertimeQueryWidget>("overtime");
    ExpectDateChecks<StatisticalSummaryWidget>("statistic");

    Open<AbnormalStatisticsWidget>();
    ExpectNotice("2025-03-10 00:00:00", "2025-03-10 00:00:01", "No result.");
    ExpectNotice("2025-03-09 23:59:59", "2026-03-10 00:00:00",
                 "Only can search abnormal statistic data in recent 12 months.");
    ExpectNotice("2026-03-09 08:00:00", "2026-03-09 08:00:00", "The start time should be earlier than the end time.");

    Open<OriginalRecordWidget>();
    ExpectNotice("2025-12-10 08:00:00", "2025-12-10 08:00:00", "No result.");
    ExpectNotice("2025-12-09 23:59:59", "2026-03-10 00:00:00",
                 "Only can search attendance original record in recent 3 months.");
    ExpectNotice("2026-03-09 08:00:01", "2026-03-09 08:00:00", "The start time can't be later than the end time.");
}

// As for leave and fill checks, from the last day of a month the window begins on the last day of another.
TEST_F(QueryPages, AWindowThatBeginsAtTheEndOfAMonthEndsThereToo)
{
    SetClock("2026-06-30 09:00:00");
    Open<OriginalRecordWidget>();
    ExpectNotice("2026-03-31 00:00:00", "2026-03-31 08:00:00", "No result.");
    ExpectNotice("2026-03-30 23:59:59", "2026-03-31 08:00:00",
                 "Only can search attendance original record in recent 3 months.");
}

TEST_F(QueryPages, SayTheyFoundNothingInTheQueryPagesWords)
{
    const CContextShowingTranslator translator("No result.");
    Open<OvertimeQueryWidget>();
    ExpectNotice("2026-03-09", "2026-03-09", "No result. [Rollcall::CQueryPage]");
}

TEST_F(QueryPages, AnomaliesAreListedSortedExportedAndReported)
{
    StoreAnomalies();
    Open<AbnormalStatisticsWidget>();
    Search("2026-03-09 00:00:00", "2026-03-09 23:59:59");
    EXPECT_THAT(Rows(List()),
                ElementsAre("1004|Dan Dyer|Acme/Plant/Night Crew|Early|2026-03-09 15:20:00|2026-03-09 17:00:00|100 min",
                            "0||Acme/Plant|Absentee|2026-03-09 10:00:00|2026-03-09 10:00:00|1 min",
                            "1001|Ann Archer|Acme/Office|Late|2026-03-09 09:00:00|2026-03-09 09:20:59|20 min"));

    ClickHeader(List(), 6);
    EXPECT_THAT(Column(List(), 6), ElementsAre("1 min", "20 min", "100 min"));
    EXPECT_EQ(Export().back(),
              "1004,Dan Dyer,Acme/Plant/Night Crew,Early,2026-03-09 15:20:00,2026-03-09 17:00:00,100 min");
    EXPECT_EQ(Report().back(), "1004|Dan Dyer|Night Crew|Early|2026-03-09 15:20:00|2026-03-09 17:00:00|100 min");
}

TEST_F(QueryPages, CriteriaNarrowTheSearchUntilTheyAreReset)
{
    StoreAnomalies();
    Open<AbnormalStatisticsWidget>();
    Choose(*m_page, "comboBox_depart", "Plant");
    Search("2026-03-09 00:00:00", "2026-03-09 23:59:59");
    EXPECT_THAT(Column(List(), 3), ElementsAre("Early", "Absentee"));

    m_company.PutPerson(Person("dan", "night", "Dan Smith", "007b"));
    Type(*m_page, "lineEdit_name", "Dan Smith");
    Click(*m_page, "pushButton_searchProcess");
    EXPECT_THAT(Column(List(), 0), ElementsAre("7"));

    Click(*m_page, "pushButton_reset");
    Click(*m_page, "toolButton_exportProcess");
    EXPECT_THAT(TakeNotices(), ElementsAre("No record to export."));
    Click(*m_page, "pushButton_searchProcess");
    EXPECT_THAT(TakeNotices(), ElementsAre("No result."));
    Search("2026-03-09 00:00:00", "2026-03-09 23:59:59");
    EXPECT_EQ(Rows(List()).size(), 3U);
}

TEST_F(QueryPages, AFailedQueryIsNotAnEmptyResult)
{
    StoreAnomalies();
    Open<AbnormalStatisticsWidget>();
    Search("2026-03-09 00:00:00", "2026-03-09 23:59:59");

    const CDatabaseFault fault(CDatabaseFault::Read);
    Click(*m_page, "pushButton_searchProcess");
    EXPECT_THAT(TakeNotices(), ElementsAre("Query failed, the database could not be read."));
    EXPECT_THAT(Rows(List()), IsEmpty());
}

TEST_F(QueryPages, OvertimeOnAWeekendIsReportedInTheReportColour)
{
    ASSERT_TRUE(CAttendanceConfigManager::Instance()->SetBaseConfig({.ReportColor = 0xFF8000}));
    for (const auto& [day, type] :
         {std::pair{At("2026-03-08"), OvertimeType::Weekend}, {At("2026-03-09"), OvertimeType::RestDay}})
        ASSERT_TRUE(
            COvertimeStatisticsManager::ReplaceOvertimeStatisticsOfDay(day, {}, {{"bob", "office", day, 90, type}}));

    Open<OvertimeQueryWidget>();
    Search("2026-03-08", "2026-03-09");
    EXPECT_THAT(Report(), ElementsAre("Overtime Record|Job Number|Name|Department|Date|Overtime Duration|Overtime Type",
                                      "1002|Bob Baker|Office|2026-03-09|90 min|Weekday Overtime(Nonworkday)|#000000",
                                      "1002|Bob Baker|Office|2026-03-08|90 min|Weekend Overtime|#FF8000"));
}

TEST_F(QueryPages, CardNumbersAreExportedAsText)
{
    ASSERT_TRUE(COriginalRecordManager::InsertOriginalRecords({
        {"office", "ann", At("2026-03-10 08:00"), "00012345", 9, 3},
        {"office", "ann", At("2026-03-10 08:30"), "", 18, 3},
    }));
    Open<OriginalRecordWidget>();
    Click(*m_page, "pushButton_searchProcess");
    EXPECT_THAT(Export(),
                ElementsAre("1001,Ann Archer,Acme/Office,2026-03-10 08:30:00,,",
                            "1001,Ann Archer,Acme/Office,2026-03-10 08:00:00,Card And Finger And Pasword,'00012345"));
}

// Exports long enough to be made in several pieces of rows at once, on threads that share the list's kept texts.
TEST_F(QueryPages, ThreadsMakeLongExportsLineForLineAsListed)
{
    const struct
    {
        QString Id;
        QString Department;
        QString Shown; ///< job number, name and department
    } persons[] = {{"ann", "office", "1001,Ann Archer,Acme/Office"},
                   {"bob", "office", "1002,Bob Baker,Acme/Office"},
                   {"dan", "night", "1004,Dan Dyer,Acme/Plant/Night Crew"}};
    constexpr int DayCount = 30;
    constexpr int DetailsOfADay = 120;
    constexpr int SwipeCount = 3600;

    // Each day's details are alike, so that their order within the day does not matter; minutes from 2,880 on are
    // written as they come.
    Texts details;
    for (int day = DayCount - 1; day >= 0; --day) {
        const auto& [id, department, shown] = persons[day % 3];
        const QString date = QDate(2026, 2, 9).addDays(day).toString(Qt::ISODate);
        const QString checkIn = date + QString(" 09:%1:00").arg(day, 2, 10, QChar('0'));
        const bool isLate = day % 2 == 1;
        const std::vector<AttendanceDetailParam> ofDay(
            DetailsOfADay, {id.toStdString(), department.toStdString(), At(date.toStdString()), "Daily", "day",
                            isLate ? WorkStatus::Late : WorkStatus::Normal, WorkStatus::Normal,
                            At(checkIn.toStdString()), 0, day, 0, 0, 0, 0, 100 * day});
        ASSERT_TRUE(CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(At(date.toStdString()), {}, ofDay));
        const QString line = shown + ',' + date + ",Daily,day,      " + (isLate ? "Late" : "Normal") +
                             ",      Normal," + checkIn + ",," + QString::number(day) +
                             " min,0 min,0 min,0 min,0 min," + QString::number(100 * day) + " min";
        details.insert(details.end(), DetailsOfADay, line);
    }
    Open<AttendanceDetailWidget>();
    Search("2026-02-09", "2026-03-10");
    EXPECT_EQ(Export(), details);

    std::vector<corvane::CardLogRecord> swipes;
    Texts swipeLines;
    for (int swipe = 0; swipe < SwipeCount; ++swipe) {
        const auto& [id, department, shown] = persons[swipe % 3];
        const QString time = "2026-03-10 " + QTime(0, 0).addSecs(20 * swipe).toString("hh:mm:ss");
        const QString card = QString::number(swipe).rightJustified(8, '0');
        swipes.push_back({department.toStdString(), id.toStdString(), At(time.toStdString()), card.toStdString(),
                          swipe % 2 ? 3 : 1});
        swipeLines.insert(swipeLines.begin(),
                          shown + ',' + time + ',' + (swipe % 2 ? "Card And Finger" : "Only Card") + ",'" + card);
    }
    ASSERT_TRUE(COriginalRecordManager::InsertOriginalRecords(swipes));
    Open<OriginalRecordWidget>();
    Search("2026-03-10 00:00:00", "2026-03-10 23:59:59");
    EXPECT_EQ(Export(), swipeLines);
}

TEST_F(QueryPages, TheSwipePageStoresWhatTheHostAnswers)
{
    m_company.AddSwipe("ann", "2026-03-09 08:00:00");
    Open<OriginalRecordWidget>();
    ASSERT_TRUE(COriginalRecordManager::StartGetSwipCardRecord(At("2026-03-09"), AuthType::All));
    EXPECT_TRUE(
        WaitUntil([] { return Sql("SELECT PersonGUID FROM OriginalRecord") == std::vector<std::string>{"ann"}; }));
}

TEST_F(QueryPages, TheSummaryHasAColumnForEachLeaveType)
{
    const TimeT day = At("2026-03-10");
    auto* types = CVacateTypeManager::Instance();
    Sql("DELETE FROM VacateTypeConfig");
    ASSERT_TRUE(types->LoadAll() && types->AddVacateTypes({{"Sick", "Flu;"}, {"Trip", ""}}));
    ASSERT_TRUE(CVacateInfoManager::AddVacateInfo({{"bob", "office", "Sick", "Flu", day, At("2026-03-10 23:00")}}));
    ASSERT_TRUE(CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(
        day, {},
        {
            {"ann", "office", day, "Office", "day", WorkStatus::Late, WorkStatus::Normal},
            {"bob", "office", day, "Office", "day", WorkStatus::OnLeave, WorkStatus::OnLeave, 0, 0, 0, 0, 0, 0, 480},
            {"gone", "office", day, "Office", "day"},
        }));

    Open<StatisticalSummaryWidget>();
    Search("2026-03-01", "2026-03-10");
    EXPECT_THAT(Rows(List()), ElementsAre("1001|Ann Archer|Acme/Office|1|1|1|0|0|0|0|0|0",
                                          "1002|Bob Baker|Acme/Office|1|0|0|0|0|0|1|1|0"));

    SetTime(*m_page, "dateTimeEdit_begin", "2026-03-05");
    EXPECT_THAT(Report(),
                ElementsAre("Statistical Summary|2026-03-01 - 2026-03-10|Job "
                            "Number|Name|Department|Due|Actual|Late|Early|Absent|Overtime|"
                            "Sick|Trip|N/A|N/A|N/A|N/A|N/A|N/A",
                            "1001|Ann Archer|Office|1|1|1|0|0|0|0|0", "1002|Bob Baker|Office|1|0|0|0|0|0|1|0"));

    ASSERT_TRUE(types->AddVacateSubType("Sick", "Cold"));
    EXPECT_THAT(Rows(List()), IsEmpty());
    Click(*m_page, "pushButton_searchProcess");
    EXPECT_EQ(Rows(List()).back(), "1002|Bob Baker|Acme/Office|1|0|0|0|0|0|1|1|0|0");

    // A day summed up only for a person whom the host no longer knows has a result, though none is listed.
    const TimeT later = At("2026-03-11");
    ASSERT_TRUE(CAttendanceDetailManager::ReplaceAttendanceDetailsOfDay(later, {},
                                                                        {{"gone", "office", later, "Office", "day"}}));
    TakeNotices();
    Search("2026-03-11", "2026-03-11");
    EXPECT_THAT(Rows(List()), IsEmpty());
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

} // namespace
