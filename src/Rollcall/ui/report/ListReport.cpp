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

/// Texts made of others, such as the colour of a date, each made once. The last one asked for comes first, for the
/// next row most often asks for it again.
class CMadeTexts
{
public:
    CMadeTexts() = default;
    CMadeTexts(const CMadeTexts&) = delete;
    CMadeTexts& operator=(const CMadeTexts&) = delete;

    template <class Make>
    const QString& operator()(const QString& of, const Make& make)
    {
        if (m_last == m_made.cend() || m_last.key() != of) {
            m_last = m_made.constFind(of);
            if (m_last == m_made.cend())
                m_last = m_made.insert(of, make(of));
        }
        return *m_last;
    }

private:
    QHash<QString, QString> m_made;
    QHash<QString, QString>::const_iterator m_last = m_made.cend();
};

QStringList RecordLines(const QAbstractItemModel& model, const std::vector<int>& rows, const ListReport& report)
{
    const BaseConfigParam config = CAttendanceConfigManager::Instance()->GetBaseConfig();
    const CDisplayTexts displayText(model);
    std::vector<CElider> eliders;
    for (const ReportColumn& column : report.Columns)
        eliders.emplace_back(column.CellWidth);

    // Paths and days come again and again.
    std::vector<CMadeTexts> shownOfPath(report.Columns.size());
    CMadeTexts colourOfDate;
    // Each column writes the texts that it makes into a room of its own, whose memory serves row after row.
    std::vector<QString> rooms(report.Columns.size() + 1);

    // Each line is joined in room that serves every line, which truncating keeps, and copied out at its own size.
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    QString line;
    for (const int row : rows) {
        line.truncate(0);
        for (std::size_t place = 0; place < report.Columns.size(); ++place) {
            const ReportColumn& column = report.Columns[place];
            CElider& elide = eliders[place];
            const auto shown = [&](const QString& text) -> const QString& {
                return column.CellWidth > 0 ? elide(text) : text;
            };
            const QString& text = displayText(row, column.Column, rooms[place]);
            if (column.IsDepartmentPath) {
                const auto shownOfLastName = [&](const QString& path) { return QString(shown(LastNameOfPath(path))); };
                AppendField(line, shownOfPath[place](text, shownOfLastName), place == 0);
            } else {
                AppendField(line, shown(text), place == 0);
            }
        }
        if (report.WeekendDateColumn) {
            const QString& date = displayText(row, *report.WeekendDateColumn, rooms.back());
            AppendField(line, colourOfDate(date, [&](const QString& day) { return LineColour(day, config); }),
                        report.Columns.empty());
        }
        lines << QString(line.constData(), line.size());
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
