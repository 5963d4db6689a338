#include "ui/common/AttendanceCSVController.h"

#include "Fondel/CSVConvert.h"
#include "Fondel/FileUtil.h"
#include "Fondel/InOrder.h"
#include "HalvexGUIToolkit/TextConversion.h"
#include "ReportEngine/Fields.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>
#include <vector>

namespace Rollcall {

using Fondel::CSVConvert::CSVExport;
using HalvexGUIToolkit::ConvertFromUnicode;

namespace {

constexpr std::size_t LinesPerBatch = 1000;

/// A spreadsheet program skips a leading tab or carriage return and reads a formula from what follows.
bool WouldRunAsFormula(const QString& field)
{
    if (field.isEmpty())
        return false;
    switch (field[0].unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        break;
    default:
        return false;
    }
    static const QRegularExpression harmless(QRegularExpression::anchoredPattern(R"(-|[+-](\d+\.?\d*|\.\d+))"));
    return !harmless.match(field).hasMatch();
}

/// Appends the field's units as its bytes where it is ASCII and needs no quotes, as most fields are; otherwise leaves
/// the line as it was and returns false.
bool AppendPlain(std::string& line, const QString& field)
{
    const std::size_t start = line.size();
    line.resize(start + static_cast<std::size_t>(field.size()));
    char* out = line.data() + start;
    char16_t units = 0;
    for (const QChar c : field) {
        const char16_t unit = c.unicode();
        // Every unit that asks for quotes lies at or below the separator, and most units of a field above it.
        if (unit <= u',' && (unit == u',' || unit == u'"' || unit == u'\n' || unit == u'\r'))
            break;
        units |= unit;
        *out++ = static_cast<char>(unit);
    }
    if (out == line.data() + line.size() && units < 0x80)
        return true;
    line.resize(start);
    return false;
}

/// Appends the field in UTF-8, behind an apostrophe where it is to be kept as it is, and quoted where it needs it.
void AppendField(std::string& line, const QString& text, bool isKeptAsText, bool isFirst)
{
    if (!isFirst)
        line += ',';
    const std::size_t start = line.size();
    if (isKeptAsText)
        line += '\'';
    if (AppendPlain(line, text))
        return;
    line.resize(start);
    QString field;
    ReportEngine::AppendField(field, isKeptAsText ? '\'' + text : text, true);
    line += ConvertFromUnicode(field);
}

} // namespace

CAttendanceCSVController::CAttendanceCSVController() = default;
CAttendanceCSVController::~CAttendanceCSVController() = default;

bool CAttendanceCSVController::Export(const QString& path, const QStringList& header, int rowCount,
                                      const CellSource& cellAt, std::optional<int> textColumn, bool isShared)
{
    if (!OpenFile(path))
        return false;

    const bool written = WriteLines(header, rowCount, cellAt, textColumn, isShared);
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

bool CAttendanceCSVController::WriteLines(const QStringList& header, int rowCount, const CellSource& cellAt,
                                          std::optional<int> textColumn, bool isShared)
{
    std::vector<std::string> headerLine(1);
    for (int column = 0; column < header.size(); ++column)
        AppendField(headerLine.back(), header[column], WouldRunAsFormula(header[column]), column == 0);
    if (!CSVExport(*m_writer, headerLine))
        return false;

    // Each place holds the lines of one piece of rows, and for each column a room for the texts that it makes, whose
    // memory serves row after row.
    struct Place
    {
        std::vector<std::string> Lines;
        std::vector<QString> Rooms;
    };
    std::vector<Place> places(isShared ? Fondel::PiecesAheadInOrder() : 1,
                              Place{{}, std::vector<QString>(static_cast<std::size_t>(header.size()))});
    const auto make = [&](std::size_t first, std::size_t end, std::size_t at) {
        Place& place = places[at];
        place.Lines.resize(end - first);
        for (int row = static_cast<int>(first); std::string & line : place.Lines) {
            line.clear();
            for (int column = 0; column < header.size(); ++column) {
                const QString& text = cellAt(row, column, place.Rooms[static_cast<std::size_t>(column)]);
                const bool isKeptAsText = column == textColumn ? !text.isEmpty() : WouldRunAsFormula(text);
                AppendField(line, text, isKeptAsText, column == 0);
            }
            ++row;
        }
    };
    // A failed write stops the pieces that follow.
    struct WriteFailure
    {
    };
    const auto use = [&](std::size_t at) {
        if (!CSVExport(*m_writer, places[at].Lines))
            throw WriteFailure();
    };
    try {
        Fondel::ForEachRunInOrder(static_cast<std::size_t>(rowCount), LinesPerBatch, places.size(), make, use);
    } catch (const WriteFailure&) {
        return false;
    }
    return true;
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
