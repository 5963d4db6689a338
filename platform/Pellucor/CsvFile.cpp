#include "Pellucor/CsvFile.h"

#include "Fondel/FileUtil.h"
#include "Fondel/Singleton.h"
#include "Fondel/WholeFile.h"

#include <csv.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stop_token>
#include <system_error>
#include <utility>

namespace Pellucor {

namespace {

using Fields = std::vector<std::string>;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string ReasonOfErrno()
{
    return std::generic_category().message(errno);
}

/// Takes the first line off the text, with its line break.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
    text.remove_prefix(line.size());
    return line;
}

std::string_view WithoutLineBreak(std::string_view line)
{
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

/// Checked in place, so that a line of many megabytes costs no copy. Overlong forms, surrogates and code points past
/// U+10FFFF are no UTF-8.
bool IsUtf8(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        const int length = lead < 0x80                    ? 1
                           : lead >= 0xC2 && lead <= 0xDF ? 2
                           : (lead & 0xF0) == 0xE0        ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        if (length == 0 || at + length > line.size())
            return false;
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto continuation = static_cast<unsigned char>(line[at + next]);
            if ((continuation & 0xC0) != 0x80)
                return false;
            point = point << 6 | (continuation & 0x3F);
        }
        const bool isOverlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        if (isOverlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
            return false;
        at += length;
    }
    return true;
}

/// Why a line is bad, and where the fault lies when that is not the line being read.
struct LineFault
{
    std::string Reason;
    std::optional<int> Line;
};

/// What a line gives: the row that it completes, nothing, or a fault. Faults are not thrown: a file of bad lines
/// costs about what one of good lines does.
struct ParsedLine
{
    std::optional<Fields> Row;
    std::optional<LineFault> Fault;
};

/// Splits lines into fields with libcsv. After a fault it is ready for the next row. The header is refused when it is
/// longer than LongestCsvHeader, and a row as soon as it has more fields than the header, so that not even a line of
/// nothing but commas costs more than a few times its size.
class CRowParser : private Fondel::CNoncopyable
{
public:
    CRowParser() { Open(); }
    ~CRowParser() { csv_free(&m_parser); }

    /// Rows after the header may have no more fields than it has.
    void LimitFields(std::size_t most) { m_mostFields = most; }

    /// The line on which the row that Parse returned last, or is reading now, began.
    int RowLine() const { return m_rowLine; }

    /// The row that this line completes; nothing for a blank line, and while a quoted field goes on.
    ParsedLine Parse(std::string_view line, int lineNumber, bool endsRow)
    {
        if (m_parser.pstate == RowNotBegun && m_fields.empty()) {
            m_rowLine = lineNumber;
            m_rowBytes = 0;
        }
        // The line break that ends the header is none of its bytes, whichever of the two it is.
        const bool isHeader = m_mostFields == std::numeric_limits<std::size_t>::max();
        if (isHeader && WithoutLineBreak(line).size() > LongestCsvHeader - m_rowBytes)
            return Fail("the header is longer than the " + std::to_string(LongestCsvHeader) + " bytes that it may have",
                        m_rowLine);
        m_rowBytes += line.size();
        if (line.find('\0') != std::string_view::npos)
            return Fail("the text holds a NUL byte");
        if (!IsUtf8(line))
            return Fail("the text is not UTF-8");
        const bool wasQuoted = m_parser.quoted;
        const std::size_t fieldsBefore = m_fields.size();
        if (csv_parse(&m_parser, line.data(), line.size(), OnField, OnRow, this) != line.size())
            return Fail("a quotation mark is out of place");
        // A quoted field that is still open began on this line, unless it was open before and no field has ended.
        if (m_parser.quoted && (!wasQuoted || m_fields.size() != fieldsBefore))
            m_quoteLine = lineNumber;
        if (endsRow && csv_fini(&m_parser, OnField, OnRow, this) != 0)
            return Fail("a quotation mark is not closed", m_quoteLine);
        if (m_endedRows > 1)
            return Fail("a carriage return is out of place");
        if (m_isTooWide)
            return Fail("more fields than the " + std::to_string(m_mostFields) + " of the header", m_rowLine);
        if (std::exchange(m_endedRows, 0) == 0)
            return {};
        return {std::exchange(m_fields, {}), std::nullopt};
    }

private:
    /// libcsv's state before the first character of a row; blanks and line breaks there begin none.
    static constexpr int RowNotBegun = 0;

    static void OnField(void* text, std::size_t size, void* self)
    {
        auto& parser = *static_cast<CRowParser*>(self);
        // The fields past the limit are counted only, however many the line has.
        if (parser.m_fields.size() == parser.m_mostFields)
            parser.m_isTooWide = true;
        else
            parser.m_fields.emplace_back(std::string_view(static_cast<char*>(text), size));
    }

    static void OnRow(int, void* self) { ++static_cast<CRowParser*>(self)->m_endedRows; }

    void Open() { csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI); }

    /// The fault, at the line given or else at the line being read; the parser is ready for the next row.
    ParsedLine Fail(std::string reason, std::optional<int> line = std::nullopt)
    {
        csv_free(&m_parser);
        Open();
        m_fields.clear();
        m_endedRows = 0;
        m_isTooWide = false;
        return {std::nullopt, LineFault{std::move(reason), line}};
    }

    csv_parser m_parser{};
    Fields m_fields;
    std::size_t m_mostFields = std::numeric_limits<std::size_t>::max();
    bool m_isTooWide = false;
    std::size_t m_rowBytes = 0; ///< of the lines of the row read so far, while it is the header
    int m_endedRows = 0;
    int m_rowLine = 0;
    int m_quoteLine = 0; ///< where the quoted field that is open began
};

/// Knows where in a row the wanted columns are.
class CHeader
{
public:
    CHeader(const Fields& names, const std::vector<CsvColumn>& wanted) : m_width(names.size())
    {
        for (const CsvColumn& column : wanted) {
            const auto count = std::ranges::count(names, column.Name);
            if (count > 1 || (count == 0 && !column.Optional))
                throw CBadRow("the column \"" + column.Name + (count > 1 ? "\" appears twice" : "\" is missing"));
            m_positions.push_back(std::ranges::find(names, column.Name) - names.begin());
        }
    }

    /// Why the row does not fit under the header, or nothing.
    std::optional<std::string> Misfit(const Fields& row) const
    {
        if (row.size() == m_width)
            return std::nullopt;
        return std::to_string(row.size()) + " fields where the header has " + std::to_string(m_width);
    }

    /// The wanted fields of a row that fits.
    Fields Pick(Fields row) const
    {
        Fields picked;
        picked.reserve(m_positions.size());
        for (const std::size_t position : m_positions)
            picked.push_back(position < m_width ? std::move(row[position]) : std::string());
        return picked;
    }

private:
    std::size_t m_width;
    std::vector<std::size_t> m_positions;
};

std::string Quoted(const std::string& field)
{
    std::string quoted(csv_write(nullptr, 0, field.data(), field.size()), '\0');
    csv_write(quoted.data(), quoted.size(), field.data(), field.size());
    return quoted;
}

} // namespace

// A FIFO would wait for a writer, and a device may never end: a read that would not return must not be begun.
std::string ReadSiteFile(const std::string& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw CFileError(path, ReasonOfErrno());
    const std::unique_ptr<const int, void (*)(const int*)> closer(&descriptor, [](const int* open) { close(*open); });

    struct stat file = {};
    if (fstat(descriptor, &file) != 0)
        throw CFileError(path, ReasonOfErrno());
    if (!S_ISREG(file.st_mode))
        throw CFileError(path, "it is not a regular file, so it is not read");
    const auto tooLarge = [&] {
        return CFileError(path, "it is larger than " + std::to_string(LargestCsvFile >> 20) + " MB, so it is not read");
    };
    if (file.st_size > LargestCsvFile)
        throw tooLarge();

    // One byte more than the limit tells a file that grows while it is read.
    std::string content(static_cast<std::size_t>(file.st_size) + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == content.size())
            content.resize(std::min<std::size_t>(content.size() * 2, LargestCsvFile + 1));
        const ssize_t read = ::read(descriptor, content.data() + size, content.size() - size);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw CFileError(path, ReasonOfErrno());
        if (read == 0)
            break;
        size += static_cast<std::size_t>(read);
        if (size > static_cast<std::size_t>(LargestCsvFile))
            throw tooLarge();
    }
    content.resize(size);
    return content;
}

std::string ReadFinishedSiteFile(const std::string& path)
{
    std::string content = ReadSiteFile(path);
    if (!content.ends_with('\n'))
        throw CFileError(path, "the last line does not end with a line break, so the file may not be whole yet");
    return content;
}

void ReadCsvFile(const std::string& path, const std::vector<CsvColumn>& columns, const CsvRowHandler& onRow,
                 const BadLineHandler& onBadLine)
{
    ReadCsvText(path, ReadSiteFile(path), columns, onRow, onBadLine);
}

void ReadCsvText(const std::string& path, std::string_view content, const std::vector<CsvColumn>& columns,
                 const CsvRowHandler& onRow, const BadLineHandler& onBadLine, const std::stop_token& stop)
{
    std::string_view rest(content);
    if (rest.starts_with(ByteOrderMark))
        rest.remove_prefix(ByteOrderMark.size());

    CRowParser parser;
    std::optional<CHeader> header;
    const auto fail = [&](int line, const std::string& reason) {
        if (!header || !onBadLine)
            throw CFileError(path, line, reason);
        onBadLine(line, reason);
    };
    for (int lineNumber = 1; !rest.empty() && !stop.stop_requested(); ++lineNumber) {
        const std::string_view line = TakeLine(rest);
        ParsedLine parsed = parser.Parse(line, lineNumber, onBadLine || rest.empty());
        if (parsed.Fault) {
            fail(parsed.Fault->Line.value_or(lineNumber), parsed.Fault->Reason);
            continue;
        }
        if (!parsed.Row)
            continue;
        if (!header) {
            try {
                header.emplace(*parsed.Row, columns);
            } catch (const CBadRow& bad) {
                fail(lineNumber, bad.what());
            }
            parser.LimitFields(parsed.Row->size());
            continue;
        }
        // A fault of the row as a whole is named at the line where the row begins.
        const int rowLine = parser.RowLine();
        if (const std::optional<std::string> misfit = header->Misfit(*parsed.Row)) {
            fail(rowLine, *misfit);
            continue;
        }
        CsvRow row{rowLine, header->Pick(std::move(*parsed.Row))};
        try {
            onRow(row);
        } catch (const CBadRow& bad) {
            fail(rowLine, bad.what());
        }
    }
    if (!header && !stop.stop_requested())
        throw CFileError(path, "the header line is missing");
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (const std::string& field : fields) {
        // The parser trims blanks that are not quoted.
        const bool isPlain =
            field.find_first_of(",\"\r\n\t") == std::string::npos && !field.starts_with(' ') && !field.ends_with(' ');
        line.append(&field == &fields.front() ? "" : ",").append(isPlain ? field : Quoted(field));
    }
    return line + '\n';
}

void WriteWholeFile(const std::string& path, const std::string& content)
{
    // Whoever planted a FIFO there would read what was written, and nothing would be kept. Checked again once open,
    // for the entry may be replaced in between.
    const auto notRegular = [&] { return CFileError(path, "it is not a regular file, so it is not written"); };
    struct stat entry = {};
    if (lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
        throw notRegular();
    Fondel::CWholeFile file(path);
    if (file.IsInPlace())
        throw notRegular();
    if (file.Write(content) && file.Commit())
        return;
    // The refusal of a link is a sentence that names the file already.
    if (file.GetLastError() == Fondel::FileUtil::LinkRefusal(path))
        throw CFileError(path, std::string("it ") + Fondel::FileUtil::IsALink);
    throw CFileError(path, file.GetLastError());
}

} // namespace Pellucor
