#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace Fondel::CSVConvert {

/// A CSV file being written: UTF-8 behind a byte-order mark, with CRLF line ends.
class CSVWriter
{
public:
    /// Replaces any file of that name.
    explicit CSVWriter(const std::string& path);

    bool IsOpen() const { return m_stream.is_open(); }
    [[nodiscard]] bool WriteLine(const std::string& line);
    /// False unless everything has reached the file.
    [[nodiscard]] bool Close();

private:
    std::ofstream m_stream;
};

/// Appends the lines as they are; quoting their fields is up to the caller.
[[nodiscard]] bool CSVExport(CSVWriter& writer, const std::vector<std::string>& lines);

} // namespace Fondel::CSVConvert
