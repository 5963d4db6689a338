#include "ui/process/PersonField.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "controller/ModelMananger.h"
#include "ui/process/AddStaffDlg.h"

namespace Rollcall {

namespace {

constexpr char NameEnd = ';';
// More would only slow down the painting of the field.
constexpr int MaxShownLength = 1024;

} // namespace

QString GetPersonName(const std::string& personID)
{
    PersonInfo person;
    CModelMananger::Instance()->GetPersonInfo(personID, person);
    return HalvexGUIToolkit::ConvertToUnicode(person.Name);
}

CPersonField::CPersonField(QWidget* parent) : CValidateLineEdit(parent)
{
    setReadOnly(true);
    setMaxLength(MaxShownLength);
    setCursor(Qt::PointingHandCursor);
    setPlaceholderText(tr("Click to choose persons"));
    connect(this, &CValidateLineEdit::SignalCursorPosition, this, &CPersonField::OnEditPerson);
}

void CPersonField::FixPerson(const std::string& personID)
{
    m_personIDs = {personID};
    setText(GetPersonName(personID) + NameEnd);
    setEnabled(false);
}

void CPersonField::OnEditPerson()
{
    if (CAddStaffDlg(&m_personIDs, window()).exec() != QDialog::Accepted)
        return;
    QString names;
    for (const std::string& personID : m_personIDs) {
        if (const QString name = GetPersonName(personID); !name.isEmpty())
            names += name + NameEnd;
    }
    if (m_omitLastSeparator)
        names.chop(1);
    setText(names);
    setCursorPosition(0);
    // Here a space would open the picker again, and what else was typed would land in its search field.
    focusNextChild();
}

} // namespace Rollcall
