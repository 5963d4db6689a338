#include "ui/common/AttendanceCSVController.h"

#include "Fondel/CSVConvert.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "ReportEngine/Fields.h"

#include <QRegularExpression>

#include <utility>

namespace Rollcall {

using Fondel::CSVConvert::CSVExport;
using HalvexGUIToolkit::ConvertFromUnicode;

namespace {

constexpr std::size_t LinesPerBatch = 1000;

/// A spreadsheet program skips a leading tab or carriage return and reads a formula from what follows.
bool WouldRunAsFormula(const QString& field)
{
    static const QString formulaStarts = "=+-@\t\r";
    static const QRegularExpression harmless(QRegularExpression::anchoredPattern(R"(-|[+-](\d+\.?\d*|\.\d+))"));
    return !field.isEmpty() && formulaStarts.contains(field[0]) && !harmless.match(field).hasMatch();
}

std::string ToLine(QStringList fields)
{
    for (QString& field : fields) {
        if (WouldRunAsFormula(field))
            field.prepend('\'');
    }
    return ConvertFromUnicode(ReportEngine::JoinFields(fields));
}

} // namespace

CAttendanceCSVController::CAttendanceCSVController() = default;
CAttendanceCSVController::~CAttendanceCSVController() = default;

bool CAttendanceCSVController::Export(const QString& path, const QStringList& header, int rowCount,
                                      const RowSource& rowAt)
{
    if (!OpenFile(path))
        return false;

    const bool written = WriteLines(header, rowCount, rowAt);
    if (CloseFile() && written)
        return true;
    m_error = tr("Export template file failed.");
    return false;
}

bool CAttendanceCSVController::OpenFile(const QString& path)
{
    if (path.isEmpty()) {
        m_error = tr("Please select the export file.");
        return false;
    }
    m_writer = std::make_unique<Fondel::CSVConvert::CSVWriter>(ConvertFromUnicode(path));
    if (!m_writer->IsOpen())
        m_error = tr("Open the file failed.");
    return m_writer->IsOpen();
}

bool CAttendanceCSVController::WriteLines(const QStringList& header, int rowCount, const RowSource& rowAt)
{
    std::vector<std::string> lines{ToLine(header)};
    for (int row = 0; row < rowCount; ++row) {
        if (lines.size() == LinesPerBatch && !CSVExport(*m_writer, std::exchange(lines, {})))
            return false;
        lines.push_back(ToLine(rowAt(row)));
    }
    return CSVExport(*m_writer, lines);
}

bool CAttendanceCSVController::CloseFile()
{
    return std::exchange(m_writer, nullptr)->Close();
}

} // namespace Rollcall
