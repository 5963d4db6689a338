#pragma once

#include "Fondel/WholeFile.h"

#include <string>
#include <vector>

namespace Fondel::CSVConvert {

/// A CSV file being written: UTF-8 behind a byte-order mark, with CRLF line ends.
class CSVWriter
{
public:
    /// Replaces any file of that name once it is closed; until then, and after a failure, that file stays as it was.
    explicit CSVWriter(const std::string& path);

    bool IsOpen() const { return m_file.IsOpen(); }
    [[nodiscard]] bool WriteLine(const std::string& line);
    /// False unless everything has reached the file.
    [[nodiscard]] bool Close();
    /// Why opening, writing or closing failed.
    const std::string& GetLastError() const { return m_file.GetLastError(); }
    /// After a Close that put the file in place: the step after that which failed, with its reason, or nothing.
    const std::string& GetLaterFailure() const { return m_file.GetLaterFailure(); }

private:
    CWholeFile m_file;
};

/// Appends the lines as they are; quoting their fields is up to the caller.
[[nodiscard]] bool CSVExport(CSVWriter& writer, const std::vector<std::string>& lines);

} // namespace Fondel::CSVConvert
