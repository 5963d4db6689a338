/*
 * A combo box for choosing no schedule, the department's schedule or one of the shifts. Each entry
 * carries its kind and, for a shift, the shift's ID; Select searches by these and the getters read
 * them back, so the shown text is never interpreted. The fill methods only append, so a box is
 * filled once, and before Select.
 */
#include "ui/schedule/ShiftBox.h"

#include "controller/ModelMananger.h"
#include "controller/ShownSchedule.h"
#include "logical/schedule/DepartArrangeManager.h"

#include <QStylePainter>

namespace Rollcall {

namespace {

// The next role after Qt::UserRole, which findData and currentData use by default and which holds
// the shift ID.
constexpr int KindRole = Qt::UserRole + 1;

} // namespace

void CShiftBox::FillForDepartment()
{
    AddEntry(NoScheduleText(), ArrangeKind::None);
    AddShifts();
}

void CShiftBox::FillForPerson(const DepartArrangeParam& department)
{
    AddEntry(NoScheduleText(), ArrangeKind::None);
    AddEntry(FollowDepartmentText(department), ArrangeKind::FollowDepartment);
    AddShifts();
}

void CShiftBox::Select(const ArrangeParam& arrange)
{
    // Shifts share one kind, so they are found by ID and the others by kind. If nothing matches,
    // findData gives -1, the box shows no choice and GetKind reports None.
    setCurrentIndex(arrange.ArrangeType == ArrangeKind::Shift
                        ? findData(QString::fromStdString(arrange.ShiftID))
                        : findData(static_cast<int>(arrange.ArrangeType), KindRole));
}

ArrangeKind CShiftBox::GetKind() const
{
    return currentIndex() < 0 ? ArrangeKind::None : static_cast<ArrangeKind>(currentData(KindRole).toInt());
}

std::string CShiftBox::GetShiftID() const
{
    // Empty for an entry that is not a shift, as well as for no choice.
    return currentData().toString().toStdString();
}

void CShiftBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Only this copy of the text is shortened to the width of the field, so the entry itself keeps
    // its full name.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void CShiftBox::AddEntry(const QString& text, ArrangeKind kind, const QString& shiftID)
{
    // Entries without a shift carry an invalid QVariant instead of an empty string as their ID.
    AddItem(text, text, shiftID.isEmpty() ? QVariant() : QVariant(shiftID));
    setItemData(count() - 1, static_cast<int>(kind), KindRole);
}

void CShiftBox::AddShifts()
{
    const CShiftModel& shifts = *CModelMananger::Instance()->GetShiftModel();
    for (int row = 0; row < shifts.rowCount(); ++row) {
        const QStandardItem& shift = *shifts.item(row);
        AddEntry(shift.data(CShiftModel::NameRole).toString(), ArrangeKind::Shift,
                 shift.data(CShiftModel::IDRole).toString());
    }
}

// Goes through the person's department, so the result is what FollowDepartment refers to and not a
// schedule of the person's own.
DepartArrangeParam GetDepartArrangeOfPerson(const std::string& personID)
{
    PersonInfo person;
    CModelMananger::Instance()->GetPersonInfo(personID, person);
    return CDepartArrangeManager::Instance()->GetDepartArrange(person.DepartmentID);
}

} // namespace Rollcall
