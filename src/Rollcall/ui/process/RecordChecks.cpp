#include "ui/process/RecordChecks.h"

#include "logical/database/DateHelpers.h"

namespace Rollcall {

TimeT TimeIn(const QDateTimeEdit* edit)
{
    return edit->dateTime().toSecsSinceEpoch();
}

bool CheckInWindow(TimeT time, QWidget* field, const QString& refusal)
{
    if (time >= GetThreeMonthsAgo())
        return true;
    ShowHint(field, refusal.arg(RecalculableMonths));
    return false;
}

bool CheckPersonsChosen(CPersonField* field)
{
    if (!field->text().trimmed().isEmpty())
        return true;
    ShowHint(field, QObject::tr("Please enter a name."));
    return false;
}

} // namespace Rollcall
