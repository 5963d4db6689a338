#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"
#include "ui/schedule/TemporaryDaysEditor.h"

#include <memory>

class QDateEdit;
class Ui_TemporaryArrangeDlg;

namespace Rollcall {

/// "Add Temporary Arrange": gives persons a temporary schedule for every day of a range, and recalculates those of
/// the days that are past. The store passes over persons whose attendance is off: the page has told the user so.
class TemporaryArrangeDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    TemporaryArrangeDlg(const std::vector<std::string>& staffIDs, QWidget* parent);
    ~TemporaryArrangeDlg() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnResetShiftFrame(QDateEdit* changed);
    void OnConfirmBtnClicked();
    bool ConfirmReplacing(const TemporaryDays& days);
    void ShowRefusal(const TemporaryRefusal& refusal, const std::vector<PassedOverDay>& passedOver = {});

    const std::unique_ptr<Ui_TemporaryArrangeDlg> m_ui;
    const std::vector<std::string> m_staffIDs;
    CTemporaryDaysEditor* m_days;
};

} // namespace Rollcall
