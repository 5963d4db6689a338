/*
 * Supplies CRecordListOf with the leave and business trip side: CAbsenceRequestDlg enters the
 * records, CVacateInfoManager queries, adds, modifies and deletes them, and Traits and Columns say
 * how they are shown, exported and reported. CLeaveKind holds only types, constants and static
 * functions, so no object of it is needed. Traits names columns by the Column numbers, which ties
 * it to the order in Columns.
 */
#include "logical/records/VacateInfoManager.h"
#include "ui/process/AbsenceRequestDlg.h"
#include "ui/process/RecordListOf.h"

#include <QCoreApplication>

namespace Rollcall {

namespace {

class CLeaveKind
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::CAttendanceProcessWidget)

public:
    using Record = VacateInfoRecord;
    using Dialog = CAbsenceRequestDlg;

    // These two are the ends of the dialog: the first puts a stored record in, the second takes
    // the entered records out.
    static constexpr auto ShowRecord = &Dialog::SetAbsenceInfo;
    static constexpr auto EnteredRecords = &Dialog::GetAbsenceInfo;
    static constexpr auto Query = &CVacateInfoManager::QueryVacateInfo;
    static constexpr auto Add = &CVacateInfoManager::AddVacateInfo;
    static constexpr auto Modify = &CVacateInfoManager::ModifyVacateInfo;
    static constexpr auto Delete = &CVacateInfoManager::DeleteVacateInfo;

    static RecordListTraits Traits()
    {
        const QString title = tr("Leave Business Trip Record");
        return {.AddTitle = tr("Add Absence Request"),
                .ModifyTitle = tr("Modify Absence Request"),
                .SearchTooOld = tr("Only can search attendance Vacate data in recent %1 months."),
                .SortColumn = Start,
                .Export = {.Title = title, .Caption = tr("Export Leave Business Trip Record")},
                .Report = {.Type = ReportType::Leave,
                           .Title = {title},
                           .Columns = {{.Column = JobNumber},
                                       {.Column = Name, .CellWidth = 210},
                                       {.Column = Department, .CellWidth = 195, .IsDepartmentPath = true},
                                       {.Column = Type, .CellWidth = 95},
                                       {.Column = Cause, .CellWidth = 105},
                                       {.Column = Start},
                                       {.Column = End},
                                       {.Column = Note, .CellWidth = 115}}}};
    }

    static std::vector<ResultColumn> Columns(const std::vector<Record>& records)
    {
        // Type and cause are shown as the record holds them, so a record whose type is no longer
        // configured still shows its text.
        return {StoredTextColumn(tr("Vacate Type"), FieldOf(records, &Record::VacateType), 130),
                StoredTextColumn(tr("Vacate Cause"), FieldOf(records, &Record::VacateCause), 130),
                TimeColumn(tr("Start Time"), FieldOf(records, &Record::StartTime)),
                TimeColumn(tr("End Time"), FieldOf(records, &Record::EndTime)),
                StoredTextColumn(tr("Vacate Note"), FieldOf(records, &Record::Remark), 100)};
    }

private:
    enum Column
    {
        // The first three are not made by Columns. Its five follow as 3 to 7, so sorting by Start
        // means column 5.
        JobNumber,
        Name,
        Department,
        Type,
        Cause,
        Start,
        End,
        Note,
    };
};

} // namespace

std::unique_ptr<CRecordList> MakeLeaveList(QWidget* frame, HalvexGUIToolkit::CMultiPageTableView* table)
{
    return std::make_unique<CRecordListOf<CLeaveKind>>(frame, table);
}

} // namespace Rollcall
