#pragma once

#include "logical/records/RecordRules.h"
#include "ui/common/Messages.h"
#include "ui/process/PersonField.h"

#include <QDateTimeEdit>

// The checks that the leave and the fill-check dialog share. Each tells the user what it refuses.
namespace Rollcall {

TimeT TimeIn(const QDateTimeEdit* edit);

/// `refusal` names the window's months as %1.
[[nodiscard]] bool CheckInWindow(TimeT time, QWidget* field, const QString& refusal);
[[nodiscard]] bool CheckPersonsChosen(CPersonField* field);

/// Refuses records that repeat a stored one, unless that is the record being modified.
template <class Record, class IsBeingModified, class FieldOf>
[[nodiscard]] bool CheckNoRepeat(const std::vector<Record>& wanted, IsBeingModified isBeingModified, FieldOf fieldOf)
{
    std::vector<Record> stored;
    if (!QueryAround(wanted, stored)) {
        ShowQueryFailed();
        return false;
    }
    std::erase_if(stored, isBeingModified);
    const Record* repeat = FindRepeat(wanted, stored);
    if (repeat)
        ShowHint(fieldOf(*repeat), GetPersonName(repeat->PersonGUID) + ':' + QObject::tr("Repeat Date."));
    return !repeat;
}

} // namespace Rollcall
