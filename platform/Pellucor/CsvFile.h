#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace Pellucor {

/// A file that cannot be used. The text names the file and, where there is one, the line.
class CFileError : public std::runtime_error
{
public:
    CFileError(const std::string& path, const std::string& reason) : runtime_error(path + ": " + reason) {}
    CFileError(const std::string& path, int line, const std::string& reason)
        : CFileError(path + ", line " + std::to_string(line), reason)
    {
    }
};

/// Thrown by a row handler that refuses its row; the reader adds file and line.
class CBadRow : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

struct CsvColumn
{
    std::string Name;
    bool Optional = false;
};

struct CsvRow
{
    int Line = 0;
    std::vector<std::string> Fields; ///< in the order in which the columns were asked for
};

using CsvRowHandler = std::function<void(CsvRow&)>;
/// Told the line of a bad row, and why it is bad.
using BadLineHandler = std::function<void(int line, const std::string& reason)>;

/// The largest file that ReadCsvFile reads: a day's swipes of 10,000 persons take about 10 MB.
inline constexpr std::int64_t LargestCsvFile = std::int64_t(64) << 20;
/// The longest header line, in bytes: a row after it is refused as soon as it has more fields than the header.
inline constexpr std::size_t LongestCsvHeader = std::size_t(64) << 10;

/// Reads a UTF-8 file of comma-separated values under a header line. Throws CFileError when the file cannot be read,
/// lacks a column or has a bad row. Given `onBadLine`, every line is a row of its own, and bad ones go there instead.
/// A row is found at the line where it begins. The file is read as ReadSiteFile reads it.
void ReadCsvFile(const std::string& path, const std::vector<CsvColumn>& columns, const CsvRowHandler& onRow,
                 const BadLineHandler& onBadLine = {});

/// The same for the content of the file, read already. Once a stop is requested, no further line is read.
void ReadCsvText(const std::string& path, std::string_view content, const std::vector<CsvColumn>& columns,
                 const CsvRowHandler& onRow, const BadLineHandler& onBadLine = {}, const std::stop_token& stop = {});

/// The content of a regular file, or of one that a link names, of at most LargestCsvFile bytes. Throws CFileError for
/// any other, without waiting for a writer as a FIFO would have it.
std::string ReadSiteFile(const std::string& path);
/// The same for a file that is written line by line, which is refused while its last line lacks its line break: its
/// writer may not be done with it.
std::string ReadFinishedSiteFile(const std::string& path);

/// The fields as one line of such a file.
std::string CsvLine(const std::vector<std::string>& fields);

/// Replaces a file in one step, or throws CFileError. A target that is a link or no regular file is refused.
void WriteWholeFile(const std::string& path, const std::string& content);

} // namespace Pellucor
