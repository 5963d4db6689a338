#pragma once

#include "logical/config/ConfigRecords.h"
#include "ui/settings/SettingsForm.h"

#include <memory>

class Ui_BaseSettingWidget;

namespace Rollcall {

/// The page "Basic Settings". A save recalculates nothing: it holds from the next calculation and collection on.
class BaseSettingWidget : public CSettingsForm
{
    Q_OBJECT

public:
    explicit BaseSettingWidget(QWidget* parent = nullptr);
    ~BaseSettingWidget() override;

    bool IsConfigChanged() const override;
    bool SaveConfig() override;
    void ReloadConfig() override;

private slots:
    void OnSelectColor();

private:
    /// The weekend days wrap on a narrow screen.
    void LetWeekdaysWrap();
    void FillChoices();
    BaseConfigParam ShownConfig() const;

    std::unique_ptr<Ui_BaseSettingWidget> m_ui;
};

} // namespace Rollcall
