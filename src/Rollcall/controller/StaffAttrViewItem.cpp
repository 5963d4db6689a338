/*
 * Fills the cells of one person's row in the staff table and keeps a plain record, m_row, of the
 * same person beside them. ShowPerson writes the record first and then runs ShowDepartmentName and
 * ShowSchedule, which read the IDs back from m_row and can also be run alone when only their
 * source has changed. ShowTemporarySchedules stands apart, as it needs nothing but the person's
 * ID.
 */
#include "controller/StaffAttrViewItem.h"

#include "HalvexGUIToolkit/TextConversion.h"
#include "controller/ShownSchedule.h"
#include "logical/schedule/TempArrangeManager.h"

namespace Rollcall {

using HalvexGUIToolkit::ConvertToUnicode;

QStringList CStaffAttrViewItem::Headers()
{
    // The texts stand in the order of the Column enum, so a new column has to take the same place
    // in both.
    return {QObject::tr("Job Number"),
            QObject::tr("Person Name"),
            QObject::tr("Department"),
            QObject::tr("Shift Name"),
            QObject::tr("Temporary Schedule Exist"),
            QObject::tr("Start Date"),
            QObject::tr("End Date"),
            QObject::tr("Shift Schedule Details")};
}

// Beyond the texts, a row holds the details' hyperlink and one value of each Role.
CStaffAttrViewItem::CStaffAttrViewItem(const PersonInfo& person)
    : CTreeViewItem(DetailsColumn + 1, 1 + (ScheduleSourceRole - PersonIDRole + 1)), m_row{.PersonGUID = person.ID}
{
    SetHyperlink(DetailsColumn, QObject::tr("View"));
    SetData(NameColumn, PersonIDRole, QString::fromStdString(person.ID));
    ShowPerson(person);
    ShowTemporarySchedules();
}

bool CStaffAttrViewItem::HasOwnShift(const QString& shiftID) const
{
    // A schedule from another source gives false even when its shift ID matches.
    return data(ShiftColumn, ScheduleSourceRole) == static_cast<int>(ArrangeKind::Shift) &&
           data(ShiftColumn, ShiftIDRole) == shiftID;
}

void CStaffAttrViewItem::ShowPerson(const PersonInfo& person)
{
    // PersonGUID is left as the constructor set it: a row stays with one person.
    m_row.PersonName = person.Name;
    m_row.DepartmentGUID = person.DepartmentID;
    m_row.JoinDate = person.JoinDate;
    // Kept as a number, because 9 compares below 10 while the text "9" compares above "10".
    SetData(JobNumberColumn, Qt::DisplayRole, qint64{JobNumberOf(person)});
    SetText(NameColumn, ConvertToUnicode(person.Name));
    SetData(DepartmentColumn, DepartmentIDRole, QString::fromStdString(person.DepartmentID));
    ShowDepartmentName();
    ShowSchedule();
}

void CStaffAttrViewItem::ShowDepartmentName()
{
    const auto* organisation = CStaffDirectory::Instance()->GetOrgnizationExManager();
    // Without an organisation manager the name becomes empty, so no former name lingers.
    m_row.DepartmentName = organisation ? organisation->GetDepartmentName(GetDepartmentID()) : std::string();
    SetText(DepartmentColumn, ConvertToUnicode(m_row.DepartmentName));
}

void CStaffAttrViewItem::ShowSchedule()
{
    const ShownSchedule schedule = ShowPersonSchedule(GetPersonID(), GetDepartmentID());
    SetText(ShiftColumn, schedule.Text);
    SetData(ShiftColumn, ShiftIDRole, schedule.ShiftID);
    SetData(ShiftColumn, ScheduleSourceRole, static_cast<int>(schedule.Source));
    SetText(StartDateColumn, schedule.StartDate);
    SetText(EndDateColumn, schedule.EndDate);
}

void CStaffAttrViewItem::ShowTemporarySchedules()
{
    const bool hasAny = CTempArrangeManager::Instance()->HasTempArrange(GetPersonID());
    SetText(TemporaryColumn, hasAny ? QObject::tr("Yes") : QObject::tr("No"));
}

} // namespace Rollcall
