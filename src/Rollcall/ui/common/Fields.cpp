/*
 * Puts limits on form fields through validators or the text edit's own maximum, and tidies the
 * texts of labels and fields.
 */
#include "ui/common/Fields.h"

#include "HalvexGUIToolkit/Validators.h"
#include "HalvexGUIToolkit/Widgets.h"

namespace Rollcall {

using namespace HalvexGUIToolkit;

namespace {

QString LengthText(int least, int most)
{
    return QObject::tr("The length range is %1 to %2 characters.").arg(least).arg(most);
}

QString RangeText(int least, int most)
{
    return QObject::tr("range %1 to %2").arg(least).arg(most);
}

} // namespace

void AppendColon(std::initializer_list<QLabel*> labels)
{
    // Not to be called twice for a label: "Name" becomes "Name:" and then "Name::".
    for (QLabel* label : labels)
        label->setText(label->text() + ':');
}

void LimitLength(QLineEdit* field, int least, int most, const QString& forbiddenCharacters)
{
    field->setValidator(new CRegExpValidator(most, field, forbiddenCharacters));
    field->setToolTip(LengthText(least, most));
}

void LimitLength(CTextEdit* field, int most)
{
    field->SetMaxTextLength(most);
    field->setToolTip(LengthText(0, most));
}

void LimitToDigits(QLineEdit* field, int least, int most)
{
    field->setValidator(new CIntValidator(least, most, field, CIntValidator::Above::Kept));
    field->setToolTip(RangeText(least, most));
}

QString TrimText(QLineEdit* field)
{
    // setText drops the selection and the undo history and moves the cursor to the end, so a text
    // without outer blanks is left as it is.
    if (const QString trimmed = field->text().trimmed(); trimmed != field->text())
        field->setText(trimmed);
    return field->text();
}

} // namespace Rollcall
