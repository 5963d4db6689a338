#pragma once

#include "Host/ShownPage.h"
#include "Host/Site.h"
#include "support/GuiTest.h"
#include "support/Reports.h"

namespace Testing {

using Script = std::function<void(QDialog&)>;
using Lines = std::vector<std::string>;

/// The real host with the plug-in that it loads, running in the test's process, and a clerk who works its pages.
/// The site begins as an empty folder. Entries and persons are given by the texts that the pages show.
class CClerkTest : public CGuiTest
{
protected:
    CClerkTest();

    /// Acme with Ann and Bob in the Office and Dan in the Plant, and the readers Gate, Exit and Dock.
    static void WriteSmallRegister();
    /// The sample company of 30 persons with the results of the past week.
    static void WriteSampleSite();
    /// The day's swipes, each "HH:mm:ss,person,reader", as the host finds them when it collects the day.
    static void WriteSwipes(const std::string& day, const Lines& swipes);
    /// Every row of the table, in an order that does not depend on how the rows were written.
    static Lines Dump(const std::string& table, const std::string& condition = "1");
    static Lines TableNames();

    /// Once in a process.
    void StartHost();
    QWidget& Window() { return m_page->Window(); }
    /// Moves the clock on to the local time "yyyy-MM-dd HH:mm:ss" as if the days passed: for the time since boot too,
    /// without which the move would be a clock set wrongly forward.
    static void LetTimePass(const std::string& localTime);
    /// Lets the time pass to 01:00 of the day and waits until the query finds a row.
    [[nodiscard]] static bool PassNight(const std::string& day, const std::string& untilFound);

    /// Every save goes through here, as the action that stores it.
    virtual void Save(const std::function<void()>& action) { action(); }

    QWidget& OpenSettings(const QString& entry);
    QWidget& OpenSchedules();
    QWidget& OpenStatistics(const QString& entry);
    /// Also searches, from the first of March to its end.
    QWidget& OpenFillChecks() { return OpenRecords("Fill Check In / Fill Check Out"); }
    QWidget& OpenLeave() { return OpenRecords("Leave / Business Trip"); }

    /// Clicks the button, fills in the dialog that opens and confirms it.
    void Enter(QWidget& page, const QString& button, const Script& fillIn);
    /// As Enter, for the dialogs of fill checks and leave, which close before they save.
    void EnterRecord(QWidget& page, const QString& button, const Script& fillIn);
    /// Clicks the button and agrees to its question.
    void Delete(QWidget& page, const QString& button, const QString& question = "Sure delete?");
    void InShiftSettings(const QString& tab, const Script& script);

    void AddCheckPoint(const QString& name, const QString& reader, const QString& type);
    void AddHoliday(const QString& name, const QString& day);
    /// Both sides have windows of an hour; `more` fills in the rest of the form.
    void AddTimeFrame(const QString& name, const QString& on, const QString& off, const Script& more = {});
    /// A weekly shift with the n-th time frame from Monday to Friday.
    void AddShift(const QString& name, int timeFrame);
    /// From today to the end of the year.
    void ScheduleDepartment(const QString& department, const QString& shift);
    void SchedulePerson(const QString& person, const QString& shift);
    void AddLeave(const QString& person, const QString& start, const QString& end, const QString& remark = {});
    void AddFillCheckOut(const QString& person, const QString& time, const QString& remark = {});
    void Recalculate(const QString& first, const QString& last);

    /// Opens one of the statistics tab's lists and searches March.
    QWidget& Search(const QString& entry);
    /// The text of the CSV file that the page exports.
    std::string Export(QWidget& page);
    /// Exports once more, over the file of the last export, and gives what that file then holds.
    std::string ExportAgain(QWidget& page);
    /// The lines of the report that the page's list gives.
    Texts Report(QWidget& page);
    /// The lines of a statistical form, previewed or in a workbook, for the whole company and the first week of March.
    Texts GenerateForm(const QString& form);
    Texts FormNames();

private:
    QWidget& OpenTab(const QString& name);
    QWidget& OpenRecords(const QString& entry);
    void ChooseShift(QWidget& page, const QString& button, const QString& shift);

    COpenedFiles m_openedFiles;
    std::optional<Host::CSite> m_site;
    std::optional<Host::CPlugin> m_plugin;
    std::optional<Host::CShownPage> m_page;
};

/// The statistics tab's lists.
inline const Texts ResultLists = {"Attendance Statistics Summary", "Attendance Detail", "Attendance Anomaly Statistics",
                                  "Work Overtime Query", "Original Record"};

/// The paged table of a page.
QWidget& ListOf(QWidget& page);

/// Clicks the tab of a tab widget that holds the page of this name.
void ClickTab(QWidget& parent, const QString& name);

} // namespace Testing
