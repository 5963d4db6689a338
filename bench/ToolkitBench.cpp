/*
 * Measures what a month of rows costs in the paged table: the memory of its model, and the time to
 * turn and paint one page. The table is measured with the whole staff and with a tenth of it, each
 * on its own site, and the ratio shows whether a page turn depends on the number of rows.
 */
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "HalvexGUIToolkit/TreeViewModel.h"
#include "support/Bench.h"

using namespace Bench;
using namespace HalvexGUIToolkit;

namespace {

constexpr int ColumnCount = 16;

/// A month of rows with as much variety as the details have: three columns by person, the others by day and minute.
void FillMonth(CTreeViewModel& model, int persons)
{
    for (int row = 0; row < persons * DaysOfAMonth; ++row) {
        auto item = std::make_unique<CTreeViewItem>();
        for (int column = 0; column < ColumnCount; ++column) {
            // With 10 persons, row 25 has 25 % 10 = 5 in its first three columns, and 25 / 10 *
            // 100 + 75 % 60 = 215 in column 3.
            const int value = column < 3 ? row % persons : row / persons * 100 + row * column % 60;
            item->SetText(column, QString("value %1").arg(value));
        }
        model.AppendRow(std::move(item));
    }
}

Figures MeasureTable(const SampleSite::Plan& plan, int share)
{
    CTreeViewModel model(QVector<QString>(ColumnCount, "Column").toList());
    const int persons = std::max<int>(10, plan.Company.Persons.size() / share);
    const double megabytes = AddedMegabytes([&] { FillMonth(model, persons); });

    CMultiPageTableView table;
    table.SetModel(&model);
    table.show();
    table.SetSortingEnabled(true, 1);
    const double turn = BestSeconds([&] {
        // Every run moves on from the page now shown, and grab() paints it at once, so that the
        // painting is timed too.
        table.ShowPlace({table.GetPlace().Page + 1});
        Require(!table.grab().isNull());
    });
    return {{"megabytes", megabytes}, {"turn", turn}};
}

} // namespace

ROLLCALL_BENCHMARK(PagedTable)
{
    const Figures large = MeasureOnSite({.Days = DaysOfAMonth}, [](const auto& plan) { return MeasureTable(plan, 1); });
    const Figures small =
        MeasureOnSite({.Days = DaysOfAMonth}, [](const auto& plan) { return MeasureTable(plan, 10); });
    ReportRatio(state, "turn", large.at("turn"), small.at("turn"), 2);
    state.counters["model_MB"] = large.at("megabytes");
}
