/*
 * Chooses the wording for the schedule of a person or department. A person's own arrangement is
 * looked at first, and the department's is read only if the person follows it. Texts and dates are
 * built anew on each call from what the managers hold.
 */
#include "controller/ShownSchedule.h"

#include "logical/schedule/DepartArrangeManager.h"
#include "logical/schedule/PersonArrangeManager.h"
#include "logical/schedule/ShiftManager.h"

#include <QObject>

namespace Rollcall {

namespace {

QString ShiftName(const ArrangeParam& arrange)
{
    return QString::fromStdString(CShiftManager::Instance()->GetShiftName(arrange.ShiftID));
}

QString DepartmentShiftText()
{
    return QObject::tr("Department Shift Schedule");
}

QString IdleDepartmentText(const DepartArrangeParam& department)
{
    return department.AttendanceValid ? QObject::tr("Department Shift Schedule(No Schedule)")
                                      : QObject::tr("Department Shift Schedule(Attendance Invalid)");
}

ShownSchedule ShowShift(const QString& text, ArrangeKind source, const ArrangeParam& arrange)
{
    // Both dates come from the arrangement passed in, so a follower gets the department's period.
    const auto date = [](TimeT day) { return QString::fromStdString(Fondel::TimeUtil::TimeT2StrDate(day)); };
    return {text, source, QString::fromStdString(arrange.ShiftID), date(arrange.StartDate), date(arrange.EndDate)};
}

} // namespace

ShownSchedule ShowPersonSchedule(const std::string& personID, const std::string& departmentID)
{
    const PersonArrangeParam own = CPersonArrangeManager::Instance()->GetPersonArrange(personID);
    // Tested before the kind, so invalid attendance hides whatever shift is arranged. With only
    // the text given, Source stays None and the shift fields stay empty.
    if (!own.AttendanceValid)
        return {QObject::tr("Attendance Invalid")};
    if (own.ArrangeType == ArrangeKind::None)
        return {NoScheduleText()};
    // Any kind left over here is reported as Shift.
    if (own.ArrangeType != ArrangeKind::FollowDepartment)
        return ShowShift(ShiftName(own), ArrangeKind::Shift, own);

    const DepartArrangeParam department = CDepartArrangeManager::Instance()->GetDepartArrange(departmentID);
    // Source still tells that the person follows the department, though there is no shift to show.
    if (!department.WorksShift())
        return {IdleDepartmentText(department), ArrangeKind::FollowDepartment};
    return ShowShift(DepartmentShiftText(), ArrangeKind::FollowDepartment, department);
}

QString NoScheduleText()
{
    return QObject::tr("No Shift Schedule");
}

QString FollowDepartmentText(const DepartArrangeParam& department)
{
    const QString shift = department.WorksShift() ? ShiftName(department) : QString();
    // An empty shift name also leads to the idle text. A department working a shift named Early
    // gives, untranslated, "Department Shift Schedule(Early)".
    return shift.isEmpty() ? IdleDepartmentText(department) : DepartmentShiftText() + '(' + shift + ')';
}

} // namespace Rollcall
