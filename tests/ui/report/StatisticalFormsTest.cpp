#include "ui/report/StatisticsReportWidget.h"

#include "controller/ModelMananger.h"
#include "logical/AttendanceStatistics/AttendanceDetailManager.h"
#include "logical/AttendanceStatistics/OriginalRecordManager.h"
#include "logical/AttendanceStatistics/OvertimeStatisticsManager.h"
#include "logical/AttendanceStatistics/StatisticsSummaryCalculator.h"
#include "logical/config/AttendanceConfigManager.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/records/VacateInfoManager.h"
#include "logical/schedule/TimePeriodManager.h"
#include "support/Company.h"
#include "support/PersonPicker.h"
#include "support/Reports.h"
#include "support/Schedules.h"
#include "support/Workbook.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

#include <boost/algorithm/string/join.hpp>

using namespace Rollcall;
using namespace Testing;
using namespace testing;
using enum WorkStatus;

namespace {

using Lines = std::vector<std::string>;

/// A time "dd HH:mm[:ss]" or a day "dd" of March 2026; 0 for an empty text.
TimeT March(const std::string& time)
{
    return time.empty() ? 0 : At("2026-03-" + time);
}

// Wednesday the 25th is a holiday, and the clocks go forward in the night to Sunday the 29th. Bob moves to the plant on
// the 28th, Dan's Saturday is paid by the hour, the period "Gone" does not exist, and Eve has no results at all.
std::vector<AttendanceDetailParam> Details()
{
    const auto m = March;
    // clang-format off
    return {
        // person, department, day, shift, period, statuses, punches; late, early, work, absence, leave, overtime, lack
        {"ann", "office", m("26"), "S", "Day",   Late,          Normal,       m("26 09:10"), m("26 17:00"), 10,  0, 470},
        {"ann", "office", m("27"), "S", "Day",   Late,          EarlyLeave,   m("27 09:20"), m("27 16:30"), 20, 30, 430},
        {"ann", "office", m("30"), "S", "Day",   Normal,        Overtime,     m("30 08:55"), m("30 18:30"),  0,  0, 480, 0, 0, 90},
        {"ann", "office", m("30"), "S", "Early", FilledCheckIn, Normal,       m("30 06:00"), m("30 08:30"),  0,  0, 120},
        {"bob", "office", m("26"), "S", "Day",   NoValidPunch,  NoValidPunch, 0,             0,              0,  0,   0, 480},
        {"bob", "office", m("27"), "S", "Day",   NoValidPunch,  NoValidPunch, 0,             0,              0,  0,   0, 480},
        {"bob", "plant",  m("28"), "S", "Day",   NoValidPunch,  NoValidPunch, 0,             0,              0,  0,   0, 480},
        {"bob", "plant",  m("29"), "S", "Day",   NoValidPunch,  NoValidPunch, 0,             0,              0,  0,   0, 480},
        {"bob", "plant",  m("30"), "S", "Day",   Normal,        NoValidPunch, m("30 09:00"), 0,              0,  0,   0, 480},
        {"cat", "plant",  m("25"), "S", "Day",   Overtime,      Overtime,     m("25 09:00"), m("25 12:00"),  0,  0,   0, 0, 0, 180},
        {"cat", "plant",  m("26"), "S", "Day",   Normal,        EarlyLeave,   m("26 09:00"), m("26 16:00"),  0, 60, 420},
        {"cat", "plant",  m("27"), "S", "Day",   Normal,        EarlyLeave,   m("27 09:00"), m("27 16:45"),  0, 15, 465},
        {"cat", "plant",  m("30"), "S", "Day",   OnLeave,       OnLeave,      0,             0,              0,  0,   0, 0, 480},
        {"dan", "night",  m("28"), "N", "Night", Overtime,      Overtime,     m("28 22:00"), m("29 06:00"),  0,  0,   0, 0, 0, 1500},
        {"dan", "night",  m("29"), "N", "Night", Normal,        Normal,       m("29 22:00"), m("30 00:00"),  0,  0, 120, 0, 0, 0, 600},
        {"dan", "night",  m("30"), "N", "Gone",  Normal,        NotRequired,  m("29 23:50"), 0,              0,  0,  60},
    };
    // clang-format on
}

Pellucor::Register Staff()
{
    Pellucor::Register company = SmallCompany();
    company.Persons.clear();
    const auto put = [&](PersonInfo person, corvane::PersonGender gender, const std::string& designation) {
        person.Gender = gender;
        person.Designation = designation;
        company.Persons.push_back(person);
    };
    using enum corvane::PersonGender;
    put(Person("ann", "office", "Archer, Ann", "10"), Female, "Clerk");
    put(Person("bob", "plant", "Bob", "9"), Male, "");
    put(Person("cat", "plant", "Cat", "011"), Female, "Fitter");
    put(Person("dan", "night", "Dan", "12"), Male, "Guard");
    put(Person("eve", "office", "Eve", "E50"), Female, "Clerk");
    return company;
}

bool StoreSettings()
{
    const auto addPeriod = [](TimePeriodParam period) {
        period.BeginSignInTime = 30;
        period.EndSignOutTime = 90;
        return CTimePeriodManager::Instance()->AddTimePeriod(period);
    };
    return addPeriod(MakePeriod("Day")) && addPeriod(MakePeriod("Early", "06:00", "08:00")) &&
           addPeriod(MakePeriod("Night", "22:00", "06:00")) &&
           CAttendanceConfigManager::Instance()->SetBaseConfig(
               {.CompanyName = "Acme, Inc.", .StartDateOfMonth = 24, .ReportColor = 0xFF, .WeekEndSign = "W"}) &&
           CHolidayConfigManager::Instance()->AddHolidayConfig({"Spring", March("25"), March("25")}) &&
           CVacateTypeManager::Instance()->AddVacateTypes({{"Trip"}, {"Sick", "Cold;"}});
}

bool StoreResults()
{
    const OvertimeStatisticsParam overtime[] = {{"ann", "office", March("23"), 600, OvertimeType::Workday},
                                                {"ann", "office", March("24"), 30, OvertimeType::RestDay},
                                                {"ann", "office", March("30"), 90, OvertimeType::Workday},
                                                {"cat", "office", March("25"), 180, OvertimeType::Holiday},
                                                {"dan", "night", March("28"), 1500, OvertimeType::Weekend}};
    const std::vector<corvane::CardLogRecord> swipes = {
        {"office", "ann", March("30 05:29:59")}, {"office", "ann", March("30 05:30")},
        {"office", "ann", March("30 08:55")},    {"office", "ann", March("30 08:55"), "second card"},
        {"plant", "ann", March("30 12:00")},     {"office", "ann", March("30 18:30")},
        {"night", "bob", March("30 09:00")},     {"night", "dan", March("28 22:00")},
        {"night", "dan", March("29 07:30")},     {"night", "dan", March("29 07:30:01")}};

    return std::ranges::all_of(Details(),
                               [](auto& row) { return CAttendanceDetailManager::AddAttendanceDetail(row, false); }) &&
           std::ranges::all_of(
               overtime, [](auto& row) { return COvertimeStatisticsManager::AddOvertimeStatistics(row, false); }) &&
           COriginalRecordManager::InsertOriginalRecords(swipes) &&
           CVacateInfoManager::AddVacateInfo({{"cat", "plant", "Sick", "Cold", March("30"), March("30 23:00")}});
}

/// Early at the start and late at the end, two days running: the runs of late and early days and the duty grid look
/// only at a late start and an early end.
bool StoreLateEndsAndEarlyStarts()
{
    return std::ranges::all_of(Lines{"26", "27"}, [](const std::string& day) {
        return CAttendanceDetailManager::AddAttendanceDetail(
            {"eve", "office", March(day), "S", "Day", EarlyLeave, Late, March(day + " 09:00"), March(day + " 17:00")},
            false);
    });
}

class StatisticalForms : public CGuiTest
{
protected:
    void SetUp() override
    {
        CModelMananger::Instance();
        ASSERT_TRUE(StoreSettings() && StoreResults());
        SetClock("2026-03-31 09:00:00");
        m_page = std::make_unique<StatisticsReportWidget>();
        m_page->show();
        SetDays("25", "30");
    }

    void SetDays(const QString& first, const QString& last)
    {
        SetTime(*m_page, "dateEdit_beginDate", "2026-03-" + first);
        SetTime(*m_page, "dateEdit_endDate", "2026-03-" + last);
    }

    void Pick(const Texts& names) { PickPersons(*this, Find(*m_page, "lineEdit_person"), names); }

    void Generate(const QString& form)
    {
        Choose(*m_page, "comboBox_formType", form);
        Click(*m_page, "pushButton_generateForm");
    }

    /// The heading, then the records.
    Lines Preview(const QString& form)
    {
        Generate(form);
        Lines lines;
        for (const QString& line : TakePreview(*m_page))
            lines.push_back(line.toStdString());
        return lines;
    }

    /// The rows between the company, title and range and the signatures, which every workbook must have.
    Lines Workbook(const QString& form, const std::string& range)
    {
        Generate(form);
        const Lines rows = ReadWorkbook(m_opened.Take().at(0));
        EXPECT_EQ(Lines(rows.begin(), rows.begin() + 3), (Lines{"Acme, Inc.", form.toStdString(), range}));
        const auto signatures = std::ranges::find_if(rows, Matches(StartsWith("Checked By")));
        EXPECT_THAT(boost::join(Lines(signatures, rows.end()), "|"),
                    MatchesRegex("Checked By: _+\\|Approved By: _+\\|Date/Time: 31/03/2026 09:0."));
        return {rows.begin() + 3, signatures};
    }

    CCompany m_company{Staff()};
    COpenedFiles m_opened;
    std::unique_ptr<StatisticsReportWidget> m_page;
};

const std::string PeriodHeaders =
    "SNO|Employee No.|Employee Name|Department|Designation|Sex|Date|Day Of Week|Time Period|";
const std::string Legend =
    "Note: (M) = Manual Attendance; LV = Leave; LC = Late Come; EL = Early Going; L&E = Late And "
    "Early; P = Present; OT = Overtime; A = Absent; WO/WOFF = Weekend; H = Holiday;";

} // namespace

TEST_F(StatisticalForms, AsksForTheCriteriaOfTheChosenForm)
{
    const auto shown = [&] {
        QStringList names;
        for (const char* name : {"comboBox_depart", "lineEdit_person", "dateEdit_endDate", "dateEdit_month"}) {
            if (Find(*m_page, name).isVisible())
                names << name;
        }
        return names.join(' ');
    };
    EXPECT_EQ(shown(), "lineEdit_person dateEdit_month");

    SetDays("30", "25");
    Generate("Daily Report");
    EXPECT_EQ(shown(), "lineEdit_person dateEdit_endDate");
    EXPECT_EQ(TakeHints(), Texts{"lineEdit_person: Please choose person."});
    EXPECT_THAT(TakeNotices(), IsEmpty());

    Pick({"Eve", "Bob"});
    EXPECT_THAT(Find<QLineEdit>(*m_page, "lineEdit_person").text(), AnyOf("Bob;Eve", "Eve;Bob"));
    Generate("Staff's On-Off Duty Form");
    EXPECT_EQ(shown(), "comboBox_depart dateEdit_endDate");
    EXPECT_EQ(TakeNotices(), Texts{"Start date cannot be later than the end date."});
    EXPECT_THAT(Preview("Month's Overtime Detail Form"), SizeIs(3));

    SetDays("26", "26");
    Generate("Continuous Absentee Report");
    EXPECT_EQ(TakeNotices(), Texts{"No record to generate form."});
}

TEST_F(StatisticalForms, DigitsTypedAfterThePickGoIntoTheBeginDateEveryTime)
{
    Choose(*m_page, "comboBox_formType", "Daily Report");
    const std::pair<const char*, const char*> picks[] = {{"Bob", "27"}, {"Dan", "28"}};
    for (const auto& [person, day] : picks) {
        QApplication::setActiveWindow(m_page.get());
        Pick({person});
        // The window comes back to the front as the picker closes.
        QApplication::setActiveWindow(m_page.get());
        QTest::keyClicks(QApplication::focusWidget(), QString("202603") + day);
        Workbook("Daily Report", "from " + std::string(day) + "/03/2026 to 30/03/2026");
    }
}

TEST_F(StatisticalForms, MonthOvertimeListsEverybodyUnderTheirPresentDepartment)
{
    const std::string overtimeHeaders = "Weekday Overtime|Weekend Overtime|Holiday Overtime|Total Overtime";
    Pick({"Acme"});
    EXPECT_THAT(
        Preview("Month's Overtime Statistics Form"),
        ElementsAre("Month's Overtime Statistics Form|Unit: times|2026-03-24 - 2026-04-23|Job Number|Name|Department|" +
                        overtimeHeaders,
                    "E50|Eve|Office|0|0|0|0", "9|Bob|Plant|0|0|0|0", "10|Archer, Ann|Office|2|0|0|2",
                    "011|Cat|Plant|0|0|1|1", "12|Dan|Night Crew|0|1|0|1"));

    const std::string april(24, '|');
    EXPECT_THAT(
        Preview("Month's Overtime Detail Form"),
        ElementsAre(AllOf(HasSubstr("|Name|24|25|26|27|28|29|30|31|1|2|"), EndsWith(overtimeHeaders + "|Unit: Hours")),
                    "E50|Eve|-|-|-|-|-|-|-|-" + april + "0.0|0.0|0.0|0.0",
                    "9|Bob|-|-|-|-|-|-|-|-" + april + "0.0|0.0|0.0|0.0",
                    "10|Archer, Ann|0.5|-|-|-|-|-|1.5|-" + april + "2.0|0.0|0.0|2.0",
                    "011|Cat|-|3.0|-|-|-|-|-|-" + april + "0.0|0.0|3.0|3.0",
                    "12|Dan|-|-|-|-|25.0|-|-|-" + april + "0.0|25.0|0.0|25.0"));
}

TEST_F(StatisticalForms, DutySummaryHasASymbolForEachPastDay)
{
    ASSERT_TRUE(StoreLateEndsAndEarlyStarts());
    Pick({"Acme"});
    EXPECT_THAT(
        Preview("Month's Duty Summary Form"),
        ElementsAre(EndsWith("|22|23|normal|Late or Early|Absent|Vacate|Lack of time|Overtime|Weekend|No Record|"
                             "√|□|×|△|●|※|W|-"),
                    "Night Crew|Dan|-|-|-|-|※|●|√", "Office|Archer, Ann|-|-|□|□|W|W|※", "Office|Bob|-|-|×|×|W|W|-",
                    "Office|Eve|-|-|-|-|W|W|-", "Plant|Bob|-|-|-|-|×|×|×", "Plant|Cat|-|※|□|□|W|W|△"));
}

TEST_F(StatisticalForms, StaffDutyMarksOtherDaysAndWeekends)
{
    SetDays("28", "30");
    Choose(*m_page, "comboBox_depart", "Plant");
    EXPECT_THAT(Preview("Staff's On-Off Duty Form"),
                ElementsAre("Staff's On-Off Duty Form|2026-03-28 - 2026-03-30|Department|Name|Date|Shift|TimePeriod|"
                            "Check In Time|Check Out Time",
                            "Night Crew|Dan|2026-03-28|N|Night|22:00:00|06:00:00(+1)|#0000FF",
                            "Night Crew|Dan|2026-03-29|N|Night|22:00:00|00:00:00(+1)|#0000FF",
                            "Night Crew|Dan|2026-03-30|N||23:50:00(-1)|-|#000000",
                            "Plant|Bob|2026-03-28|S|Day|-|-|#0000FF", "Plant|Bob|2026-03-29|S|Day|-|-|#0000FF",
                            "Plant|Bob|2026-03-30|S|Day|09:00:00|-|#000000", "Plant|Cat|2026-03-30|S|Day|-|-|#000000"));
}

TEST_F(StatisticalForms, StaffDutyOfEverybodyIsByDepartmentNameDayShiftAndPeriod)
{
    // A second Bob in the plant, whose details come first, the early period before the day: equal lines keep the
    // order of their details. Bob's days in the office stay under the office.
    m_company.PutPerson(Person("ab", "plant", "Bob", "13"));
    for (const auto& [period, in, out] : {std::tuple("Early", "06:00", "08:00"), std::tuple("Day", "09:00", "17:00")}) {
        ASSERT_TRUE(CAttendanceDetailManager::AddAttendanceDetail({"ab", "plant", March("28"), "S", period, Normal,
                                                                   Normal, March(std::string("28 ") + in),
                                                                   March(std::string("28 ") + out)},
                                                                  false));
    }
    Choose(*m_page, "comboBox_depart", "Acme");
    EXPECT_THAT(
        Preview("Staff's On-Off Duty Form"),
        ElementsAre(StartsWith("Staff's On-Off Duty Form|2026-03-25 - 2026-03-30|"),
                    "Night Crew|Dan|2026-03-28|N|Night|22:00:00|06:00:00(+1)|#0000FF",
                    "Night Crew|Dan|2026-03-29|N|Night|22:00:00|00:00:00(+1)|#0000FF",
                    "Night Crew|Dan|2026-03-30|N||23:50:00(-1)|-|#000000",
                    "Office|Archer, Ann|2026-03-26|S|Day|09:10:00|17:00:00|#000000",
                    "Office|Archer, Ann|2026-03-27|S|Day|09:20:00|16:30:00|#000000",
                    "Office|Archer, Ann|2026-03-30|S|Day|08:55:00|18:30:00|#000000",
                    "Office|Archer, Ann|2026-03-30|S|Early|06:00:00|08:30:00|#000000",
                    "Office|Bob|2026-03-26|S|Day|-|-|#000000", "Office|Bob|2026-03-27|S|Day|-|-|#000000",
                    "Plant|Bob|2026-03-28|S|Day|09:00:00|17:00:00|#0000FF", "Plant|Bob|2026-03-28|S|Day|-|-|#0000FF",
                    "Plant|Bob|2026-03-28|S|Early|06:00:00|08:00:00|#0000FF", "Plant|Bob|2026-03-29|S|Day|-|-|#0000FF",
                    "Plant|Bob|2026-03-30|S|Day|09:00:00|-|#000000",
                    "Plant|Cat|2026-03-25|S|Day|09:00:00|12:00:00|#000000",
                    "Plant|Cat|2026-03-26|S|Day|09:00:00|16:00:00|#000000",
                    "Plant|Cat|2026-03-27|S|Day|09:00:00|16:45:00|#000000", "Plant|Cat|2026-03-30|S|Day|-|-|#000000"));
}

TEST_F(StatisticalForms, DepartmentSummaryAddsUpTheSummaryOfItsPersons)
{
    EXPECT_THAT(Preview("Department Attendance Summary Form"),
                ElementsAre("Department Attendance Summary Form|2026-03-25 - 2026-03-30|Department|Number of People|"
                            "Due|Actual|Late|Early|Absent|Overtime|Trip|Sick|N/A|N/A|N/A|N/A|N/A|N/A",
                            "Night Crew|1|2|2|0|0|0|1|0|0", "Office|2|6|4|2|1|2|1|0|0", "Plant|2|6|3|0|2|3|1|0|1"));

    SummaryMap summary;
    ASSERT_TRUE(CStatisticsSummaryCalculator::CalcSummary("plant", "", March("25"), March("30"), summary));
    EXPECT_THAT(summary.at({"bob", "plant"}), FieldsAre("bob", "plant", 3, 1, 0, 0, 3, 0, IsEmpty()));
    EXPECT_THAT(summary.at({"cat", "plant"}), FieldsAre("cat", "plant", 3, 2, 0, 2, 0, 1, Contains(Pair("Sick", 1))));
}

TEST_F(StatisticalForms, PeriodReportsListEachPeriodWithTheSwipesOfItsWindow)
{
    const std::string range = "from 28/03/2026 to 30/03/2026";
    const Lines line = {"#1|9|Bob|Plant|-|M|28/03/2026|Sat.|Day(09:00:00-17:00:00)|",
                        "#2|9|Bob|Plant|-|M|29/03/2026|Sun.|Day(09:00:00-17:00:00)|",
                        "#3|9|Bob|Plant|-|M|30/03/2026|Mon.|Day(09:00:00-17:00:00)|",
                        "#4|10|Archer, Ann|Office|Clerk|F|30/03/2026|Mon.|Early(06:00:00-08:00:00)|",
                        "#5|10|Archer, Ann|Office|Clerk|F|30/03/2026|Mon.|Day(09:00:00-17:00:00)|",
                        "#6|12|Dan|Night Crew|Guard|M|28/03/2026|Sat.|Night(22:00:00-06:00:00)|",
                        "#7|12|Dan|Night Crew|Guard|M|29/03/2026|Sun.|Night(22:00:00-06:00:00)|"};
    SetDays("28", "30");
    Pick({"Archer, Ann", "Bob", "Dan"});

    EXPECT_EQ(Workbook("Punch Report", range),
              (Lines{PeriodHeaders + "Records", line[0] + "-", line[1] + "-", line[2] + "09:00:00",
                     line[3] + "05:30:00 08:55:00", line[4] + "08:55:00 12:00:00 18:30:00",
                     line[5] + "22:00:00 07:30:00", line[6] + "-"}));
    EXPECT_EQ(Workbook("First-In Last-Out Report", range),
              (Lines{PeriodHeaders + "First-In|Last-Out", line[0] + "-|-", line[1] + "-|-", line[2] + "09:00:00|-",
                     line[3] + "06:00:00|08:30:00", line[4] + "08:55:00|18:30:00", line[5] + "22:00:00|06:00:00",
                     line[6] + "22:00:00|00:00:00"}));
    EXPECT_EQ(
        Workbook("Daily Report", range),
        (Lines{PeriodHeaders + "In|Out|Work|OT|Total|Late|Early|Absent|Leave|Status|Records",
               line[0] + "-|-|00:00|00:00|00:00|00:00|00:00|08:00|00:00|WOA|-",
               line[1] + "-|-|00:00|00:00|00:00|00:00|00:00|08:00|00:00|WOA|-",
               line[2] + "09:00:00|-|00:00|00:00|00:00|00:00|00:00|08:00|00:00|A|09:00:00",
               line[3] + "06:00:00|08:30:00|02:00|00:00|02:00|00:00|00:00|00:00|00:00|P(M)|05:30:00 08:55:00",
               line[4] + "08:55:00|18:30:00|08:00|01:30|09:30|00:00|00:00|00:00|00:00|OT|08:55:00 12:00:00 18:30:00",
               line[5] + "22:00:00|06:00:00|00:00|25:00|25:00|00:00|00:00|00:00|00:00|WOOT|22:00:00 07:30:00",
               line[6] + "22:00:00|00:00:00|02:00|00:00|02:00|00:00|00:00|00:00|00:00|WOP|-", Legend}));

    SetDays("27", "27");
    EXPECT_THAT(Workbook("Daily Report", "from 27/03/2026 to 27/03/2026"),
                Contains(EndsWith("|09:20:00|16:30:00|07:10|00:00|07:10|00:20|00:30|00:00|00:00|L&E|-")));
}

TEST_F(StatisticalForms, RunsOutlastAClockChangeButNotAMove)
{
    const std::string range = "from 25/03/2026 to 30/03/2026";
    const std::string headers = "SNO|Employee No.|Employee Name|Department|From Date|To Date|Days";
    ASSERT_TRUE(StoreLateEndsAndEarlyStarts());
    Pick({"Acme"});
    EXPECT_EQ(Workbook("Continuous Absentee Report", range),
              (Lines{headers, "#1|9|Bob|Office|26/03/2026|27/03/2026|#2", "#2|9|Bob|Plant|28/03/2026|30/03/2026|#3"}));
    EXPECT_EQ(Workbook("Continuous Late Report", range),
              (Lines{headers, "#1|10|Archer, Ann|Office|26/03/2026|27/03/2026|#2"}));
    EXPECT_EQ(Workbook("Continuous Early Going Report", range),
              (Lines{headers, "#1|011|Cat|Plant|26/03/2026|27/03/2026|#2"}));
}

TEST_F(StatisticalForms, MonthlyPerformanceIsOneBlockPerPerson)
{
    constexpr std::size_t Block = 11;
    Pick({"Acme"});
    const Lines rows = Workbook("Monthly Performance Report", "from 24/03/2026 to 23/04/2026");
    ASSERT_EQ(rows.size(), 4 * Block);
    const auto block = [&](int person) { return Lines(&rows[person * Block], &rows[person * Block] + Block); };

    EXPECT_THAT(block(1),
                ElementsAre("Employee No.: 10|Employee Name: Archer, Ann|Department: Office|Joining Date: 06/01/2020|"
                            "Designation: Clerk",
                            StartsWith("Day Of Month|24|25|26|27|28|29|30|31|1|"),
                            StartsWith("In|-|-|09:10|09:20|-|-|06:00/08:55|-|"),
                            StartsWith("Out|-|-|17:00|16:30|-|-|08:30/18:30|-|"),
                            StartsWith("OT|0:00|0:00|0:00|0:00|0:00|0:00|0:00/1:30|0:00|"),
                            StartsWith("Late Come|0:00|0:00|0:10|0:20|0:00|0:00|0:00/0:00|"),
                            StartsWith("Early Leave|0:00|0:00|0:00|0:30|0:00|0:00|0:00/0:00|"),
                            StartsWith("Total Hrs|0:00|0:00|7:50|7:10|0:00|0:00|2:00/9:30|"),
                            StartsWith("Status|-|H|LC|L&E|WO|WO|OT(M)|-|"),
                            "Summary|PresnetDays:1; Weekend:8; Leave:0; Manual Attendance:1; OT Hrs:01:30; OT Days:1; "
                            "Total Hrs:26:30; Absent Days:0; Late Come Days:2; Early Leave Days:1",
                            Legend));
    EXPECT_THAT(block(0), IsSupersetOf({ContainsRegex("Bob\\|Department: Plant"), ContainsRegex("Absent Days:5;")}));
    EXPECT_THAT(block(2), Contains(HasSubstr("PresnetDays:1; Weekend:8; Leave:1;")));
    EXPECT_THAT(block(3), Contains(StartsWith("Total Hrs|0:00|0:00|0:00|0:00|25:00|2:00|1:00|")));

    // February's attendance month has 28 days.
    ASSERT_TRUE(CAttendanceDetailManager::AddAttendanceDetail({"eve", "office", March("23")}, false));
    SetTime(*m_page, "dateEdit_month", "2026-02-10");
    EXPECT_THAT(Workbook("Monthly Performance Report", "from 24/02/2026 to 23/03/2026"),
                IsSupersetOf({EndsWith("|22|23|-|-|-"), EndsWith("|WO|WO|P| | | ")}));
}

TEST_F(StatisticalForms, ManyChosenPersonsGiveTheSameLinesAsFew)
{
    Pick({"Office", "Dan"});
    const Lines ofFew = Workbook("Daily Report", "from 25/03/2026 to 30/03/2026");

    m_company.Change([](Pellucor::Register& company) {
        company.Departments.push_back({"temps", "acme", "Temps"});
        for (int number = 100; number < 200; ++number)
            company.Persons.push_back(Person(std::to_string(number), "temps", "Temp"));
    });
    Pick({"Temps"});
    EXPECT_EQ(Workbook("Daily Report", "from 25/03/2026 to 30/03/2026"), ofFew);
}

TEST_F(StatisticalForms, AFailedReadNeverYieldsAForm)
{
    Pick({"Acme"});
    const auto& forms = Find<QComboBox>(*m_page, "comboBox_formType");
    ASSERT_EQ(forms.count(), 12);
    for (int form = 0; form < forms.count(); ++form) {
        for (int step = 0;; ++step) {
            SCOPED_TRACE(forms.itemText(form).toStdString() + ", statement " + std::to_string(step));
            const CDatabaseFault fault(CDatabaseFault::Read, step);
            const bool produced = !Preview(forms.itemText(form)).empty() || !m_opened.Take().empty();
            ASSERT_NE(produced, fault.HasStruck());
            if (produced)
                break;
            ASSERT_EQ(TakeNotices(), Texts{"Query failed, the database could not be read."});
        }
    }
}
