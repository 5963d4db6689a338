/*
 * Asks for a leave type's name and shows at the name field why a name was refused. The level
 * chooses the texts, and an old name decides between modifying and adding. The dialog stores
 * nothing itself: its caller takes GetName, tries to save and hands a refusal back to ShowRefusal.
 */
#include "ui/settings/VacateTypeDialog.h"

#include "Tryssel/Schema.h"
#include "logical/config/VacateTypeManager.h"
#include "ui/common/Fields.h"
#include "ui_VacateTypeDialog.h"

namespace Rollcall {

CVacateTypeDialog::CVacateTypeDialog(Level level, std::string oldName, QWidget* parent)
    : CEntryDialog(parent), m_ui(std::make_unique<Ui_VacateTypeDialog>()), m_level(level), m_oldName(std::move(oldName))
{
    m_ui->setupUi(GetSetUpUiWidget());
    GetSetUpUiWidget()->setMinimumSize(334, 70);

    const bool modifies = !m_oldName.empty();
    if (level == Level::MainType)
        SetPurpose(modifies ? tr("Modify Vacate Main Type") : tr("Add Vacate Main Type"), modifies);
    else
        SetPurpose(modifies ? tr("Modify Vacate Sub Type") : tr("Add Vacate Sub Type"), modifies);
    // Only sub types are given the separator here; for a main type the last argument is an empty
    // string.
    LimitLength(m_ui->m_pEditName, 1, Tryssel::Longest::Name,
                level == Level::SubType ? QString(SubTypeSeparator) : QString());
    m_ui->m_pEditName->setText(QString::fromStdString(m_oldName));
    m_ui->m_pEditName->setFocus();
}

CVacateTypeDialog::~CVacateTypeDialog() = default;

std::string CVacateTypeDialog::GetName() const
{
    return m_ui->m_pEditName->text().trimmed().toStdString();
}

bool CVacateTypeDialog::ShowRefusal(VacateTypeFault refusal)
{
    switch (refusal) {
    case VacateTypeFault::NoName:
        return Refuse(m_ui->m_pEditName, m_level == Level::MainType ? tr("The main vacate types cannot be empty.")
                                                                    : tr("The sub vacate types cannot be empty."));
    case VacateTypeFault::NameTooLong:
        return RefuseLength(m_ui->m_pEditName, Tryssel::Longest::Name);
    case VacateTypeFault::NameTaken:
        return Refuse(m_ui->m_pEditName, tr("Duplicated vacate type name."));
    // Both limits end in a plain false without a message. They are listed by name so that the
    // compiler can warn when a new fault is left out.
    case VacateTypeFault::TooManyMainTypes: // told by the list, which has no room to add to
    case VacateTypeFault::TooManySubTypes:
        break;
    }
    return false;
}

} // namespace Rollcall
