/*
 * Guides one manual recalculation from the check of its period to the notice of its result; a
 * refused period ends it before anything is started.
 */
#include "ui/common/ManualCalc.h"

#include "HalvexGUIToolkit/Singleton.h"
#include "HalvexGUIToolkit/WaitWatcher.h"
#include "controller/AttendanceTimedTaskManager.h"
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

    // Shut-down waits neither for an unanswered search nor for the remaining days.
    using HalvexGUIToolkit::CWaitWatcher;
    // The connection is made at each run, and UniqueConnection keeps EndThread from being called
    // several times for one signal.
    QObject::connect(HalvexGUIToolkit::CUiSingleton<CWaitWatcher>::Instance(), &CWaitWatcher::SignalQuitting,
                     CAttendanceTimedTaskManager::Instance(), &CAttendanceTimedTaskManager::EndThread,
                     Qt::UniqueConnection);

    std::vector<TimeT> failedDays;
    const bool hasEnded = RunBehindWaitDialog(page, [&] {
        failedDays = RecalculateManually(begin, end);
        return true;
    });
    // If RunBehindWaitDialog returns false, failedDays is not relied on, and the whole period is
    // named instead.
    ShowNotice(ManualCalcResultText(hasEnded ? failedDays : DaysOfRange(FromQDate(begin), FromQDate(end))), page);
}

} // namespace Rollcall
