#include "logical/StaffDirectory.h"
#include "logical/config/VacateTypeManager.h"
#include "logical/database/DateHelpers.h"
#include "logical/records/VacateInfoManager.h"
#include "support/Bench.h"
#include "ui/frame/AttendanceMainFrame.h"
#include "ui/process/AddStaffDlg.h"
#include "ui/process/PersonField.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using namespace Bench;
using namespace Rollcall;

namespace {

constexpr double GrowthLimit = 12;

std::vector<std::string> Everybody()
{
    std::vector<std::string> personIDs;
    for (const StaffRowInfo& row : CStaffDirectory::Instance()->GetStaffRows())
        personIDs.push_back(row.PersonGUID);
    return personIDs;
}

/// Works the next modal dialog, and cancels it if it stays open.
void OnNextDialog(const std::function<void(QDialog&)>& script)
{
    QTimer::singleShot(0, [script] {
        auto& dialog = *qobject_cast<QDialog*>(QApplication::activeModalWidget());
        script(dialog);
        dialog.findChild<QAbstractButton*>("confirmButton")->click();
        if (dialog.isVisible())
            dialog.reject();
    });
}

void EnterLeaveForEverybody(QDialog& dialog, TimeT day)
{
    dialog.findChild<QDateTimeEdit*>("pStartTime")->setDate(ToQDate(day));
    dialog.findChild<QDateTimeEdit*>("pEndTime")->setDate(ToQDate(day));
    OnNextDialog([](QDialog& picker) { QTest::keyClick(picker.findChild<QTreeView*>(), Qt::Key_Space); });
    QTest::keyClick(dialog.findChild<CPersonField*>(), Qt::Key_Space);
}

} // namespace

ROLLCALL_BENCHMARK(OpenPersonPicker)
{
    const auto measure = [](const SampleSite::Plan&) {
        std::vector<std::string> ticked = Everybody();
        const auto open = [&] {
            CAddStaffDlg picker(&ticked, nullptr);
            picker.show();
            Require(!picker.grab().isNull());
        };
        return Figures{{"open", BestSeconds(open)}};
    };
    ReportGrowth(state, MeasureOnSite({10'000, 1}, measure), MeasureOnSite({1'000, 1}, measure), GrowthLimit);
}

// From the click on "Add" to the filled list: picking, the overlap check, storing and recalculating.
ROLLCALL_BENCHMARK(RecordLeaveForEverybody)
{
    const auto measure = [](const SampleSite::Plan& plan) {
        Require(CVacateInfoManager::DeleteVacateInfoByDate({}, "2000-01-01", ">"));
        Require(CVacateTypeManager::Instance()->AddVacateMainType("Company outing"));
        AttendanceMainFrame frame;
        auto* kinds = frame.findChild<QTreeView*>("m_pListWidgetProcess");
        kinds->setCurrentIndex(kinds->model()->index(1, 0));

        OnNextDialog([&](QDialog& dialog) { EnterLeaveForEverybody(dialog, plan.LastDay); });
        const double seconds = Seconds([&] { frame.findChild<QAbstractButton*>("m_pToolButtonAdd")->click(); });

        RecordsByPerson<VacateInfoRecord> stored;
        Require(CVacateInfoManager::GetVacatesOfDay(plan.LastDay, stored) && stored.size() == Everybody().size());
        return Figures{{"record", seconds}};
    };
    ReportGrowth(state, MeasureOnSite({10'000}, measure), MeasureOnSite({1'000}, measure), GrowthLimit);
}
