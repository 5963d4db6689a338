#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "logical/database/DateHelpers.h"
#include "support/Bench.h"
#include "ui/statistics/AttendanceDetailWidget.h"
#include "ui/statistics/StatisticalSummaryWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace Bench;
using namespace Rollcall;
using HalvexGUIToolkit::CMultiPageTableView;

namespace {

constexpr int NameColumn = 1;
constexpr int AttendanceDurationColumn = 12;
constexpr double MegabyteLimit = 400;

/// From the click to the painted first page.
void SearchAllDays(QWidget& page, const SampleSite::Plan& plan)
{
    page.findChild<QDateTimeEdit*>("dateTimeEdit_begin")->setDate(ToQDate(plan.FirstDay));
    page.findChild<QAbstractButton*>("pushButton_searchProcess")->click();
    page.repaint();
    Require(!page.findChild<CMultiPageTableView*>()->GetListedRows().empty(), "the search found nothing");
}

void Export(QWidget& page, const QString& path)
{
    QTimer::singleShot(0, &page, [&path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    page.findChild<QAbstractButton*>("toolButton_exportProcess")->click();
    Require(QFileInfo(path).size() > 0, "nothing was exported");
}

Figures MeasureSearches(const SampleSite::Plan& plan)
{
    AttendanceDetailWidget details;
    StatisticalSummaryWidget summary;
    details.show();
    summary.show();
    return {{"megabytes", AddedMegabytes([&] { SearchAllDays(details, plan); })},
            {"read", BareQuerySeconds("SELECT * FROM AttendanceDetail")},
            {"details", BestSeconds([&] { SearchAllDays(details, plan); })},
            {"summary", BestSeconds([&] { SearchAllDays(summary, plan); })}};
}

Figures MeasureList(const SampleSite::Plan& plan)
{
    AttendanceDetailWidget page;
    page.show();
    SearchAllDays(page, plan);

    const auto resort = [&page] {
        for (const int column : {NameColumn, AttendanceDurationColumn})
            page.findChild<CMultiPageTableView*>()->GetTableView()->sortByColumn(column, Qt::AscendingOrder);
    };
    const QTemporaryDir folder;
    return {{"resort", BestSeconds(resort)},
            {"export", Seconds([&] { Export(page, folder.filePath("details.csv")); })}};
}

} // namespace

ROLLCALL_BENCHMARK(SearchAMonth)
{
    const Figures figures = MeasureOnSite({}, MeasureSearches);
    ReportRatio(state, "details", figures.at("details"), figures.at("read"), 5);
    ReportRatio(state, "summary", figures.at("summary"), figures.at("read"), 3);
    state.counters["details_MB"] = figures.at("megabytes");
    if (figures.at("megabytes") > MegabyteLimit)
        state.SetLabel("over the memory limit");
}

ROLLCALL_BENCHMARK(ResortAndExportDetails)
{
    ReportGrowth(state, MeasureOnSite({.Persons = 10'000}, MeasureList), MeasureOnSite({.Persons = 1'000}, MeasureList),
                 12);
}
