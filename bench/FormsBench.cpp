/*
 * Times report forms from the stored rows to a finished workbook or a drawn preview. Prepare
 * builds the rows, lays them out and loads them with a template into an engine, which the caller
 * then runs. The workbooks are timed for growth with the staff, while the month's duty summary is
 * compared with a bare read of the details.
 */
#include "ReportEngine/ReportEngine.h"
#include "support/BareDatabase.h"
#include "support/Bench.h"
#include "ui/report/FormLayout.h"

#include <QTemporaryDir>
#include <QWidget>

using namespace Bench;
using namespace Rollcall;

namespace {

PersonSet WholeCompany(const SampleSite::Plan& plan)
{
    // Kept in a variable because both iterators must come from the same vector.
    const std::vector<std::string> personIDs = Everybody(plan);
    return {personIDs.begin(), personIDs.end()};
}

DayRange LastDays(const SampleSite::Plan& plan, int count)
{
    return {FirstOfLastDays(plan, count), plan.LastDay};
}

/// Everything from the stored rows up to the engine's run.
template <class Row, class Build>
CReportEngine Prepare(const QString& templateName, const DayRange& days, const PersonSet& persons, Build build,
                      FormData (*layOut)(const DayRange&, const std::vector<Row>&))
{
    std::vector<Row> rows;
    // A form without rows would be timed for doing almost nothing, so an empty result fails like a
    // failed build.
    Require(build(days, persons, rows) && !rows.empty());
    const FormData form = layOut(days, rows);

    CReportEngine engine;
    // The heading goes in as a list of one line, apart from the lines of the body.
    engine.addStringList({form.Heading}, "DataSource1");
    engine.addStringList(form.Lines, "DataSource2");
    engine.setReportFile(QCoreApplication::applicationDirPath() + "/Report/" + templateName);
    return engine;
}

} // namespace

ROLLCALL_BENCHMARK(ExcelForms)
{
    ReportTenfoldStaff(state, [](const SampleSite::Plan& plan) {
        const PersonSet persons = WholeCompany(plan);
        const QTemporaryDir folder;
        const auto daily = [&] {
            // Prepare is inside the timed work, so reading and laying out count as well as
            // writing.
            Require(Prepare("DailyReport.ncr", LastDays(plan, 7), persons, CReportDataBuilder::BuildDailyReportRows,
                            CFormLayout::Daily)
                        .runReportToExcelHtml(folder.filePath("daily.xls")));
        };
        const auto performance = [&] {
            Require(Prepare("MonthlyPerformanceReport.ncr", LastDays(plan, MaxDaysOfMonth), persons,
                            CReportDataBuilder::BuildMonthlyPerformanceRows, CFormLayout::MonthlyPerformance)
                        .runReportToExcelHtml(folder.filePath("performance.xls")));
        };
        return Figures{{"daily", BestSeconds(daily)}, {"performance", BestSeconds(performance)}};
    });
}

ROLLCALL_BENCHMARK(MonthDutySummary)
{
    Figures figures = MeasureOnSite({}, [](const SampleSite::Plan& plan) {
        const PersonSet persons = WholeCompany(plan);
        const auto showFirstPage = [&] {
            // Declared before the preview that gets it as parent, and new in each run, so no run
            // finds the preview of another.
            QWidget page;
            QWidget* preview = Prepare("MonthDutySummary.ncr", LastDays(plan, MaxDaysOfMonth), persons,
                                       CReportDataBuilder::BuildMonthDutySummaryRows, CFormLayout::MonthDutySummary)
                                   .runReportToShowPreview(&page);
            // Grabbing makes the widget paint, so drawing is part of the time.
            Require(preview && !preview->grab().isNull());
        };
        CBareDatabase bare;
        // Starts at the same first day as the form, so both cover the same stretch of details.
        const auto read = [&] { bare.ReadDetailsSince(FirstOfLastDays(plan, MaxDaysOfMonth)); };
        return BestByTurns({{"form", showFirstPage}, {"bare", read}});
    });
    ReportRatio(state, "form", figures["form"], figures["bare"], 5);
}
