#pragma once

#include "logical/config/SettingsRules.h"
#include "ui/settings/EntryDialog.h"

#include <memory>

class Ui_VacateTypeDialog;

namespace Rollcall {

/// Asks for the name of a leave type.
class CVacateTypeDialog : public CEntryDialog
{
    Q_OBJECT

public:
    enum class Level
    {
        MainType,
        SubType
    };

    /// Renames the type called `oldName`, or adds one when that is empty.
    CVacateTypeDialog(Level level, std::string oldName, QWidget* parent);
    ~CVacateTypeDialog() override;

    /// Without leading and trailing blanks.
    std::string GetName() const;
    /// Tells the user at the name why it was refused, and gives false. The page tells of the limits.
    bool ShowRefusal(VacateTypeFault refusal);

private:
    std::unique_ptr<Ui_VacateTypeDialog> m_ui;
    const Level m_level;
    const std::string m_oldName;
};

} // namespace Rollcall
