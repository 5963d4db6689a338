#pragma once

#include "logical/config/SettingsRules.h"
#include "ui/settings/EntryDialog.h"

#include <memory>
#include <optional>

class Ui_HolidaySettingDialog;

namespace Rollcall {

class CHolidaySettingDialog : public CEntryDialog
{
    Q_OBJECT

public:
    /// Modifies the given holiday, or adds one.
    CHolidaySettingDialog(std::optional<HolidayConfigParam> modified, QWidget* parent);
    ~CHolidaySettingDialog() override;

    HolidayConfigParam GetHoliday() const;
    /// Tells the user at the field, and gives false. The page tells of the limit of holidays.
    bool ShowRefusal(HolidayFault refusal);

private:
    bool CheckInput() override;

    std::unique_ptr<Ui_HolidaySettingDialog> m_ui;
    const std::optional<HolidayConfigParam> m_modified;
};

} // namespace Rollcall
