#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "ui/statistics/RapidFillCheck.h"
#include "ui_AddRapidFillCheckDlg.h"

namespace Rollcall {

/// Asks whether to fill the check-in, the check-out or both.
class AddRapidFillCheckDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit AddRapidFillCheckDlg(QWidget* parent);

    FillCheckChoice GetFillCheckType() const;

private:
    Ui_AddRapidFillCheckDlg m_ui;
};

} // namespace Rollcall
