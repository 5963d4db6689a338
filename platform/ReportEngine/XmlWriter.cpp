/*
 * Builds XML as UTF-8 bytes in one growing buffer, which goes to the device once it holds a
 * mebibyte, or stays in memory when there is no device. Open and Close keep a stack of element
 * names, and a flag tells whether the last start tag still lacks its ">". Characters and Markup
 * check whether the buffer is full; the other calls only add to it, so a caller with a device ends
 * with Flush and learns there whether any write failed.
 */
#include "ReportEngine/XmlWriter.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace ReportEngine {

namespace {

constexpr std::size_t FullBuffer = std::size_t{1} << 20;
/// The most bytes that one UTF-16 unit can become: "&quot;".
constexpr std::size_t MostBytesPerUnit = 6;

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

/// Returns the position after the bytes.
char* PutLiteral(char* out, std::string_view literal)
{
    for (const char c : literal)
        *out++ = c;
    return out;
}

} // namespace

// Only the address is kept, so the device must outlive the writer's use of it.
CXmlWriter::CXmlWriter(QIODevice& device) : m_device(&device) {}

CXmlWriter::CXmlWriter() = default;

void CXmlWriter::StartDocument()
{
    Put(R"(<?xml version="1.0"?>)");
}

void CXmlWriter::ProcessingInstruction(std::string_view target, std::string_view data)
{
    FinishStartTag();
    Put("<?");
    Put(target);
    Put(" ");
    Put(data);
    Put("?>");
}

// The stack keeps a view, not a copy: the name's characters must live until the matching Close, as
// those of a literal do.
void CXmlWriter::Open(std::string_view name)
{
    FinishStartTag();
    Put("<");
    Put(name);
    m_open.push_back(name);
    m_inStartTag = true;
}

// Belongs directly after Open or another Attribute, while the start tag is unfinished.
void CXmlWriter::Attribute(std::string_view name, QStringView value)
{
    Put(" ");
    Put(name);
    Put("=\"");
    PutEscaped(value, true);
    Put("\"");
}

void CXmlWriter::Characters(QStringView text)
{
    FinishStartTag();
    PutEscaped(text, false);
    FlushWhenFull();
}

// Needs an open element. If nothing came since its start tag, the tag itself is closed, as in
// "<a/>".
void CXmlWriter::Close()
{
    if (m_inStartTag) {
        Put("/>");
        m_inStartTag = false;
    } else {
        Put("</");
        Put(m_open.back());
        Put(">");
    }
    m_open.pop_back();
}

void CXmlWriter::Empty(std::string_view name)
{
    Open(name);
    Close();
}

// Even an empty text finishes the start tag, so this gives "<a></a>" where Empty gives "<a/>".
void CXmlWriter::TextElement(std::string_view name, QStringView text)
{
    Open(name);
    Characters(text);
    Close();
}

void CXmlWriter::Markup(std::string_view markup)
{
    FinishStartTag();
    if (m_device && markup.size() >= FullBuffer) {
        // A large piece goes to the device as it is, after what came before it.
        m_allWritten &= Flush() && WriteToDevice(markup);
        return;
    }
    Put(markup);
    FlushWhenFull();
}

// The end tags stay in the buffer until the caller flushes.
void CXmlWriter::EndDocument()
{
    while (!m_open.empty())
        Close();
    Put("\n");
}

// One failure keeps the result false for good. The buffer is emptied either way, so a writer that
// keeps its bytes must not be flushed.
bool CXmlWriter::Flush()
{
    m_allWritten &= WriteToDevice({m_bytes.get(), m_size});
    m_size = 0;
    return m_allWritten;
}

bool CXmlWriter::WriteToDevice(std::string_view bytes)
{
    // A write that takes only part of the bytes counts as failed.
    return m_device &&
           m_device->write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void CXmlWriter::FinishStartTag()
{
    if (m_inStartTag)
        Put(">");
    m_inStartTag = false;
}

// Leaves `m_size` alone; the caller adds what it really wrote. Growing moves the buffer, so
// earlier pointers and views into it, such as Kept gives, end here.
char* CXmlWriter::Reserve(std::size_t count)
{
    if (m_size + count > m_capacity) {
        // At least doubling keeps repeated copying rare, and the first buffer has half as much
        // again as the flush limit, so that a piece that crosses the limit often still fits.
        m_capacity = std::max(2 * m_capacity, std::max(m_size + count, FullBuffer + FullBuffer / 2));
        auto bytes = std::make_unique_for_overwrite<char[]>(m_capacity);
        if (m_size > 0)
            std::memcpy(bytes.get(), m_bytes.get(), m_size);
        m_bytes = std::move(bytes);
    }
    return m_bytes.get() + m_size;
}

void CXmlWriter::Put(std::string_view bytes)
{
    if (bytes.empty())
        return;
    std::memcpy(Reserve(bytes.size()), bytes.data(), bytes.size());
    m_size += bytes.size();
}

void CXmlWriter::PutEscaped(QStringView text, bool inAttribute)
{
    // Room for the worst case, 600 bytes for 100 units, lets the loop write without checking
    // bounds; only the bytes used are counted at the end.
    char* const start = Reserve(static_cast<std::size_t>(text.size()) * MostBytesPerUnit);
    char* out = start;
    const char16_t* const units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = units[i];
        if (c >= 0x80) {
            if (c < 0x800) {
                *out++ = static_cast<char>(0xC0 | (c >> 6));
                *out++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(units[i + 1])) {
                // Joins the pair and steps over its second half: D83D DE00 gives 0x10000 + 0xF400
                // + 0x200 = 0x1F600, written as F0 9F 98 80.
                const char32_t point = 0x10000 + ((char32_t{c} - 0xD800) << 10) + (units[++i] - 0xDC00);
                *out++ = static_cast<char>(0xF0 | (point >> 18));
                *out++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
                *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (point & 0x3F));
            } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
                *out++ = '?';
            } else if (c < 0xFFFE) {
                *out++ = static_cast<char>(0xE0 | (c >> 12));
                *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (c & 0x3F));
            }
            continue;
        }
        switch (c) {
        case u'<':
            out = PutLiteral(out, "&lt;");
            break;
        case u'>':
            out = PutLiteral(out, "&gt;");
            break;
        case u'&':
            out = PutLiteral(out, "&amp;");
            break;
        case u'"':
            out = PutLiteral(out, "&quot;");
            break;
        // A parser turns a plain tab or line break in an attribute value into a space; a character
        // reference survives.
        case u'\t':
            out = inAttribute ? PutLiteral(out, "&#9;") : PutLiteral(out, "\t");
            break;
        case u'\n':
            out = inAttribute ? PutLiteral(out, "&#10;") : PutLiteral(out, "\n");
            break;
        case u'\r':
            out = inAttribute ? PutLiteral(out, "&#13;") : PutLiteral(out, "\r");
            break;
        default:
            if (c >= 0x20)
                *out++ = static_cast<char>(c);
        }
    }
    m_size += static_cast<std::size_t>(out - start);
}

void CXmlWriter::FlushWhenFull()
{
    // The result can be dropped here, since `m_allWritten` remembers a failure for the last Flush.
    if (m_device && m_size >= FullBuffer)
        static_cast<void>(Flush());
}

} // namespace ReportEngine
