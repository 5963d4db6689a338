#include "ui/report/ListReport.h"

#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "ReportEngine/Fields.h"
#include "logical/config/AttendanceConfigManager.h"
#include "ui/common/Messages.h"
#include "ui/common/ResultListModel.h"
#include "ui/report/ReportFields.h"

namespace Rollcall {

using ReportEngine::AppendField;
using ReportEngine::JoinFields;

namespace {

QString LastNameOfPath(const QString& path)
{
    const QString name = path.section('/', -1, -1, QString::SectionSkipEmpty);
    return name.isEmpty() ? path : name;
}

QString HeadingLine(const QAbstractItemModel& model, const ListReport& report)
{
    QStringList headers;
    for (const ReportColumn& column : report.Columns) {
        const QString header = model.headerData(column.Column, Qt::Horizontal).toString();
        headers << (column.HeaderWidth > 0 ? Elide(header, column.HeaderWidth) : header);
    }
    return JoinFields(report.Title + Padded(headers, report.PaddedColumnCount, "N/A"));
}

QStringList RecordLines(const QAbstractItemModel& model, const std::vector<int>& rows, const ListReport& report)
{
    const BaseConfigParam config = CAttendanceConfigManager::Instance()->GetBaseConfig();
    const CDisplayTexts displayText(model);
    std::vector<CElider> eliders;
    for (const ReportColumn& column : report.Columns)
        eliders.emplace_back(column.CellWidth);

    // Paths and days come again and again.
    QHash<QString, QString> lastNameOfPath;
    QHash<QString, QString> colourOfDate;
    const auto remembered = [](QHash<QString, QString>& known, const QString& key, const auto& make) {
        const auto found = known.constFind(key);
        return found != known.cend() ? *found : *known.insert(key, make(key));
    };

    // Each line is joined as it is made, into room as large as the line before.
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    QString line;
    for (const int row : rows) {
        for (std::size_t place = 0; place < report.Columns.size(); ++place) {
            const ReportColumn& column = report.Columns[place];
            QString text = displayText(row, column.Column);
            if (column.IsDepartmentPath)
                text = remembered(lastNameOfPath, text, LastNameOfPath);
            AppendField(line, column.CellWidth > 0 ? eliders[place](text) : text, place == 0);
        }
        if (report.WeekendDateColumn) {
            AppendField(line,
                        remembered(colourOfDate, displayText(row, *report.WeekendDateColumn),
                                   [&](const QString& date) { return LineColour(date, config); }),
                        report.Columns.empty());
        }
        const auto size = line.size();
        lines << std::exchange(line, {});
        line.reserve(size);
    }
    return lines;
}

} // namespace

void ReportList(QWidget* page, HalvexGUIToolkit::CMultiPageTableView& list, const ListReport& report)
{
    const std::vector<int>& rows = list.GetListedRows();
    if (rows.empty()) {
        ShowNotice(CProcessReport::tr("No record to generate form."), page);
        return;
    }
    const QAbstractItemModel& model = *list.GetModel();
    CProcessReport::ProcessReport({HeadingLine(model, report)}, RecordLines(model, rows, report), report.Type, page);
}

} // namespace Rollcall
