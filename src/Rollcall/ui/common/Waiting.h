#pragma once

#include "logical/database/DateHelpers.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

// Long work runs on the thread pool behind the wait dialog. It must not touch a widget or a model that is shown.
namespace Rollcall {

enum class WaitText
{
    Processing,
    Loading,
};

/// Returns when the work has ended: false when it returned false or threw.
[[nodiscard]] bool RunBehindWaitDialog(QWidget* parent, const std::function<bool()>& work,
                                       WaitText text = WaitText::Processing);

/// A list's search: runs the query, then `list` shows what it found and answers whether that is anything. The user is
/// told of a failed query, after `empty` has emptied the list, and with `noResult` of a query that found nothing:
/// each page says that in its own words.
void SearchBehindWaitDialog(QWidget* parent, const std::function<bool()>& query, const std::function<bool()>& list,
                            const QString& noResult, const std::function<void()>& empty = {});

/// Stores a change together with the recalculation of the days. When that fails nothing has changed, the user has been
/// told, and the result is false. The user is also told of the days that could not be recalculated for some of the
/// corrected persons, who moved to another department since.
[[nodiscard]] bool SaveBehindWaitDialog(QWidget* parent, const std::function<bool()>& change,
                                        const std::vector<TimeT>& days, WaitText text = WaitText::Processing,
                                        const std::vector<std::string>& correctedPersons = {});

} // namespace Rollcall
