/*
 * Drives the real pages through searches and saves, and measures how long the event loop stands
 * still meanwhile. Each helper sets up its page outside the clock, passes the triggering click to
 * Watch, and the saves then check that the work took effect. Watch enters two figures per name,
 * the whole time and the longest stall; ReportStalls holds only the stalls to a limit. The helpers
 * of one benchmark share a site, so they work on what the earlier ones have stored.
 */
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "logical/config/HolidayConfigManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/FillCheckManager.h"
#include "logical/schedule/TempArrangeManager.h"
#include "support/Bench.h"
#include "support/Pages.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/schedule/TemporaryArrangeDlg.h"
#include "ui/settings/HolidaySettingWidget.h"
#include "ui/statistics/AbnormalStatisticsWidget.h"
#include "ui/statistics/AttendanceDetailWidget.h"
#include "ui/statistics/ManualCalcWidget.h"
#include "ui/statistics/OriginalRecordWidget.h"
#include "ui/statistics/OvertimeQueryWidget.h"
#include "ui/statistics/StatisticalSummaryWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

// Work behind the wait dialog may take long, but the window must go on painting, from the click to the shown result.

using namespace Bench;
using namespace Rollcall;
using SampleSite::Plan;

namespace {

constexpr double StallLimitSeconds = 0.5;
constexpr int DaysOfAWeek = 7;
constexpr char Stall[] = "_stall_s";

/// Notes how long the work takes, and the longest time in it during which the event loop did not turn.
void Watch(Figures& figures, const std::string& name, const Work& work)
{
    using namespace std::chrono_literals;
    // Events left over from building the page are handled first, so that they do not count as part
    // of the work.
    QCoreApplication::processEvents();
    std::chrono::duration<double> longest{};
    auto lastBeat = std::chrono::steady_clock::now();
    const auto beat = [&] {
        // The exchange sets the new beat and yields the one before, so the difference is the gap
        // between them. Beats at 0, 5 and 700 ms leave 695 ms as the longest.
        const auto before = std::exchange(lastBeat, std::chrono::steady_clock::now());
        longest = std::max<decltype(longest)>(longest, lastBeat - before);
    };

    QTimer heart;
    heart.callOnTimeout(beat);
    // While the loop turns freely the gaps stay near these 5 ms, far below the limit of half a
    // second.
    heart.start(5ms);
    figures[name + "_s"] = Seconds([&] {
        work();
        // Work that blocks to its end gives the timer no chance to fire. Handling the events here
        // includes the painting that the work has left queued, and the last beat closes the gap
        // that is still open; without it, a stall at the end would go unseen.
        QCoreApplication::processEvents();
        beat();
    });
    figures[name + Stall] = longest.count();
}

void ReportStalls(benchmark::State& state, const Measurement& measurement)
{
    for (const auto& [name, seconds] : MeasureOnSite({}, measurement)) {
        // "leave_stall_s" is held to the limit, while "leave_s" is only reported: long work is
        // allowed as long as the window keeps painting.
        if (name.ends_with(Stall))
            ReportLimited(state, name, seconds, StallLimitSeconds);
        else
            state.counters[name] = seconds;
    }
}

/// All that is stored, twice: the second search also has the first one's rows to let go of.
template <class Page>
void WatchSearch(Figures& figures, const std::string& name, TimeT firstDay, TimeT lastDay)
{
    Page page;
    page.show();
    Search(page, firstDay, lastDay);
    Watch(figures, name, [&] { Search(page, firstDay, lastDay); });
}

void WatchFillChecks(Figures& figures, TimeT day)
{
    AttendanceDetailWidget page;
    page.show();
    Search(page, day, day);
    page.findChild<HalvexGUIToolkit::CMultiPageTableView*>()->GetTableView()->selectAll();
    // The answer to the dialog is arranged before the click, because the click does not return
    // until the modal dialog has closed.
    Watch(figures, "fill_checks", [&] {
        OnNextDialog([](QDialog& dialog) { dialog.findChild<QCheckBox*>("checkBox_in")->setChecked(true); });
        Click(page, "m_pToolButtonFillcheck");
    });
    RecordsByPerson<FillCheckRecord> stored;
    Require(CFillCheckManager::GetFillChecksOfDay(day, stored) && !stored.empty(), "no fill check was stored");
}

void WatchLeave(Figures& figures, const Plan& plan, TimeT day)
{
    AttendanceMainFrame frame;
    PrepareForLeave(frame);
    Watch(figures, "leave", [&] { RecordLeaveForEverybody(frame, day); });
    // Checked between the two measurements, so that the search below is known to have everybody's
    // leave to list.
    RequireLeaveOfEverybody(plan, day);

    SetDay(frame, "m_pDateTimeEditBegin", day);
    Watch(figures, "leave_search", [&] { Click(frame, "m_pToolButtonSearch"); });
}

void WatchHoliday(Figures& figures, TimeT day)
{
    HolidaySettingWidget page;
    page.show();
    Watch(figures, "holiday", [&] {
        OnNextDialog([day](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("m_pEditName")->setText("Works outing");
            SetDay(dialog, "pStartTime", day);
            SetDay(dialog, "pEndTime", day);
        });
        Click(page, "m_pBtnAdd");
    });
    Require(CHolidayConfigManager::Instance()->IsHoliday(day), "the holiday was not stored");
}

void WatchManualRecalculation(Figures& figures, const Plan& plan)
{
    ManualCalcWidget page;
    page.show();
    // Seven days with the plan's last day included, or fewer if the plan is shorter.
    SetDay(page, "dateEdit_beginDate", FirstOfLastDays(plan, DaysOfAWeek));
    SetDay(page, "dateEdit_endDate", plan.LastDay);
    Watch(figures, "manual", [&] { Click(page, "pushButton_calc"); });
    Require(IsNoticeShown("Calculate attendance data succeeded."), "the recalculation failed");
}

void WatchTemporarySchedules(Figures& figures, const Plan& plan)
{
    AttendanceMainFrame frame;
    frame.show();
    TemporaryArrangeDlg dialog(Everybody(plan), &frame);
    dialog.show();
    SetDay(dialog, "dateEdit_begin", FirstOfLastDays(plan, DaysOfAWeek));
    Watch(figures, "temporary", [&] { Click(dialog, "confirmButton"); });
    // The last person on the last day is looked up, so schedules that were stored only for the
    // first persons or days do not pass.
    Require(CTempArrangeManager::Instance()->HasTempArrangeAt(plan.Company.Persons.back().ID, plan.LastDay),
            "the temporary schedules were not stored");
}

} // namespace

ROLLCALL_BENCHMARK(StallsOfSearches)
{
    ReportStalls(state, [](const Plan& plan) {
        Figures figures;
        WatchSearch<StatisticalSummaryWidget>(figures, "summary", plan.FirstDay, plan.LastDay);
        WatchSearch<AttendanceDetailWidget>(figures, "details", plan.FirstDay, plan.LastDay);
        WatchSearch<AbnormalStatisticsWidget>(figures, "anomalies", plan.FirstDay, plan.LastDay);
        WatchSearch<OvertimeQueryWidget>(figures, "overtime", plan.FirstDay, plan.LastDay);
        // On a plan that reaches further back, this search starts at the day from
        // GetThreeMonthsAgo() instead of the plan's first.
        WatchSearch<OriginalRecordWidget>(figures, "swipes", std::max(plan.FirstDay, GetThreeMonthsAgo()),
                                          plan.LastDay);
        return figures;
    });
}

ROLLCALL_BENCHMARK(StallsOfSaves)
{
    ReportStalls(state, [](const Plan& plan) {
        Figures figures;
        const TimeT day = LastWednesday(plan);
        // The recalculation comes before anything else is changed. Fill checks, leave and the
        // holiday then all fall on the same day, so another order could change what each of them
        // has to recalculate.
        WatchManualRecalculation(figures, plan);
        WatchFillChecks(figures, day);
        WatchLeave(figures, plan, day);
        WatchHoliday(figures, day);
        WatchTemporarySchedules(figures, plan);
        return figures;
    });
}
