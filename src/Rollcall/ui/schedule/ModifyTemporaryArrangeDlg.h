#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "ui/schedule/TemporaryDaysEditor.h"

#include <memory>

class Ui_ModifyTemporaryArrangeDlg;

namespace Rollcall {

/// "Modify Temporary Shift Schedule": changes one day of one person, and recalculates it if it is past.
class ModifyTemporaryArrangeDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    ModifyTemporaryArrangeDlg(const TempArrangeParam& arrangement, QWidget* parent);
    ~ModifyTemporaryArrangeDlg() override;

private:
    void OnConfirmBtnClicked();
    void ShowRefusal(const TemporaryRefusal& refusal, const std::vector<PassedOverDay>& passedOver = {});

    const std::unique_ptr<Ui_ModifyTemporaryArrangeDlg> m_ui;
    const std::string m_staffID;
    CTemporaryDaysEditor* m_day;
};

} // namespace Rollcall
