#pragma once

#include "ReportEngine/Report.h"

class QIODevice;

namespace ReportEngine {

/// Streams the report as an XML Spreadsheet 2003 workbook. Every cell is typed, so that a spreadsheet program
/// neither drops leading zeros nor runs a text as a formula.
[[nodiscard]] bool WriteSpreadsheet(const Report& report, QIODevice& device);

} // namespace ReportEngine
