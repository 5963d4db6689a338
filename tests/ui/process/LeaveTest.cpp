/*
 * Adds, changes and deletes leave through the process tab and checks the list, the VacateInfo
 * table and the recalculated daily statuses after each change. The fixture switches the tab to
 * leave on construction, so the shared Add, Modify and Delete act on that list. The remaining
 * tests cover the order of the dialog's refusals, records whose person or type is no longer known,
 * and database faults, after which neither table may have changed.
 */
#include "ProcessTabFixture.h"

#include <QComboBox>
#include <QTextEdit>

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Leave : public CProcessTabTest
{
protected:
    // The tab is shared with the fill checks, so without this step the buttons would open the
    // other kind of dialog.
    Leave() { ShowLeave(); }

    static void SetPeriod(QDialog& dialog, const QString& start, const QString& end)
    {
        SetTime(dialog, "pStartTime", start);
        SetTime(dialog, "pEndTime", end);
    }

    // Choosing the main type alone leaves the first subtype, "Ill", selected. A date without a
    // time means midnight, so the leave runs from 00:00:00 to 23:59:59 of the day.
    void Enter(QDialog& dialog, const Texts& names, const QString& day)
    {
        Choose(dialog, "m_pCmbMainType", "Off");
        SetPeriod(dialog, day, day + " 23:59:59");
        PickPersons(*this, Find(dialog, "m_pEditProposer"), names);
        Type(dialog, "m_pEditNotes", "flu");
    }
};

TEST_F(Leave, AddingModifyingAndDeletingChangeTheResults)
{
    Add([&](QDialog& dialog) {
        Enter(dialog, {"Office"}, "2026-03-03");
        // A picked department is replaced by its members, and the one confirmation then stores a
        // record for each of them.
        EXPECT_EQ(Find(dialog, "m_pEditProposer").property("text").toString(), "Ann Archer;Bob Baker;");
        ClickConfirm(dialog);
    });
    EXPECT_THAT(Rows(m_list),
                ElementsAre("1001|Ann Archer|Acme/Office|Off|Ill|2026-03-03 00:00:00|2026-03-03 23:59:59|flu",
                            "1002|Bob Baker|Acme/Office|Off|Ill|2026-03-03 00:00:00|2026-03-03 23:59:59|flu"));
    EXPECT_THAT(StoredStatuses(), IsSupersetOf({"ann|2026-03-03|8|8", "bob|2026-03-03|8|8"}));

    // Row 1 is Bob. His new start is later than Ann's, so he moves up to row 0, and Ann is the one
    // at row 1 when it is deleted below.
    Modify(1, [&](QDialog& dialog) {
        Choose(dialog, "m_pCmbSubType", "Wedding");
        SetPeriod(dialog, "2026-03-06 08:00", "2026-03-06 18:00");
        ClickConfirm(dialog);
    });
    EXPECT_EQ(Rows(m_list).at(0), "1002|Bob Baker|Acme/Office|Off|Wedding|2026-03-06 08:00:00|2026-03-06 18:00:00|flu");
    // Both ends of the move are recalculated: Bob's 3rd loses its leave and goes back to 5, while
    // the 6th gains it.
    EXPECT_THAT(StoredStatuses(), IsSupersetOf({"ann|2026-03-03|8|8", "bob|2026-03-03|5|5", "bob|2026-03-06|8|8"}));

    // The question is answered with no, so both records must survive.
    Delete({0, 1}, ImpactQuestion, false);
    EXPECT_EQ(Rows(m_list).size(), 2U);
    Delete({1}, ImpactQuestion);
    EXPECT_THAT(Column(m_list, 1), ElementsAre("Bob Baker"));
    EXPECT_THAT(Sql("SELECT PersonGUID FROM VacateInfo"), ElementsAre("bob"));
    EXPECT_THAT(StoredStatuses(), Contains("ann|2026-03-03|5|5"));
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(Leave, DialogRefusesInOrder)
{
    // Two separate periods for Bob, from the 2nd to the 3rd and from the 5th to the 6th, both
    // ending at midnight. The first clashes with a new record, and later with a change to the
    // second.
    StoreLeave({"bob", "office", "Off", "Ill", At("2026-03-02"), At("2026-03-03")});
    StoreLeave({"bob", "office", "Off", "Ill", At("2026-03-05"), At("2026-03-06")});
    Add([&](QDialog& dialog) {
        SetPeriod(dialog, "2025-12-09 23:59:59", "2026-03-01");
        EXPECT_EQ(Refusal(dialog), "pStartTime: Can not add vacate record before recent 3 months.");
        // 2025-12-10 is the earliest start allowed, so the end is now the one that is too old. It
        // also lies before the start, but the age is checked first.
        SetPeriod(dialog, "2025-12-10", "2025-12-09");
        EXPECT_EQ(Refusal(dialog), "pEndTime: Can not add vacate record before recent 3 months.");
        SetPeriod(dialog, "2026-03-03 00:00:01", "2026-03-03");
        EXPECT_EQ(Refusal(dialog), "pStartTime: The end time cannot be earlier than the start time.");
        // Start and end may be equal; the refusal moves on to the missing name.
        SetPeriod(dialog, "2026-03-03", "2026-03-03");
        EXPECT_EQ(Refusal(dialog), "m_pEditProposer: Please enter a name.");
        PickPersons(*this, Find(dialog, "m_pEditProposer"), {"Acme"});
        // The new leave merely touches the last moment of Bob's first period, and that already
        // counts as an overlap. The whole company is picked, and the hint names the one person
        // concerned.
        EXPECT_EQ(Refusal(dialog), "pStartTime: Bob Baker:Repeat Date.");

        // The fault lasts until the script ends. The empty type is still refused with its own
        // hint, so that check comes before the search for overlapping records.
        const CDatabaseFault fault(CDatabaseFault::Read);
        ClickConfirm(dialog);
        EXPECT_THAT(TakeNotices(), ElementsAre("Query failed, the database could not be read."));
        Find<QComboBox>(dialog, "m_pCmbMainType").clear();
        EXPECT_EQ(Refusal(dialog), "m_pCmbMainType: Input cannot be empty.");
    });

    Search();
    // The latest start comes first, so this is the leave from the 5th to the 6th.
    Modify(0, [&](QDialog& dialog) {
        SetPeriod(dialog, "2025-12-01", "2026-03-06");
        EXPECT_EQ(Refusal(dialog), "pStartTime: Can not modify vacate record before recent 3 months.");
        SetPeriod(dialog, "2026-03-03", "2026-03-06");
        EXPECT_EQ(Refusal(dialog), "pStartTime: Bob Baker:Repeat Date.");
        // The new period covers the record's own old one, which is not held against it; a clash
        // counts only with other records.
        SetPeriod(dialog, "2026-03-04", "2026-03-06");
        ClickConfirm(dialog);
    });
    EXPECT_THAT(Column(m_list, 5), ElementsAre("2026-03-04 00:00:00", "2026-03-02 00:00:00"));
}

TEST_F(Leave, RecordOfAnUnknownPersonAndTypeCanBeModifiedAndDeleted)
{
    // Neither the person nor the type "Sabbatical" is set up, so the dialog cannot look them up.
    StoreLeave({"gone", "office", "Sabbatical", "Study", At("2026-03-20"), At("2026-03-21")});
    Search();
    Modify(0, [&](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "m_pCmbMainType").isEnabled());
        Type(dialog, "m_pEditNotes", "left us");
        ClickConfirm(dialog);
    });
    // Type and cause come back as stored although the dialog has no such choice; just the remark
    // has changed.
    EXPECT_THAT(Sql("SELECT PersonGUID, VacateType, VacateCause, Remark FROM VacateInfo"),
                ElementsAre("gone|Sabbatical|Study|left us"));

    Delete({0}, "Sure delete?");
    EXPECT_THAT(Sql("SELECT * FROM VacateInfo"), IsEmpty());
}

TEST_F(Leave, FailureAtAnyWriteChangesNothingAndKeepsWhatWasEntered)
{
    // A set keeps each distinct notice once and in alphabetical order, which the comparison at the
    // end relies on.
    std::set<QString> notices;
    std::optional<CDatabaseFault> fault;
    int step = 0;
    // Runs each time the dialog appears. It first checks that the previous attempt left the tables
    // empty and the remark in place, then lets a later write fail (step 0, 1, 2 and so on) and
    // confirms again.
    std::function<void(QDialog&)> retry = [&](QDialog& dialog) {
        EXPECT_EQ(Find<QTextEdit>(dialog).toPlainText(), "flu");
        EXPECT_THAT(Rows(m_list), IsEmpty());
        EXPECT_THAT(Sql("SELECT 1 FROM VacateInfo UNION ALL SELECT 1 FROM AttendanceDetail"), IsEmpty());
        for (const QString& notice : TakeNotices())
            notices.insert(notice);
        // Replaces the previous fault, so one at a time is in force.
        fault.emplace(CDatabaseFault::Write, step++);
        ClickConfirm(dialog);
    };
    // Registered before Add, because the dialogs that follow a failure appear while Add is still
    // running.
    OnEveryDialog(retry);
    Add([&](QDialog& dialog) {
        Enter(dialog, {"Office"}, "2026-03-03");
        retry(dialog);
    });

    // The last fault found no write left to strike, so that attempt went through and the earlier
    // ones had covered the writes before it.
    EXPECT_FALSE(fault->HasStruck());
    EXPECT_EQ(Rows(m_list).size(), 2U);
    EXPECT_THAT(notices,
                ElementsAre("Calculate attendance of 2026-03-02, 2026-03-03 failed. The change itself was not saved.",
                            "Save failed, the database could not be written."));

    // Lets the writes succeed and the commit fail, which must still leave both records in the
    // list.
    fault.emplace(CDatabaseFault::Commit);
    Delete({0}, ImpactQuestion);
    EXPECT_THAT(TakeNotices(), ElementsAre("Save failed, the database could not be written."));
    EXPECT_EQ(Rows(m_list).size(), 2U);
}

} // namespace
} // namespace Testing
