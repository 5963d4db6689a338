#pragma once

#include "logical/config/SettingsRules.h"
#include "ui/settings/VacateTypeDialog.h"

class Ui_VacateTypeWidget;

namespace HalvexGUIToolkit {
class CTreeViewModel;
}

namespace Rollcall {

/// The page "Leave / Business Trip Type Settings". Every change is stored at once. Building it for the first time
/// writes the default types.
class VacateTypeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VacateTypeWidget(QWidget* parent = nullptr);
    ~VacateTypeWidget() override;

private slots:
    void OnAddMainType();
    void OnModifyMainType();
    void OnDelMainType();
    void OnAddSubType();
    void OnModifySubType();
    void OnDelSubType();
    void UpdateBtnStatus();

private:
    /// Whether a name was given and stored.
    bool AskForName(CVacateTypeDialog::Level level, const std::string& oldName,
                    const std::function<bool(const std::string& name)>& save);
    /// Shows the stored types, with these rows selected.
    void ReloadFromManager(int mainRow, int subRow = -1);
    void FillSubTable();
    /// The row of the one selected main type; -1 when none or several are selected.
    int CurrentMainRow() const;

    std::unique_ptr<Ui_VacateTypeWidget> m_ui;
    HalvexGUIToolkit::CTreeViewModel* const m_pMainTypeModel;
    HalvexGUIToolkit::CTreeViewModel* const m_pSubTypeModel;
    std::vector<VacateMainType> m_vecVacateTypes; ///< one for each row of the main table
};

} // namespace Rollcall
