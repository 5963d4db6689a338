#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "logical/records/Records.h"

#include <memory>
#include <optional>

class QDateTimeEdit;
class Ui_AddModFillCheckDlg;

namespace Rollcall {

/// Enters a check-in, a check-out or both for some persons, or changes the time and remark of one record. It stores
/// nothing.
class AddModFillCheckDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit AddModFillCheckDlg(QWidget* parent);
    ~AddModFillCheckDlg() override;

    /// Makes the dialog change this record.
    void SetFillCheckInfo(const FillCheckRecord& stored);
    /// A record for each chosen person and ticked type, or the changed record.
    std::vector<FillCheckRecord> GetFillCheckInfo() const;

private slots:
    void OnOKBtnClicked();

private:
    std::vector<FillCheckType> TickedTypes() const;
    QDateTimeEdit* TimeEditOf(FillCheckType type) const;
    bool CheckTimes(TimeT first, TimeT last);
    bool CheckExisting();

    std::unique_ptr<Ui_AddModFillCheckDlg> m_ui;
    std::optional<FillCheckRecord> m_stored;
};

} // namespace Rollcall
