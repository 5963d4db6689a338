#pragma once

#include <QStringList>
#include <QStringView>

#include <vector>

namespace ReportEngine {

/// One line of a data source or a CSV file: the fields joined with commas, those that hold a comma, a double
/// quote or a line break quoted as in RFC 4180.
QString JoinFields(const QStringList& fields);
/// Adds one field to a line that is being joined so, after a separator unless it is the line's first.
void AppendField(QString& line, const QString& field, bool isFirst);
QStringList SplitFields(const QString& line);

/// The same fields as views into the line, for reading many lines without copying each field. A line with quoted
/// fields is unquoted into `unquoted`, which the views then point into.
void SplitFields(const QString& line, std::vector<QStringView>& fields, QStringList& unquoted);

} // namespace ReportEngine
