#pragma once

#include <QHash>
#include <QStringList>

#include <optional>

class QWidget;

namespace ReportEngine {
struct Report;
}

/// Lays out lists of comma-separated lines (see Fields.h) as a template file says. Fields are always plain text.
class CReportEngine
{
public:
    void addStringList(const QStringList& list, const QString& id);
    void setReportFile(const QString& fileName);

    /// Shows a window that outlives the engine and deletes itself when closed; null on failure.
    [[nodiscard]] QWidget* runReportToShowPreview(QWidget* parent);
    /// Writes a workbook that Excel and LibreOffice read: the whole file, or nothing. Given the descriptor of a folder
    /// that is open, it goes there under the file name's last part, and the file name serves only to name it.
    [[nodiscard]] bool runReportToExcelHtml(const QString& fileName, int folder = -1);

    QString lastError() const { return m_error; }
    /// After a workbook was put in place: the step after that which failed, with its reason, or nothing.
    QString laterFailure() const { return m_laterFailure; }

private:
    std::optional<ReportEngine::Report> Load();

    QHash<QString, QStringList> m_dataSources;
    QString m_templatePath;
    QString m_error;
    QString m_laterFailure;
};
