#pragma once

#include "logical/config/SettingsRules.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Ui_HolidaySettingWidget;

namespace HalvexGUIToolkit {
class CTreeViewModel;
}

namespace Rollcall {

class CHolidaySettingDialog;

/// The page "Holiday Settings". Every change is stored at once, together with the new results of the past days that
/// it affects.
class HolidaySettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HolidaySettingWidget(QWidget* parent = nullptr);
    ~HolidaySettingWidget() override;

private slots:
    void OnAddHoliday();
    void OnModifyHoliday();
    void OnDelHoliday();
    void OnDeleteOverDueHolday();

private:
    void Edit(const std::optional<HolidayConfigParam>& modified);
    bool Save(QWidget* window, const std::function<bool()>& change, const std::vector<TimeT>& days);
    /// Stores the dialog's holiday with the recalculation of the days that it changes, or tells why not.
    bool SaveEdit(CHolidaySettingDialog& dialog, const std::optional<HolidayConfigParam>& modified);
    /// The limit is told by the page, the other refusals at the dialog's fields. Gives false.
    bool ShowRefusal(HolidayFault refusal, CHolidaySettingDialog* dialog);
    std::vector<HolidayConfigParam> SelectedHolidays() const;
    void FillTable();
    void UpdateButtons();

    std::unique_ptr<Ui_HolidaySettingWidget> m_ui;
    HalvexGUIToolkit::CTreeViewModel* const m_pHolidayModel;
    std::vector<HolidayConfigParam> m_holidays; ///< one for each row of the model
};

} // namespace Rollcall
