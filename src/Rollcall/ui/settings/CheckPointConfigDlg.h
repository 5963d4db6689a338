#pragma once

#include "logical/config/SettingsRules.h"
#include "ui/settings/EntryDialog.h"

#include <memory>

class Ui_CheckPointConfigDlg;

namespace Pellucor {
class CIZentDeviceManagerModel;
}

namespace Rollcall {

/// Empty for a type that no check point should have.
QString CheckPointTypeText(CheckPointType type);

class CheckPointConfigDlg : public CEntryDialog
{
    Q_OBJECT

public:
    /// Modifies the check point of that ID, or adds one when the ID is empty.
    CheckPointConfigDlg(std::string checkPointID, QWidget* parent);
    ~CheckPointConfigDlg() override;

    CheckPointParam GetCheckPoint() const;
    /// Tells the user at the field, and gives false.
    bool ShowRefusal(CheckPointFault refusal);

private:
    bool CheckInput() override;
    void ShowCheckPoint(const CheckPointParam& checkPoint);

    std::unique_ptr<Ui_CheckPointConfigDlg> m_ui;
    Pellucor::CIZentDeviceManagerModel* const m_pDeviceModel;
    const std::string m_strCheckPointID;
};

} // namespace Rollcall
