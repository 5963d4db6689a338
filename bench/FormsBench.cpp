#include "ReportEngine/ReportEngine.h"
#include "support/Bench.h"
#include "ui/report/FormLayout.h"

#include <QTemporaryDir>
#include <QWidget>

using namespace Bench;
using namespace Rollcall;

namespace {

PersonSet Everybody(const SampleSite::Plan& plan)
{
    PersonSet persons;
    for (const auto& person : plan.Company.Persons)
        persons.insert(person.ID);
    return persons;
}

DayRange LastDays(const SampleSite::Plan& plan, int count)
{
    return {AddDays(plan.LastDay, 1 - count), plan.LastDay};
}

/// Everything from the stored rows up to the engine's run.
template <class Row, class Build>
CReportEngine Prepare(const QString& templateName, const DayRange& days, const PersonSet& persons, Build build,
                      FormData (*layOut)(const DayRange&, const std::vector<Row>&))
{
    std::vector<Row> rows;
    Require(build(days, persons, rows) && !rows.empty());
    const FormData form = layOut(days, rows);

    CReportEngine engine;
    engine.addStringList({form.Heading}, "DataSource1");
    engine.addStringList(form.Lines, "DataSource2");
    engine.setReportFile(QCoreApplication::applicationDirPath() + "/Report/" + templateName);
    return engine;
}

} // namespace

ROLLCALL_BENCHMARK(ExcelForms)
{
    const auto measure = [](const SampleSite::Plan& plan) {
        const PersonSet persons = Everybody(plan);
        const QTemporaryDir folder;
        const auto daily = [&] {
            Require(Prepare("DailyReport.ncr", LastDays(plan, 7), persons, CReportDataBuilder::BuildDailyReportRows,
                            CFormLayout::Daily)
                        .runReportToExcelHtml(folder.filePath("daily.xls")));
        };
        const auto performance = [&] {
            Require(Prepare("MonthlyPerformanceReport.ncr", LastDays(plan, MaxDaysOfMonth), persons,
                            CReportDataBuilder::BuildMonthlyPerformanceRows, CFormLayout::MonthlyPerformance)
                        .runReportToExcelHtml(folder.filePath("performance.xls")));
        };
        return Figures{{"daily", BestSeconds(daily, 2)}, {"performance", BestSeconds(performance, 2)}};
    };
    ReportGrowth(state, MeasureOnSite({.Persons = 10'000}, measure), MeasureOnSite({.Persons = 1'000}, measure), 12);
}

ROLLCALL_BENCHMARK(MonthDutySummary)
{
    Figures figures = MeasureOnSite({.Persons = 10'000}, [](const SampleSite::Plan& plan) {
        const PersonSet persons = Everybody(plan);
        const auto showFirstPage = [&] {
            QWidget page;
            QWidget* preview = Prepare("MonthDutySummary.ncr", LastDays(plan, MaxDaysOfMonth), persons,
                                       CReportDataBuilder::BuildMonthDutySummaryRows, CFormLayout::MonthDutySummary)
                                   .runReportToShowPreview(&page);
            Require(preview && !preview->grab().isNull());
        };
        return Figures{{"form", BestSeconds(showFirstPage)},
                       {"bare", BareQuerySeconds("SELECT * FROM AttendanceDetail")}};
    });
    ReportRatio(state, "form", figures["form"], figures["bare"], 5);
}
