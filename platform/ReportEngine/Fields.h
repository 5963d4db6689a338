#pragma once

#include <QStringList>

namespace ReportEngine {

/// One line of a data source or a CSV file: the fields joined with commas, those that hold a comma, a double
/// quote or a line break quoted as in RFC 4180.
QString JoinFields(const QStringList& fields);
QStringList SplitFields(const QString& line);

} // namespace ReportEngine
