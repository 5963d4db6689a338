#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "logical/schedule/Scheduling.h"

#include <memory>

class Ui_ArrangeDialog;

namespace Rollcall {

/// Gives a schedule, from today on, to a department or to persons. It opens with the schedule of the first.
class ArrangeDialog : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum class Type
    {
        Department = 0,
        Staff = 1
    };

    /// `ids` holds one department, or at least one person.
    ArrangeDialog(Type type, std::vector<std::string> ids, QWidget* parent = nullptr);
    ~ArrangeDialog() override;

private:
    void OnRefreshUI();
    void OnShiftComboBoxChanged();
    void OnSaveBtnClicked();

    void LoadDepartArrange();
    void LoadPersonArrange();
    void LoadArrange(const ArrangeParam& arrange);
    /// The dates, the options and the smart periods.
    void LoadSettings(const ArrangeParam& arrange);
    ArrangeParam CollectArrange() const;
    void ShowRefusal(ArrangeRefusal refusal);
    ArrangeOutcome SaveDepartments(const ArrangeParam& arrange) const;

    std::unique_ptr<Ui_ArrangeDialog> m_ui;
    const Type m_type;
    const std::vector<std::string> m_ids;
    /// The person's own settings, while the form shows those of the department.
    std::optional<ArrangeParam> m_rememberedSettings;
};

} // namespace Rollcall
