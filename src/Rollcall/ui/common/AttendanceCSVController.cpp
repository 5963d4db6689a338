#include "ui/common/AttendanceCSVController.h"

#include "Fondel/CSVConvert.h"
#include "Fondel/FileUtil.h"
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
    m_error = WithReason(tr("Export template file failed."));
    return false;
}

bool CAttendanceCSVController::OpenFile(const QString& path)
{
    if (path.isEmpty()) {
        m_error = tr("Please select the export file.");
        return false;
    }
    const std::string file = ConvertFromUnicode(path);
    m_writer = std::make_unique<Fondel::CSVConvert::CSVWriter>(file);
    if (m_writer->IsOpen())
        return true;
    // The refusal of a link names the file already; every other reason names only what went wrong.
    const std::string& reason = m_writer->GetLastError();
    m_error = tr("Open the file failed.") + ' ' +
              QString::fromStdString(reason == Fondel::FileUtil::LinkRefusal(file) ? reason : file + ": " + reason);
    m_writer.reset();
    return false;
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
    const bool closed = m_writer->Close();
    m_reason = m_writer->GetLastError();
    m_laterFailure = QString::fromStdString(m_writer->GetLaterFailure());
    m_writer.reset();
    return closed;
}

QString CAttendanceCSVController::WithReason(const QString& message) const
{
    const std::string& reason = m_writer ? m_writer->GetLastError() : m_reason;
    return message + ' ' + QString::fromStdString(reason);
}

} // namespace Rollcall
