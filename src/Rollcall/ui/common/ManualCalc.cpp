#include "ui/common/ManualCalc.h"

#include "controller/ManualRecalculation.h"
#include "ui/common/Messages.h"
#include "ui/common/Waiting.h"

namespace Rollcall {

void RunManualCalc(QWidget* page, const QDate& begin, const QDate& end)
{
    if (const QString refusal = CheckManualCalcPeriod(begin, end); !refusal.isEmpty()) {
        ShowNotice(refusal, page);
        return;
    }

    std::vector<TimeT> failedDays;
    const bool hasEnded = RunBehindWaitDialog(page, [&] {
        failedDays = RecalculateManually(begin, end);
        return true;
    });
    ShowNotice(ManualCalcResultText(hasEnded ? failedDays : DaysOfRange(FromQDate(begin), FromQDate(end))), page);
}

} // namespace Rollcall
