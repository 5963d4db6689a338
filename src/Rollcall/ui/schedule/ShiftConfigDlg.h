#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"

#include <memory>

namespace Ui {
class ShiftConfigDlg;
}

namespace Rollcall {

class CEntryEditor;
class CShiftEditor;
class CTimeFrameEditor;

/// "Shift Settings": the one place where shifts and time frames are created, changed and deleted. Every change is
/// stored as it is made, so the result of exec means nothing.
class ShiftConfigDlg : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Tab
    {
        ShiftTab = 0,
        TimeFrameTab = 1
    };

    explicit ShiftConfigDlg(QWidget* parent);
    ~ShiftConfigDlg() override;

    /// Chooses the tab on which the dialog opens.
    void SetCurrentTab(int index);

public slots:
    /// Every way of closing comes here, and asks about an unsaved edit first.
    void reject() override;

private:
    CEntryEditor& CurrentEditor() const;
    void OnSaveBtnClicked();
    void OnTableBarClicked(int index);
    void OnTimeFramesChanged(bool restartStrip);

    const std::unique_ptr<Ui::ShiftConfigDlg> m_ui;
    CShiftEditor* m_shifts;
    CTimeFrameEditor* m_timeFrames;
};

} // namespace Rollcall
