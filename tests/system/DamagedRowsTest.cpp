/*
 * Writes unsuitable values into the tables of a sample site, starts the host on it and works
 * through its pages, lists, reports and forms, to see that nothing reports a failure and no other
 * row is lost. The fixture's constructor does the damage before the host starts, so the start
 * itself has to cope with it. Rows are compared as sorted lines of text: what a snapshot from
 * before the damage shares with one from after it must still be there after the night's purge.
 */
#include "Clerk.h"

#include "HalvexGUIToolkit/WarningDlg.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <random>

namespace Testing {
namespace {

struct Damage
{
    // Ends the name of the test, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Value; ///< as SQL
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.Value;
}

// The byte 0xFF is never valid in UTF-8, so both texts also try the decoding. The first is 14
// characters and that byte, and names a day and an hour that do not exist. The numbers are the
// ends of the 32-bit range, where negating the one or adding 1 to the other overflows an int.
const Damage Damages[] = {
    {"Null", "NULL"},
    // No longer than the shortest text that a page takes, the weekend sign's 15 characters: the start refuses a longer
    // one by its table and row.
    {"UnparsableText", "'2026-02-31 25:' || CAST(x'ff' AS TEXT)"},
    {"UnparsableList", "',;x' || CAST(x'ff' AS TEXT) || ',;'"},
    {"SmallestNumber", "-2147483648"},
    {"LargestNumber", "2147483647"},
};

bool IsCalculated(const std::string& table)
{
    return table == "OriginalRecord" || table == "AttendanceDetail" || table.ends_with("Statistics");
}

/// A form that cannot show a stored value counts as edited, and asks before it is left.
class CDeclinesQuestions : public QObject
{
public:
    CDeclinesQuestions() { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* question = qobject_cast<HalvexGUIToolkit::CWarningDlg*>(watched);
        // The click is queued, so it does not close the dialog in the middle of being shown.
        // invokeMethod gives true once the call is queued, and the filter then keeps the Show
        // event from the dialog and from filters installed on the application earlier.
        return question && event->type() == QEvent::Show &&
               QMetaObject::invokeMethod(question->GetCancelBtn(), &QAbstractButton::click, Qt::QueuedConnection);
    }
};

/// The sample company, with the value in every column of every table.
class DamagedRows : public CClerkTest, public testing::WithParamInterface<Damage>
{
protected:
    DamagedRows()
    {
        WriteSampleSite();
        AddWhatTheSampleLacks();
        // Both snapshots are sorted, as set_intersection demands. A row damaged in place is only
        // in the first and a damaged copy only in the second, so neither gets into m_soundRows.
        // The additions come before, because Spoil needs a row in every table.
        const Lines sound = OtherData();
        for (const std::string& table : TableNames())
            Spoil(table);
        std::ranges::set_intersection(sound, OtherData(), std::back_inserter(m_soundRows));
    }

    static void AddWhatTheSampleLacks()
    {
        // The remainders 0 and 1 keep fill checks and leave on different swipes. GROUP BY 1, 4
        // leaves one temporary arrangement for a person and a day. The last statement gives every
        // second personal arrangement the values of a department's.
        Sql("INSERT INTO FillCheck SELECT PersonGUID, DepartmentGUID, 1, SwipCardTime, '' FROM OriginalRecord"
            " WHERE rowid % 20 = 0;"
            "INSERT INTO VacateInfo SELECT PersonGUID, DepartmentGUID, 'Leave', 'Sick Leave', SwipCardTime,"
            " datetime(SwipCardTime, '+2 hours'), '' FROM OriginalRecord WHERE rowid % 20 = 1;"
            "INSERT INTO AdjustDepartRecode SELECT StaffID, 1000000000 FROM PersonArrange LIMIT 3;"
            "INSERT INTO TempArrange (StaffID, TimePeriodArrange, TimePeriodSmart, ArrangeDate, SmartValid)"
            " SELECT PersonGUID, Period, Period, date(AttendenceDate), 1 FROM AttendanceDetail WHERE rowid % 8 = 0"
            " GROUP BY 1, 4;"
            "UPDATE TimePeriod SET EnableHourlyPay = rowid % 2, RoundingUnit = 15;"
            "UPDATE PersonArrange SET (ShiftID, StartDate, EndDate, ArrangeType) = (SELECT ShiftID, StartDate, EndDate,"
            " ArrangeType FROM DepartArrange WHERE ShiftID != '') WHERE rowid % 2 = 0");
    }

    /// Each column is damaged in a copy of a row. The copy of a version or a setting may never be read, so each column
    /// but the key is also damaged in a row itself.
    void Spoil(const std::string& table)
    {
        const Lines rows = Sql("SELECT rowid FROM " + table);
        ASSERT_FALSE(rows.empty()) << table;
        const auto anyRow = [&] { return " WHERE rowid = " + rows[m_random() % rows.size()] + ";"; };
        std::string copies, originals;
        for (const std::string& column : Sql("SELECT name FROM pragma_table_info('" + table + "')")) {
            const std::string update = "UPDATE " + table + " SET " + column + " = " + GetParam().Value;
            // The copy takes the key along, so the tables must allow a key twice.
            // last_insert_rowid() still names the copy when the UPDATE runs, as an UPDATE does not
            // change it.
            copies += "INSERT INTO " + table + " SELECT * FROM " + table + anyRow() + update +
                      " WHERE rowid = last_insert_rowid();";
            if (!column.ends_with("ID") && column != "EnableDate")
                originals += update + anyRow();
        }
        // The copies are made before any row is damaged in place, so each differs from a sound row
        // in one column at most.
        Sql("BEGIN;" + copies + originals + "COMMIT");
    }

    /// What users have entered, and the results of the days before those that the test calculates.
    static Lines OtherData()
    {
        // The test recalculates from the 6th on, so only the days before must stay as they are. A
        // detail row with a damaged date falls out of this range and is not watched.
        Lines rows = Dump("AttendanceDetail", "AttendenceDate BETWEEN '2026-03-01' AND '2026-03-05'");
        for (const std::string& table : TableNames()) {
            // A damaged flag for the first start makes that start store the basic settings again.
            if (!IsCalculated(table) && table != "BaseConfig")
                std::ranges::copy(Dump(table), std::back_inserter(rows));
        }
        std::ranges::sort(rows);
        return rows;
    }

    // A changed row counts as lost, since its old line is gone; added rows do not matter. Equal
    // lines are counted: two before and one now give one lost.
    static Lines LostOf(const Lines& rows)
    {
        Lines lost;
        std::ranges::set_difference(rows, OtherData(), std::back_inserter(lost));
        return lost;
    }

    /// Opens and draws a dialog, and leaves it without saving.
    void LookAt(const std::function<void()>& open, const Script& script = {})
    {
        OnNextDialog([=](QDialog& dialog) {
            dialog.grab();
            if (script)
                script(dialog);
        });
        open();
    }

    void LookAtEachRow(QWidget& page, const QString& button)
    {
        page.grab();
        // Damaged times sort to either end.
        const int count = static_cast<int>(Rows(ListOf(page)).size());
        for (int row = 0; row < count; ++row) {
            // Of 10 rows this opens 0, 1, 8 and 9; of four or fewer, all.
            if (row >= 2 && row < count - 2)
                continue;
            ClickCell(ListOf(page), row);
            LookAt([&] { Click(page, button); });
        }
    }

    void LookAtSettings()
    {
        for (const char* entry : {"Basic Settings", "Attendance Rules Settings", "Leave / Business Trip Type Settings"})
            OpenSettings(entry).grab();
        QWidget& points = OpenSettings("Attendance Check Point Management");
        points.grab();
        if (ListOf(points).isEnabled())
            LookAtEachRow(points, "toolButton_mod");
        LookAtEachRow(OpenSettings("Holiday Settings"), "m_pBtnModify");
    }

    void LookAtSchedules()
    {
        for (const auto& [tab, name] : {std::pair("tab_ShiftList", "listView"), {"tab_TimeFrame", "listView_1"}}) {
            InShiftSettings(tab, [name = name](QDialog& dialog) {
                QWidget& list = Find(dialog, name);
                for (int row = 0; row < std::ssize(Rows(list)); ++row) {
                    ClickCell(list, row);
                    dialog.grab();
                }
            });
        }

        QWidget& page = OpenSchedules();
        EXPECT_THAT(Export(page), testing::HasSubstr("Shift"));
        LookAt([&] { Click(page, "toolButton_depart"); });
        for (int row = 0; row < std::ssize(Rows(ListOf(page))); row += 5) {
            ClickCell(ListOf(page), row);
            LookAt([&] { Click(page, "toolButton_staff"); });
            LookAt([&] { ClickLink(ListOf(page), row); },
                   [](QDialog& details) {
                       if (Find<QTabWidget>(details).count() > 1)
                           ClickTab(details, "tab_temp");
                       details.grab();
                   });
        }
        LookAt([&] { Click(page, "toolButton_temp"); });
    }

    static void ClickLink(QWidget& list, int row)
    {
        auto& view = Find<QTreeView>(list);
        const QModelIndex cell = view.model()->index(row, view.model()->columnCount() - 1);
        // visualRect gives the viewport's coordinates, so a cell that is not scrolled into view
        // would be clicked outside the visible part.
        view.scrollTo(cell);
        const QRect box = view.visualRect(cell);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 16, box.center().y()));
    }

    void ExpectListedAndReported(QWidget& page)
    {
        page.grab();
        EXPECT_THAT(Export(page), testing::HasSubstr("Job"));
        EXPECT_GT(Report(page).size(), 1U);
    }

    Lines m_soundRows;

private:
    CDeclinesQuestions m_declines;
    // The seed is fixed and the standard fixes the engine's numbers, so a failure comes back with
    // the same rows.
    std::mt19937 m_random{1};
};

TEST_P(DamagedRows, HarmNoPageAndNoOtherData)
{
    // Taken after the damage and before the start, so until the night even the damaged rows must
    // stay as they are.
    const Lines allRows = OtherData();
    StartHost();

    LookAtSettings();
    LookAtSchedules();
    ExpectListedAndReported(OpenFillChecks());
    LookAtEachRow(OpenFillChecks(), "m_pToolButtonMod");
    ExpectListedAndReported(OpenLeave());
    LookAtEachRow(OpenLeave(), "m_pToolButtonMod");

    Recalculate("2026-03-06", "2026-03-09");
    for (const QString& entry : ResultLists) {
        SCOPED_TRACE(entry.toStdString());
        ExpectListedAndReported(Search(entry));
    }
    for (const QString& form : FormNames())
        GenerateForm(form);

    for (const QString& notice : TakeNotices())
        EXPECT_FALSE(notice.contains("failed")) << notice.toStdString();
    EXPECT_EQ(LostOf(allRows), Lines());

    // The night's purge may take the damaged rows for old ones, but no others.
    ASSERT_TRUE(PassNight("2026-03-11", "SELECT 1 FROM AttendanceDetail WHERE date(AttendenceDate) = '2026-03-10'"));
    EXPECT_EQ(LostOf(m_soundRows), Lines());
}

INSTANTIATE_TEST_SUITE_P(, DamagedRows, testing::ValuesIn(Damages), [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace Testing
