#include "ui/settings/SettingsForm.h"

#include "ui/common/Messages.h"

namespace Rollcall {

bool CSettingsForm::ReportSave(bool stored)
{
    if (stored)
        ShowNotice(tr("Save successful."), this);
    else
        ShowSaveFailed(this);
    return stored;
}

} // namespace Rollcall
