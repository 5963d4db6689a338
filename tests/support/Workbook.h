#pragma once

#include <QString>

#include <string>
#include <vector>

namespace Testing {

/// The rows of an XML spreadsheet that have cells: their texts joined by "|", numeric cells behind a "#".
/// Throws when the file is missing or not well-formed.
std::vector<std::string> ReadWorkbook(const QString& path);

} // namespace Testing
