/*
 * Collects named lists and a template path, then loads a fresh report from them for each preview
 * or workbook, so both must be set before a run. A template error becomes a stored message, and
 * the caller gets null or false. Workbooks pass through a small device into a file that is
 * committed as the last step.
 */
#include "ReportEngine/ReportEngine.h"

#include "Fondel/WholeFile.h"

#include "ReportEngine/PreviewWindow.h"
#include "ReportEngine/Spreadsheet.h"
#include "ReportEngine/Template.h"

#include <QFile>

using namespace ReportEngine;

namespace {

/// Lets the workbook writer write a file that is replaced whole or not at all.
class CWholeFileDevice : public QIODevice
{
public:
    CWholeFileDevice(const QString& path, int folder) : m_file(QFile::encodeName(path).toStdString(), folder)
    {
        // When the file cannot be opened the device stays closed, which is how the export notices
        // it.
        if (m_file.IsOpen())
            open(WriteOnly | Unbuffered);
    }

    bool Commit() { return m_file.Commit(); }
    QString Reason() const { return QString::fromStdString(m_file.GetLastError()); }
    QString LaterFailure() const { return QString::fromStdString(m_file.GetLaterFailure()); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // Reports the full size or an error, never a partial write.
        return m_file.Write({data, static_cast<std::size_t>(size)}) ? size : -1;
    }

private:
    Fondel::CWholeFile m_file;
};

} // namespace

void CReportEngine::addStringList(const QStringList& list, const QString& id)
{
    // A second list under the same id replaces the first.
    m_dataSources[id] = list;
}

void CReportEngine::setReportFile(const QString& fileName)
{
    m_templatePath = fileName;
}

QWidget* CReportEngine::runReportToShowPreview(QWidget* parent)
{
    std::optional<Report> report = Load();
    if (!report)
        return nullptr;

    // The window takes the report over, so it needs nothing from the engine afterwards.
    auto* window = new CPreviewWindow(std::move(*report), parent);
    window->show();
    return window;
}

bool CReportEngine::runReportToExcelHtml(const QString& fileName, int folder)
{
    const std::optional<Report> report = Load();
    if (!report)
        return false;

    CWholeFileDevice file(fileName, folder);
    // The order matters: Commit is reached only once the whole workbook has been written.
    if (file.isOpen() && WriteSpreadsheet(*report, file) && file.Commit()) {
        m_laterFailure = file.LaterFailure();
        return true;
    }
    m_error = fileName + ": " + file.Reason();
    return false;
}

std::optional<Report> CReportEngine::Load()
{
    // Only TemplateError is turned into a message; other exceptions pass to the caller.
    try {
        return LoadReport(m_templatePath, m_dataSources);
    } catch (const TemplateError& error) {
        m_error = m_templatePath + ": " + error.what();
        return std::nullopt;
    }
}
