#pragma once

#include "logical/config/SettingsRules.h"
#include "ui/settings/SettingsForm.h"

#include <memory>

class QLineEdit;
class Ui_AttendanceRuleWidget;

namespace Rollcall {

/// The page "Attendance Rules Settings". A save recalculates nothing: it holds from the next calculation on.
class AttendanceRuleWidget : public CSettingsForm
{
    Q_OBJECT

public:
    explicit AttendanceRuleWidget(QWidget* parent = nullptr);
    ~AttendanceRuleWidget() override;

    bool IsConfigChanged() const override;
    bool SaveConfig() override;
    void ReloadConfig() override;

private slots:
    void OnStatusChanged();

private:
    /// False after telling the user what is wrong.
    bool CheckInput();
    /// A field keeps a number typed past its range, which is refused here, and so is a text that is no number.
    bool CheckRanges(const std::optional<RulesRefusal>& refusal);
    /// False after telling the user, when the refusal is by the rule.
    bool PassesRule(const std::optional<RulesRefusal>& refusal, RulesFault rule);
    /// Tells the user, at the field out of its range.
    void ShowRefusal(const RulesRefusal& refusal);
    AttendanceRuleConfigParam ShownRules() const;

    std::unique_ptr<Ui_AttendanceRuleWidget> m_ui;
};

} // namespace Rollcall
