#pragma once

#include "logical/config/ConfigRecords.h"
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
    /// A field keeps a number typed past its most, which is refused here; a number stored so is not.
    bool CheckRanges();
    bool CheckWithinWindow(bool required, int threshold, int window, const QString& complaint);
    AttendanceRuleConfigParam ShownRules() const;

    std::unique_ptr<Ui_AttendanceRuleWidget> m_ui;
};

} // namespace Rollcall
