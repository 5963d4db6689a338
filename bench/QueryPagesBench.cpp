/*
 * Times the statistics pages as they search, sort and export. The month's search is compared with
 * a bare read of the details and also checked for memory, the one-day search is repeated on longer
 * and shorter histories, and sorting and export are measured as the staff grows. The pages are
 * real widgets that are shown before they are searched, so a search works on a visible page.
 */
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "support/BareDatabase.h"
#include "support/Bench.h"
#include "support/Pages.h"
#include "ui/statistics/AbnormalStatisticsWidget.h"
#include "ui/statistics/AttendanceDetailWidget.h"
#include "ui/statistics/OriginalRecordWidget.h"
#include "ui/statistics/OvertimeQueryWidget.h"
#include "ui/statistics/StatisticalSummaryWidget.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Bench;
using namespace Rollcall;
using HalvexGUIToolkit::CMultiPageTableView;

namespace {

constexpr int NameColumn = 1;
constexpr int AttendanceDurationColumn = 12;
constexpr double MegabyteLimit = 400;

std::size_t SearchLastMonth(QWidget& page, const SampleSite::Plan& plan)
{
    return Search(page, FirstOfLastDays(plan, DaysOfAMonth), plan.LastDay);
}

// The page is built and shown once, outside the timing; only the repeated search of a single day
// is measured.
template <class Page>
double OneDaySeconds(const SampleSite::Plan& plan)
{
    Page page;
    page.show();
    return BestSeconds([&page, day = LastWednesday(plan)] { Search(page, day, day); });
}

void Export(QWidget& page, const QString& path)
{
    ExportTo(page, path);
    // Removing the file means that the next run cannot pass the size check with an old export.
    Require(QFileInfo(path).size() > 0 && QFile::remove(path), "nothing was exported");
}

Figures MeasureSearches(const SampleSite::Plan& plan)
{
    AttendanceDetailWidget details;
    StatisticalSummaryWidget summary;
    details.show();
    summary.show();
    std::size_t rows = 0;
    // Measured on the very first search, while the page is still empty; a later one would replace
    // rows already held and add less.
    const double megabytes = AddedMegabytes([&] { rows = SearchLastMonth(details, plan); });

    CBareDatabase bare;
    // All three cover the same month, so the read is a fair base for both pages.
    Figures figures = BestByTurns({{"read", [&] { bare.ReadDetailsSince(FirstOfLastDays(plan, DaysOfAMonth)); }},
                                   {"details", [&] { SearchLastMonth(details, plan); }},
                                   {"summary", [&] { SearchLastMonth(summary, plan); }}});
    figures.insert({{"megabytes", megabytes}, {"rows", rows}});
    return figures;
}

Figures MeasureList(const SampleSite::Plan& plan)
{
    AttendanceDetailWidget page;
    page.show();
    SearchLastMonth(page, plan);
    // Handles events left over from the search, which would otherwise fall into the first sort.
    QCoreApplication::processEvents();

    const auto resort = [&page] {
        // Going back and forth between two columns means that no sort finds the list already
        // ordered by its column.
        for (const int column : {NameColumn, AttendanceDurationColumn}) {
            page.findChild<CMultiPageTableView*>()->GetTableView()->sortByColumn(column, Qt::AscendingOrder);
            // Paints at once instead of leaving an update in the event queue, so drawing is timed
            // too.
            page.repaint();
        }
    };
    const QTemporaryDir folder;
    // A braced list is evaluated from left to right, so the export runs on the list as the last
    // sort left it.
    return {{"resort", BestSeconds(resort)},
            {"export", BestSeconds([&] { Export(page, folder.filePath("details.csv")); })}};
}

} // namespace

ROLLCALL_BENCHMARK(SearchAMonth)
{
    const Figures figures = MeasureOnSite({}, MeasureSearches);
    ReportRatio(state, "details", figures.at("details"), figures.at("read"), 5);
    ReportRatio(state, "summary", figures.at("summary"), figures.at("read"), 3);
    ReportLimited(state, "details_MB", figures.at("megabytes"), MegabyteLimit);
    // Reported without a limit, to give the memory figure its scale.
    state.counters["details_rows"] = figures.at("rows");
}

ROLLCALL_BENCHMARK(SearchADayOfAYear)
{
    ReportYearToMonth(state, [](const SampleSite::Plan& plan) {
        return Figures{{"summary", OneDaySeconds<StatisticalSummaryWidget>(plan)},
                       {"details", OneDaySeconds<AttendanceDetailWidget>(plan)},
                       {"anomalies", OneDaySeconds<AbnormalStatisticsWidget>(plan)},
                       {"overtime", OneDaySeconds<OvertimeQueryWidget>(plan)},
                       {"swipes", OneDaySeconds<OriginalRecordWidget>(plan)}};
    });
}

ROLLCALL_BENCHMARK(ResortAndExportDetails)
{
    ReportTenfoldStaff(state, MeasureList);
}
