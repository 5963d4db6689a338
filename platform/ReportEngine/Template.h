#pragma once

#include "ReportEngine/Report.h"

#include <QHash>

#include <stdexcept>

namespace ReportEngine {

struct TemplateError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Reads a template file (reports/README.md has the format) and binds it to the data sources that it names.
/// Throws TemplateError.
Report LoadReport(const QString& templatePath, const QHash<QString, QStringList>& dataSources);

} // namespace ReportEngine
