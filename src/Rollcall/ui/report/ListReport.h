#pragma once

#include "ui/report/ProcessReport.h"

#include <optional>
#include <vector>

namespace HalvexGUIToolkit {
class CMultiPageTableView;
}

namespace Rollcall {

/// How a column of a list goes into its report. Widths are in pixels; 0 leaves the text whole.
struct ReportColumn
{
    int Column = 0;
    int HeaderWidth = 0;
    int CellWidth = 0;
    bool IsDepartmentPath = false; ///< only the path's last name is shown
};

/// What differs between the reports of the lists.
struct ListReport
{
    ReportType Type = ReportType::OriginalRecord;
    QStringList Title; ///< the heading's fields before the column headers
    std::vector<ReportColumn> Columns;
    int PaddedColumnCount = 0;            ///< "N/A" headers make up this many columns
    std::optional<int> WeekendDateColumn; ///< a "yyyy-MM-dd" column that decides the colour with which each line ends
};

/// Refuses an empty list; otherwise shows its display texts, in their present order, as a report.
void ReportList(QWidget* page, HalvexGUIToolkit::CMultiPageTableView& list, const ListReport& report);

} // namespace Rollcall
