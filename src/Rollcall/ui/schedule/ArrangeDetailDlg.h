#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "logical/schedule/Scheduling.h"
#include "ui/schedule/StaffDetailInfo.h"
#include "ui/schedule/TempAdvancedParam.h"

#include <memory>

class Ui_ArrangeDetailDlg;

namespace Rollcall {

/// "Shift Schedule Details": one person's own schedule, and their temporary schedules on a second tab.
class ArrangeDetailDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    ArrangeDetailDlg(const StaffDetailInfo& info, QWidget* parent);
    ~ArrangeDetailDlg() override;

public slots:
    /// Every way of closing comes here, and asks about an unsaved edit first.
    void reject() override;

private:
    enum Tab
    {
        DailyTab,
        TemporaryTab
    };

    void LoadPersonArrange();
    void ShowDates(const ArrangeParam& arrange);
    void ShowShift(const ArrangeParam& arrange);
    ArrangeParam CollectArrange() const;
    bool IsArrangeChanged() const;
    bool SavePersonArrange();
    void ShowRefusal(ArrangeRefusal refusal);
    /// Lets the user save or discard an edit. False when saving it was refused or failed.
    bool SettleEdit();

    void OnOtherTabClicked(int index);
    void OnRuleBtnClicked();
    void OnRefreshUI();
    void OnConfirmBtnClicked();
    void OnShiftComboBoxChanged();

    const std::unique_ptr<Ui_ArrangeDetailDlg> m_ui;
    const std::string m_staffID;
    TempAdvancedParam m_advancedParam;
    std::optional<ArrangeParam> m_ownDates; ///< kept while the date edits show those of the department
    QString m_tempTabText;
};

} // namespace Rollcall
