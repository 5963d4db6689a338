#pragma once

#include <QWidget>

namespace Rollcall {

/// A settings page whose edits are stored only when they are saved.
class CSettingsForm : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Whether the page differs from what is stored.
    virtual bool IsConfigChanged() const = 0;
    /// Checks and stores the page, and tells the user the outcome. After a failure the edits are still there.
    virtual bool SaveConfig() = 0;
    /// Puts the stored values back on the page.
    virtual void ReloadConfig() = 0;

protected:
    /// Tells the user whether the save worked, and passes that on.
    bool ReportSave(bool stored);
};

} // namespace Rollcall
