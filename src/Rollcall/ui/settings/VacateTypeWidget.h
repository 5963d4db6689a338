#pragma once

#include "logical/config/SettingsStore.h"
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
                    const std::function<VacateTypeOutcome(const std::string& name)>& save);
    /// The limits are told by the page, the other refusals at the dialog's name. Gives false.
    bool ShowRefusal(VacateTypeFault refusal, CVacateTypeDialog* dialog);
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
