#include "ReportEngine/ReportEngine.h"

#include "ReportEngine/PreviewWindow.h"
#include "ReportEngine/Spreadsheet.h"
#include "ReportEngine/Template.h"

#include <QSaveFile>

using namespace ReportEngine;

void CReportEngine::addStringList(const QStringList& list, const QString& id)
{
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

    auto* window = new CPreviewWindow(std::move(*report), parent);
    window->show();
    return window;
}

bool CReportEngine::runReportToExcelHtml(const QString& fileName)
{
    const std::optional<Report> report = Load();
    if (!report)
        return false;

    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && WriteSpreadsheet(*report, file) && file.commit())
        return true;
    m_error = fileName + ": " + file.errorString();
    return false;
}

std::optional<Report> CReportEngine::Load()
{
    try {
        return LoadReport(m_templatePath, m_dataSources);
    } catch (const TemplateError& error) {
        m_error = m_templatePath + ": " + error.what();
        return std::nullopt;
    }
}
