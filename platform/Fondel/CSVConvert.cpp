/*
 * Passes each line to a CWholeFile, which takes its name only when Close commits it.
 */
#include "Fondel/CSVConvert.h"

#include <algorithm>
#include <tuple>

namespace Fondel::CSVConvert {

namespace {
constexpr auto ByteOrderMark = "\xEF\xBB\xBF";
}

CSVWriter::CSVWriter(const std::string& path) : m_file(path)
{
    std::ignore = m_file.Write(ByteOrderMark);
}

bool CSVWriter::WriteLine(const std::string& line)
{
    return m_file.Write(line) && m_file.Write("\r\n");
}

bool CSVWriter::Close()
{
    return m_file.Commit();
}

bool CSVExport(CSVWriter& writer, const std::vector<std::string>& lines)
{
    // Stops at the first line that fails, leaving the rest unwritten; an empty list succeeds.
    return std::ranges::all_of(lines, [&](const std::string& line) { return writer.WriteLine(line); });
}

} // namespace Fondel::CSVConvert
