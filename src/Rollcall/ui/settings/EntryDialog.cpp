/*
 * Runs a modal dialog that its confirm button closes only after the save callback has succeeded.
 */
#include "ui/settings/EntryDialog.h"

#include "ui/common/Messages.h"

namespace Rollcall {

CEntryDialog::CEntryDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    ReConnect(GetConfirmBtn(), this, &CEntryDialog::OnOKBtnClicked);
}

bool CEntryDialog::Run(std::function<bool()> save)
{
    m_save = std::move(save);
    return exec() == Accepted;
}

void CEntryDialog::SetPurpose(const QString& title, bool modifies)
{
    SetTitle(title);
    SetConfirmBtnText(modifies ? tr("Modify") : tr("Add"));
}

bool CEntryDialog::Refuse(QWidget* field, const QString& reason)
{
    field->setFocus();
    ShowHint(field, reason);
    return false;
}

bool CEntryDialog::RefuseLength(QWidget* field, std::size_t most)
{
    return Refuse(field, tr("Up to %1 characters can be entered.").arg(most));
}

void CEntryDialog::OnOKBtnClicked()
{
    // CheckInput comes first, so invalid input never reaches the callback. Run has to open the
    // dialog, because calling an empty std::function throws.
    if (CheckInput() && m_save())
        accept();
}

} // namespace Rollcall
