#pragma once

#include "HalvexGUIToolkit/BaseDialog.h"

#include <functional>

namespace Rollcall {

/// Adds or modifies one entry of a settings list. It stays open, with what the user typed, until the entry is stored.
class CEntryDialog : public HalvexGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// Shows the dialog. `save` runs whenever the user confirms valid input, and reports its own failure.
    /// Returns whether the entry was stored.
    bool Run(std::function<bool()> save);

protected:
    explicit CEntryDialog(QWidget* parent);

    /// Sets the title, and names the confirm button "Add" or "Modify".
    void SetPurpose(const QString& title, bool modifies);
    /// What the form itself can tell before the save, which checks the rules of the store. False after telling the
    /// user what is wrong.
    virtual bool CheckInput() { return true; }
    /// Shows the reason at the field and gives false.
    static bool Refuse(QWidget* field, const QString& reason);
    /// Refuses a text of more than `most` characters at the field, which takes no more as it is typed in.
    static bool RefuseLength(QWidget* field, std::size_t most);

private slots:
    void OnOKBtnClicked();

private:
    std::function<bool()> m_save;
};

} // namespace Rollcall
