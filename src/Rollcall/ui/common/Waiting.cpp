#include "ui/common/Waiting.h"

#include "HalvexGUIToolkit/Singleton.h"
#include "HalvexGUIToolkit/WaitWatcher.h"
#include "logical/calculation/Recalculation.h"
#include "ui/common/Messages.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;

bool RunBehindWaitDialog(QWidget* parent, const std::function<bool()>& work, WaitText text)
{
    const bool loading = text == WaitText::Loading;
    const QString animation = loading ? ":/HalvexGUIToolkit/Dialog/Images/Dialog/Loading.gif"
                                      : ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";
    const QString caption = loading ? CWaitWatcher::tr("Loading...") : QObject::tr("Processing...");

    bool succeeded = false;
    const bool ended = CUiSingleton<CWaitWatcher>::Instance()->RunWithChaseDialog([&] { succeeded = work(); }, parent,
                                                                                  animation, caption);
    return ended && succeeded;
}

void SearchBehindWaitDialog(QWidget* parent, const std::function<bool()>& query, const std::function<bool()>& list,
                            const QString& noResult, const std::function<void()>& empty)
{
    if (!RunBehindWaitDialog(parent, query)) {
        if (empty)
            empty();
        ShowQueryFailed(parent);
    } else if (!list()) {
        ShowNotice(noResult, parent);
    }
}

bool SaveBehindWaitDialog(QWidget* parent, const std::function<bool()>& change, const std::vector<TimeT>& days,
                          WaitText text, const std::vector<std::string>& correctedPersons)
{
    RecalcOutcome outcome{.Result = RecalcOutcome::Status::NotSaved};
    const auto save = [&] {
        outcome = StoreAndRecalculate(change, days);
        return outcome.IsStored();
    };
    const bool stored = RunBehindWaitDialog(parent, save, text);
    ShowFailure(outcome, parent);
    if (const std::vector<TimeT> moved = DaysLeftForMoves(outcome, correctedPersons); stored && !moved.empty())
        ShowNotice(MovedDaysText(moved), parent);
    return stored;
}

} // namespace Rollcall
