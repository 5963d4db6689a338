/*
 * Repeats each save with a database failure at its first write, then at its second and so on until
 * it gets through, and checks after each failure that one notice told of it and that tables and
 * lists are as before. The clerk's helpers pass their storing action to the virtual Save, which
 * holds this loop here; Try switches the faults on and checks that the save changed the tables in
 * the end. The saves in a list build on each other, so their order matters: what one adds, a later
 * one modifies or deletes.
 */
#include "Clerk.h"

#include "support/DatabaseFault.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTreeView>

#include <set>

namespace Testing {
namespace {

using testing::ElementsAre;

const QString ImpactQuestion = "If you delete these records will impact on the attendance result, sure delete?";

/// Every save meets a failure at each of its writes in turn, before it goes through.
class FailedSaves : public CClerkTest
{
protected:
    using Saves = std::initializer_list<std::pair<const char*, std::function<void()>>>;

    FailedSaves()
    {
        SetClock("2026-03-09 08:00:00");
        WriteSmallRegister();
        StartHost();
        // The dialogs of fill checks and leave come back after a failure.
        OnEveryDialog([](QDialog&) {});
    }

    void Try(const Saves& saves, CDatabaseFault::Kind kind = CDatabaseFault::Write)
    {
        // Stays on to the end of the test, so whatever has to be set up without faults comes
        // before Try.
        m_withFaults = true;
        m_kind = kind;
        for (const auto& [name, save] : saves) {
            SCOPED_TRACE(name);
            const Lines before = Stored();
            ASSERT_NO_FATAL_FAILURE(save());
            // An action that writes nothing meets no fault and would pass the loop in Save at
            // once; this catches it.
            EXPECT_TRUE(Stored() != before);
        }
    }

    void Save(const std::function<void()>& action) override
    {
        if (!m_withFaults)
            return action();

        const Lines stored = Stored();
        const Texts shown = Shown();
        // Notices left from earlier steps would otherwise be counted as this save's.
        TakeNotices();
        // The step is the write that fails, counted from 0. A save of three writes fails at steps
        // 0, 1 and 2; at step 3 no fault strikes, the action has gone through and the loop ends.
        // The action must therefore be one that can be repeated on the page or dialog as a failure
        // leaves it.
        for (int step = 0;; ++step) {
            const CDatabaseFault fault(m_kind, step);
            action();
            if (!fault.HasStruck())
                break;
            const Texts notices = TakeNotices();
            // Exactly one notice is asked for, so a failure told twice is an error too, and
            // front() below has something to read.
            ASSERT_THAT(notices, ElementsAre(testing::Truly(TellsOfFailure))) << "step " << step;
            // The set holds the texts sorted, which lets a test list them with ElementsAre.
            m_failures.insert(notices.front());
            ASSERT_EQ(Stored(), stored) << "step " << step;
            ASSERT_EQ(Shown(), shown) << "step " << step;
            if (m_kind == CDatabaseFault::LogSync) {
                ASSERT_EQ(StoredAfterACrash(), stored) << "step " << step;
            }
        }
        // Other notices may come with the attempt that goes through, but none of a failure.
        EXPECT_THAT(TakeNotices(), testing::Not(testing::Contains(testing::Truly(TellsOfFailure))));
    }

    static bool TellsOfFailure(const QString& notice) { return notice.contains("failed"); }

    static Lines Stored()
    {
        Lines rows;
        for (const std::string& table : TableNames())
            std::ranges::copy(Dump(table), std::back_inserter(rows));
        return rows;
    }

    /// What a start would find after the host was killed now: SQLite reads the log again, whole.
    static Lines StoredAfterACrash()
    {
        const QString crashed = SitePath("crashed/Attendance");
        // QFile::copy does not overwrite, so the copy from the step before has to go first.
        QDir(SitePath("crashed")).removeRecursively();
        QDir().mkpath(SitePath("crashed"));
        // The files are copied while the host runs, as a kill at this moment would leave them. The
        // -shm file stays behind, so SQLite has to build the index of the log afresh from the log
        // itself.
        for (const QString suffix : {"", "-wal"}) {
            if (QFile::exists(SitePath("Attendance" + suffix))) {
                EXPECT_TRUE(QFile::copy(SitePath("Attendance" + suffix), crashed + suffix));
            }
        }
        Lines rows;
        for (const std::string& table : TableNames()) {
            // The lines are compared with those of Stored, so they need the same form and order:
            // the table's name first, and sorted within each table.
            Lines tableRows = Sql("ATTACH '" + crashed.toStdString() + "' AS crashed; SELECT '" + table +
                                  "', * FROM crashed." + table);
            std::ranges::sort(tableRows);
            std::ranges::copy(tableRows, std::back_inserter(rows));
        }
        return rows;
    }

    /// The rows of every list of every page and open dialog. Most of them are made from the caches.
    Texts Shown()
    {
        // Delivers the events still queued, so that an update waiting among them is in the lists
        // before they are read.
        QCoreApplication::processEvents();
        Texts rows;
        for (QTreeView* list : Window().findChildren<QTreeView*>())
            std::ranges::copy(Rows(*list), std::back_inserter(rows));
        // Neither the order of the lists nor that of their rows is to count as a change.
        std::ranges::sort(rows);
        return rows;
    }

    static QWidget& WithFirstRow(QWidget& page)
    {
        // Needs a row in the list, so the save that adds one has to come earlier.
        ClickCell(ListOf(page), 0);
        return page;
    }

    static Script Typing(const QString& field, const QString& text)
    {
        // Captures copies of the strings, as the script runs after this method has returned.
        return [=](QDialog& dialog) { Type(dialog, field, text); };
    }

    /// The Office is absent on Monday the 9th, and it is the day after.
    void PassAWorkingDay()
    {
        AddTimeFrame("Day", "09:00", "17:00");
        AddShift("Days", 0);
        // The schedule begins today, so it has to be stored before the night passes. With results
        // for the 9th in place, a later change to that day has to calculate it again, which gives
        // the save more to fail at.
        ScheduleDepartment("Office", "Days");
        ASSERT_TRUE(PassNight("2026-03-10", "SELECT 1 FROM AttendanceDetail"));
    }

    /// The notices of the failed saves so far, each once.
    std::set<QString> m_failures;

private:
    bool m_withFaults = false;
    CDatabaseFault::Kind m_kind = CDatabaseFault::Write;
};

// The sub type is deleted before the main type it was added to, and the check point and the
// holiday are added before WithFirstRow looks for them.
TEST_F(FailedSaves, OfSettingsAreReportedAndChangeNothing)
{
    PassAWorkingDay();
    const auto saveForm = [&](const QString& entry, const QString& field) {
        QWidget& page = OpenSettings(entry);
        Type(page, field, "7");
        // The text is typed once, outside Save; each retry clicks again with what is left in the
        // form.
        Save([&] { Click(page, "pushButton_save"); });
    };
    // Opens the page anew at each use. The return type is spelled out because a lambda would
    // otherwise return by value, and a QWidget cannot be copied.
    const auto points = [&]() -> QWidget& { return OpenSettings("Attendance Check Point Management"); };
    const auto holidays = [&]() -> QWidget& { return WithFirstRow(OpenSettings("Holiday Settings")); };
    const auto types = [&]() -> QWidget& { return OpenSettings("Leave / Business Trip Type Settings"); };
    // clang-format off
    Try({
        {"basic settings", [&] { saveForm("Basic Settings", "lineEdit_companyname"); }},
        {"rules", [&] { saveForm("Attendance Rules Settings", "lineEdit_countOvertimeMin"); }},
        {"all readers", [&] { Save([&] { Click(points(), "checkBox"); }); }},
        {"add check point", [&] { AddCheckPoint("In", "Gate", "On-Work Checking Point"); }},
        {"modify check point", [&] { Enter(WithFirstRow(points()), "toolButton_mod", Typing("lineEdit_name", "B")); }},
        {"delete check point",
         [&] { Delete(WithFirstRow(points()), "toolButton_del", "Delete the attendance checking point?"); }},
        {"add holiday", [&] { AddHoliday("Fair", "2026-03-09"); }},
        {"modify holiday", [&] { Enter(holidays(), "m_pBtnModify", Typing("m_pEditName", "Feast")); }},
        {"delete holiday", [&] { Delete(holidays(), "m_pBtnDelete"); }},
        {"add main type", [&] { Enter(types(), "m_pBtnMainTypeAdd", Typing("m_pEditName", "Study")); }},
        {"rename main type", [&] { Enter(types(), "m_pBtnMainTypeModify", Typing("m_pEditName", "Training")); }},
        {"add sub type", [&] { Enter(types(), "m_pBtnSubTypeAdd", Typing("m_pEditName", "Exam")); }},
        {"rename sub type", [&] { Enter(types(), "m_pBtnSubTypeModify", Typing("m_pEditName", "Course")); }},
        {"delete sub type", [&] { Delete(types(), "m_pBtnSubTypeDelete"); }},
        {"delete main type", [&] { Delete(types(), "m_pBtnMainTypeDelete"); }},
    });
    // clang-format on
}

TEST_F(FailedSaves, OfSchedulesAreReportedAndChangeNothing)
{
    AddTimeFrame("Day", "09:00", "17:00");
    AddShift("Days", 0);
    const auto rename = [&](const QString& tab, const QString& field) {
        InShiftSettings(tab, [&](QDialog& dialog) {
            Type(dialog, field, "Renamed");
            // Confirming the settings dialog does not pass through Save by itself as Enter does,
            // so it is wrapped here, and the retries happen while the dialog is open.
            Save([&] { ClickConfirm(dialog); });
        });
    };
    // Used on the shift first and then on the time frame: the shift "Spare" was made with time
    // frame 1, the second in the list, which is the "Spare" to be deleted after it.
    const auto remove = [&](const QString& tab, const QString& list, const QString& button) {
        InShiftSettings(tab, [&](QDialog& dialog) {
            ClickItem(Find(dialog, list), "Spare");
            Delete(dialog, button);
        });
    };
    // clang-format off
    Try({
        {"add time frame", [&] { AddTimeFrame("Spare", "10:00", "18:00"); }},
        {"add shift", [&] { AddShift("Spare", 1); }},
        {"department", [&] { ScheduleDepartment("Office", "Days"); }},
        {"person", [&] { SchedulePerson("Dan", "Days"); }},
        {"modify time frame", [&] { rename("tab_TimeFrame", "lineEdit_timeFrameName"); }},
        {"modify shift", [&] { rename("tab_ShiftList", "lineEdit_shiftName"); }},
        {"delete shift", [&] { remove("tab_ShiftList", "listView", "toolButton_remove"); }},
        {"delete time frame", [&] { remove("tab_TimeFrame", "listView_1", "toolButton_remove_1"); }},
    });
    // clang-format on
}

TEST_F(FailedSaves, OfRecordsAreReportedAndChangeNothing)
{
    PassAWorkingDay();
    const auto modify = [&](QWidget& page, const QString& field, const QString& time) {
        EnterRecord(WithFirstRow(page), "m_pToolButtonMod", [&](QDialog& dialog) { SetTime(dialog, field, time); });
    };
    const auto fillFromDetails = [&] {
        // Unlike a click, setChecked leaves the box checked however often the script runs.
        EnterRecord(WithFirstRow(Search("Attendance Detail")), "m_pToolButtonFillcheck",
                    [](QDialog& dialog) { Find<QAbstractButton>(dialog, "checkBox_in").setChecked(true); });
    };
    // Stored before Try and so without faults, to give the first save a leave to modify.
    AddLeave("Bob", "2026-03-09 09:00", "2026-03-09 12:00");
    // clang-format off
    Try({
        {"modify leave", [&] { modify(OpenLeave(), "pEndTime", "2026-03-09 13:00"); }},
        {"delete leave", [&] { Delete(WithFirstRow(OpenLeave()), "m_pToolButtonDel", ImpactQuestion); }},
        {"add fill check", [&] { AddFillCheckOut("Ann", "2026-03-09 17:00"); }},
        {"modify fill check", [&] { modify(OpenFillChecks(), "dateTimeEdit_end", "2026-03-09 17:10"); }},
        {"delete fill check", [&] { Delete(WithFirstRow(OpenFillChecks()), "m_pToolButtonDel", ImpactQuestion); }},
        {"fill check from the details", fillFromDetails},
    });
    // clang-format on
    // A fill check may also belong to the night shift of the day before.
    EXPECT_THAT(m_failures,
                ElementsAre("Calculate attendance of 2026-03-08, 2026-03-09 failed. The change itself was not saved.",
                            "Calculate attendance of 2026-03-09 failed. The change itself was not saved.",
                            "Save failed, the database could not be written."));
}

// SQLite has written the transaction to its log when the sync fails, and a start after a crash reads the log whole.
TEST_F(FailedSaves, WhoseLogCouldNotBeSyncedAreNotFoundAfterACrash)
{
    // The Plant's schedule below uses the shift "Spare", so that shift has to be saved before it.
    PassAWorkingDay();
    // clang-format off
    Try({
        {"company name", [&] {
            QWidget& page = OpenSettings("Basic Settings");
            Type(page, "lineEdit_companyname", "Renamed");
            Save([&] { Click(page, "pushButton_save"); });
        }},
        {"leave and its day", [&] { AddLeave("Bob", "2026-03-09 09:00", "2026-03-09 12:00"); }},
        {"shift", [&] { AddShift("Spare", 0); }},
        {"department schedule", [&] { ScheduleDepartment("Plant", "Spare"); }},
        {"holiday", [&] { AddHoliday("Fair", "2026-03-20"); }},
        {"fill check", [&] { AddFillCheckOut("Ann", "2026-03-09 17:00"); }},
    }, CDatabaseFault::LogSync);
    // clang-format on
}

TEST_F(FailedSaves, IncludeModifyingARowThatHasGoneSinceItWasListed)
{
    AddHoliday("Fair", "2026-03-20");
    AddLeave("Bob", "2026-03-06 09:00", "2026-03-06 12:00");
    AddFillCheckOut("Ann", "2026-03-06 17:00");

    const auto modify = [&](QWidget& page, const QString& button, const std::string& table) {
        // The page was opened before this call, so its list still shows the row that is now gone
        // from the table.
        Sql("DELETE FROM " + table);
        TakeNotices();
        OnNextDialog(ClickConfirm);
        Click(WithFirstRow(page), button);
        // To SQLite an UPDATE that finds no row is a success, so the missing row has to be noticed
        // apart from database errors.
        EXPECT_EQ(TakeNotices(), Texts{"Save failed, the database could not be written."}) << table;
    };
    modify(OpenSettings("Holiday Settings"), "m_pBtnModify", "HolidayConfig");
    modify(OpenLeave(), "m_pToolButtonMod", "VacateInfo");
    modify(OpenFillChecks(), "m_pToolButtonMod", "FillCheck");
}

} // namespace
} // namespace Testing
