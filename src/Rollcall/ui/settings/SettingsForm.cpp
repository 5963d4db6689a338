/*
 * Reports a save's outcome: a notice on success, otherwise through ReportIfFailed.
 */
#include "ui/settings/SettingsForm.h"

#include "ui/common/Messages.h"

namespace Rollcall {

bool CSettingsForm::ReportSave(bool stored)
{
    if (ReportIfFailed(stored, this))
        ShowNotice(tr("Save successful."), this);
    return stored;
}

} // namespace Rollcall
