#include "Fondel/CSVConvert.h"

#include <algorithm>

namespace Fondel::CSVConvert {

namespace {
constexpr auto ByteOrderMark = "\xEF\xBB\xBF";
}

CSVWriter::CSVWriter(const std::string& path) : m_stream(path, std::ios::binary)
{
    m_stream << ByteOrderMark;
}

bool CSVWriter::WriteLine(const std::string& line)
{
    m_stream << line << "\r\n";
    return m_stream.good();
}

bool CSVWriter::Close()
{
    m_stream.close();
    return m_stream.good();
}

bool CSVExport(CSVWriter& writer, const std::vector<std::string>& lines)
{
    return std::ranges::all_of(lines, [&](const std::string& line) { return writer.WriteLine(line); });
}

} // namespace Fondel::CSVConvert
