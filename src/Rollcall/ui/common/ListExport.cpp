/*
 * Takes a list from the page to a CSV file in one call: it asks for a path until one is accepted
 * or the user gives up, then hands the header and a function for the cells to
 * CAttendanceCSVController. That function turns a line's position into a row of the model and
 * reads the display text only when the controller asks for it. Each way out but a cancelled file
 * dialog ends in a notice.
 */
#include "ui/common/ListExport.h"

#include "HalvexGUIToolkit/GuiUtil.h"
#include "HalvexGUIToolkit/MultiPageTableView.h"
#include "ui/common/AttendanceCSVController.h"
#include "ui/common/Messages.h"
#include "ui/common/ResultListModel.h"

#include <QFileDialog>

namespace Rollcall {

namespace {

using namespace HalvexGUIToolkit;

constexpr int MaxPathLength = 218;
constexpr auto Extension = ".csv";

class CExportDialogue
{
    Q_DECLARE_TR_FUNCTIONS(Rollcall::ListExport)

public:
    CExportDialogue(QWidget* page, CMultiPageTableView& list, const ListExport& options)
        : m_page(page), m_list(list), m_options(options)
    {
    }

    void Run()
    {
        if (m_list.GetListedRows().empty()) {
            ShowNotice(tr("No record to export."), m_page);
            return;
        }
        const QString path = AskForPath();
        if (!path.isEmpty())
            Write(path);
    }

private:
    /// Empty when the user gives up.
    QString AskForPath() const
    {
        static QHash<QString, QString> lastFolderOfList;
        const QString proposal =
            lastFolderOfList.value(m_options.Title, GetTargetPath()) + '/' + m_options.Title + Extension;

        // A path that is too long or a replacement that is declined leads back to the dialog,
        // which opens with the first proposal again even if another folder has been remembered
        // since.
        while (true) {
            const QString chosen = QFileDialog::getSaveFileName(m_page, m_options.Caption, proposal, "CSV (*.csv)");
            if (chosen.isEmpty())
                return {};
            if (chosen.size() > MaxPathLength) {
                ShowNotice(tr("The file path should be less than 219 characters.") + tr("Exporting failed."), m_page);
                continue;
            }
            lastFolderOfList[m_options.Title] = QFileInfo(chosen).absolutePath();
            if (chosen.endsWith(Extension))
                return chosen;
            // The file dialog has asked only about the name as it was typed.
            if (MayWrite(chosen + Extension))
                return chosen + Extension;
        }
    }

    bool MayWrite(const QString& path) const
    {
        const QString question = tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(path).fileName());
        return !QFileInfo::exists(path) || AskYesNo(question, m_page);
    }

    void Write(const QString& path) const
    {
        // Holds the model's rows in the list's order: with {4, 0, 7}, position 1 is the model's
        // row 0 and becomes the second line below the header.
        const std::vector<int>& rows = m_list.GetListedRows();
        const QAbstractItemModel& model = *m_list.GetModel();
        const int columnCount = m_options.ColumnCount.value_or(model.columnCount());

        QStringList header;
        for (int column = 0; column < columnCount; ++column)
            header << model.headerData(column, Qt::Horizontal).toString();

        const CDisplayTexts displayText(model);
        // The return type must be spelled out: without it the lambda would return a copy, and the
        // reference that CellSource passes on would dangle.
        const auto cellAt = [&](int position, int column, QString& room) -> const QString& {
            return displayText(rows[position], column, room);
        };

        // ShareTexts is asked only where the options allow pieces; if either says no, the lines
        // are made on this thread.
        const bool isShared = m_options.InPieces && displayText.ShareTexts(rows);
        CAttendanceCSVController controller;
        if (!controller.Export(path, header, static_cast<int>(rows.size()), cellAt, m_options.TextColumn, isShared))
            return ShowNotice(controller.GetLastError(), m_page);
        const QString laterFailure = controller.GetLaterFailure();
        ShowNotice(tr("Exported. File path:") + path +
                       (laterFailure.isEmpty() ? QString() : tr(", but a later step failed: ") + laterFailure),
                   m_page);
    }

    QWidget* m_page;
    CMultiPageTableView& m_list;
    const ListExport& m_options;
};

} // namespace

void ExportList(QWidget* page, CMultiPageTableView& list, const ListExport& options)
{
    CExportDialogue(page, list, options).Run();
}

} // namespace Rollcall
