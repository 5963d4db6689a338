/*
 * Describes fill checks to the shared list template CRecordListOf: the record, the dialog, the
 * manager's calls, the texts and the columns. CFillCheckKind has no state, only types, constants
 * and static functions. MakeFillCheckList hands the list out as a CRecordList, so its users need
 * not know the record type.
 */
#include "logical/records/FillCheckManager.h"
#include "ui/process/AddModFillCheckDlg.h"
#include "ui/process/RecordListOf.h"

#include <QCoreApplication>

namespace Rollcall {

namespace {

class CFillCheckKind
{
    // The texts are looked up under this context, so its name must match the one in the
    // translation files.
    Q_DECLARE_TR_FUNCTIONS(Rollcall::CAttendanceProcessWidget)

public:
    using Record = FillCheckRecord;
    using Dialog = AddModFillCheckDlg;

    static constexpr auto ShowRecord = &Dialog::SetFillCheckInfo;
    static constexpr auto EnteredRecords = &Dialog::GetFillCheckInfo;
    static constexpr auto Query = &CFillCheckManager::QueryFillCheck;
    static constexpr auto Add = &CFillCheckManager::AddFillCheck;
    static constexpr auto Modify = &CFillCheckManager::ModifyFillCheck;
    static constexpr auto Delete = &CFillCheckManager::DeleteFillCheck;

    static RecordListTraits Traits()
    {
        const QString title = tr("Fill Check Record");
        return {.AddTitle = tr("Add Fill Check"),
                .ModifyTitle = tr("Modify Fill Check"),
                .SearchTooOld = tr("Only can search attendance Fill Check data in recent %1 months."),
                .SortColumn = Time,
                .Export = {.Title = title, .Caption = tr("Export Fill Check Record")},
                .Report = {.Type = ReportType::FillCheck,
                           .Title = {title},
                           .Columns = {{.Column = JobNumber},
                                       {.Column = Name, .CellWidth = 220},
                                       {.Column = Department, .CellWidth = 240, .IsDepartmentPath = true},
                                       {.Column = Type, .CellWidth = 104},
                                       {.Column = Time},
                                       {.Column = Note, .CellWidth = 160}}}};
    }

    static std::vector<ResultColumn> Columns(const std::vector<Record>& records)
    {
        return {TextColumn(tr("Check Type"), FieldOf(records, &TypeText), 120),
                TimeColumn(tr("Check Time"), FieldOf(records, &Record::FillCheckDateTime)),
                StoredTextColumn(tr("Check Note"), FieldOf(records, &Record::Remark), 100)};
    }

private:
    // Sorting and the report refer to columns by these numbers. Type, Time and Note are 3 to 5 and
    // follow the order in Columns, so a column added there needs its place here as well.
    enum Column
    {
        JobNumber,
        Name,
        Department,
        Type,
        Time,
        Note,
    };

    static QString TypeText(const Record& record)
    {
        // Each type other than CheckIn is shown as a check-out, as in the dialog.
        return record.FillCheckType == FillCheckType::CheckIn ? tr("Fill Check In") : tr("Fill Check Out");
    }
};

} // namespace

std::unique_ptr<CRecordList> MakeFillCheckList(QWidget* frame, HalvexGUIToolkit::CMultiPageTableView* table)
{
    return std::make_unique<CRecordListOf<CFillCheckKind>>(frame, table);
}

} // namespace Rollcall
