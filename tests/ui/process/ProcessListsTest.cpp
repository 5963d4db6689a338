/*
 * Checks what the two lists of the process tab have in common: searching, keeping their state when
 * the tab switches between them, enabling buttons, and passing their rows to the export and the
 * report. The constructor stores two fill checks and one leave, and the tests read the outcome
 * from the tab's widgets, the collected notices, the exported file or the report preview. Notices
 * pile up until they are taken, so one assertion can cover a whole series of searches.
 */
#include "ProcessTabFixture.h"

#include "Pellucor/PublicClientController.h"
#include "support/Reports.h"

#include <QFile>

namespace Testing {
namespace {

using Rollcall::FillCheckType;
using testing::ElementsAre;
using testing::IsEmpty;

class ProcessLists : public CProcessTabTest
{
protected:
    // The records carry awkward values on purpose of the checks below: a job number above the
    // 32-bit range, a remark with a comma that the export has to quote, an empty cause, and an end
    // in 2040, past the 2038 limit of 32-bit time.
    ProcessLists()
    {
        m_company.PutPerson(Person("eve", "night", "Eve", "9000000000"));
        StoreFillCheck({"ann", "office", FillCheckType::CheckIn, At("2026-03-02 09:00"), "late, bus"});
        StoreFillCheck({"eve", "night", FillCheckType::CheckOut, At("2026-03-03 06:00")});
        StoreLeave({"cat", "plant", "Trip", "", At("2026-02-01"), At("2040-01-01"), "fair"});
    }

    QString Shown(const QString& name) { return Find(m_tab, name).property("text").toString(); }
    bool IsEnabled(const QString& name) { return Find(m_tab, name).isEnabled(); }
};

TEST_F(ProcessLists, SearchChecksItsCriteriaAndSaysWhenItFindsNothing)
{
    Search();
    // The begin is one second after the end. This search and the next are refused without touching
    // the rows found by the first.
    Search("2026-03-02 09:00:01", "2026-03-02 09:00:00");
    // With the clock at 2026-03-10 the twelve months reach back to the start of 2025-03-10, one
    // second after this time.
    Search("2025-03-09 23:59:59");
    EXPECT_THAT(Column(m_list, 0), ElementsAre("9000000000", "1001"));
    // Both limits are inclusive, so a range of a single moment finds the check made at that
    // moment.
    Search("2026-03-02 09:00", "2026-03-02 09:00");
    EXPECT_THAT(Column(m_list, 1), ElementsAre("Ann Archer"));
    // Starts exactly at the limit, so the search is carried out and reports that it found nothing.
    Search("2025-03-10", "2025-03-11");
    {
        // The block ends the fault before the leave list is searched.
        const CDatabaseFault fault(CDatabaseFault::Read);
        Search();
    }
    ShowLeave();
    Search("2025-03-09");
    EXPECT_THAT(TakeNotices(), ElementsAre("The start time should be earlier than the end time.",
                                           "Only can search attendance Fill Check data in recent 12 months.",
                                           "No result.", "Query failed, the database could not be read.",
                                           "Only can search attendance Vacate data in recent 12 months."));
}

TEST_F(ProcessLists, EachKindKeepsItsCriteriaRowsAndOrder)
{
    Search();
    // Sorts by job number, which turns the order of the search, Eve before Ann, around.
    ClickHeader(m_list, 0);
    // These criteria are entered but not searched with; switching kinds must keep them all the
    // same.
    Choose(m_tab, "m_pComboBoxDepart", "Plant");
    Type(m_tab, "m_pLineEditName", "Eve");

    ShowLeave();
    EXPECT_EQ(Shown("m_pLineEditName"), "");
    // Clicks the button directly, since the Search helper would overwrite the leave list's own
    // default dates.
    Click(m_tab, "m_pToolButtonSearch");
    EXPECT_THAT(Column(m_list, 6), ElementsAre("2040-01-01 00:00:00"));
    Click(m_tab, "m_pToolButtonReset");
    EXPECT_THAT(Rows(m_list), IsEmpty());
    // Reset returns the end to the last second of today.
    EXPECT_EQ(Shown("m_pDateTimeEditEnd"), "2026-03-10 23:59:59");

    ShowFillChecks();
    // The rows are still the ones sorted by header, not the result of a new search for Eve in
    // Plant.
    EXPECT_THAT(Column(m_list, 1), ElementsAre("Ann Archer", "Eve"));
    EXPECT_EQ(Find(m_tab, "m_pComboBoxDepart").property("currentText").toString(), "Plant");
    EXPECT_EQ(Shown("m_pLineEditName"), "Eve");
    EXPECT_EQ(Shown("m_pDateTimeEditBegin"), "2026-03-01 00:00:00");
}

TEST_F(ProcessLists, ButtonsFollowTheSelection)
{
    // The pair holds Modify first, then Delete.
    const auto modifyAndDelete = [&] {
        return std::pair(IsEnabled("m_pToolButtonMod"), IsEnabled("m_pToolButtonDel"));
    };
    Search();
    EXPECT_EQ(modifyAndDelete(), std::pair(false, false));
    SelectRows(m_list, {0});
    EXPECT_EQ(modifyAndDelete(), std::pair(true, true));
    // Two rows are selected now: a modification takes a single record, a deletion takes several.
    Find<QTreeView>(m_list).selectAll();
    EXPECT_EQ(modifyAndDelete(), std::pair(false, true));
    // A new search drops the selection, and so does changing to the other list below.
    Search();
    EXPECT_EQ(modifyAndDelete(), std::pair(false, false));
    SelectRows(m_list, {0});
    ShowLeave();
    EXPECT_EQ(modifyAndDelete(), std::pair(false, false));
}

TEST_F(ProcessLists, TabNeedsTheRightToManage)
{
    // Replaces the user's rights with the one for statistics; the frame is then told to apply them
    // to its widgets.
    CPublicClientController::Instance()->SetRights({Pellucor::AttendanceStatisticsRight});
    m_frame.UpdateRights();
    for (const char* name :
         {"m_pListWidgetProcess", "m_pToolButtonAdd", "m_pToolButtonSearch", "m_pPushButtonManualCalc"})
        EXPECT_FALSE(IsEnabled(name)) << name;
}

TEST_F(ProcessLists, BothListsAreExportedAndReported)
{
    // The path is chosen without an extension, and the export adds ".csv". simplified() turns line
    // breaks into spaces, so the last record can be compared as the end of one string.
    const auto exported = [&] {
        ChooseFile(SitePath("list"));
        Click(m_tab, "m_pToolButtonExport");
        return QString::fromStdString(ReadFile(SitePath("list.csv"))).simplified();
    };
    const auto reported = [&] {
        Click(m_tab, "m_pToolButtonForm");
        return TakePreview(m_frame);
    };

    Search();
    EXPECT_TRUE(exported().endsWith("1001,Ann Archer,Acme/Office,Fill Check In,2026-03-02 09:00:00,\"late, bus\""));
    EXPECT_TRUE(ProposedFile().endsWith("/Fill Check Record.csv"));
    // The report shortens the department to its last part, "Night Crew", where the export writes
    // the full path.
    EXPECT_THAT(reported(), ElementsAre("Fill Check Record|Job Number|Name|Department|Check Type|Check Time|Check Note",
                                        "9000000000|Eve|Night Crew|Fill Check Out|2026-03-03 06:00:00|",
                                        "1001|Ann Archer|Office|Fill Check In|2026-03-02 09:00:00|late, bus"));

    ShowLeave();
    Search();
    // Removes the first export so that its content cannot be mistaken for the second.
    QFile::remove(SitePath("list.csv"));
    // The empty cause leaves two commas in a row.
    EXPECT_TRUE(exported().endsWith("1003,Cat Cooper,Acme/Plant,Trip,,2026-02-01 00:00:00,2040-01-01 00:00:00,fair"));
    EXPECT_THAT(reported(),
                ElementsAre("Leave Business Trip Record|Job Number|Name|Department|Vacate Type|Vacate Cause|"
                            "Start Time|End Time|Vacate Note",
                            "1003|Cat Cooper|Plant|Trip||2026-02-01 00:00:00|2040-01-01 00:00:00|fair"));
}

} // namespace
} // namespace Testing
