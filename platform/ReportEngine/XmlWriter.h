#pragma once

#include <QStringView>

#include <memory>
#include <string_view>
#include <vector>

class QIODevice;

namespace ReportEngine {

/// Streams XML in UTF-8, without indentation, into a device in large pieces. Texts are escaped as QXmlStreamWriter
/// escapes them: "<", ">", "&" and '"' everywhere, tabs and line breaks also in attribute values, and characters that
/// XML cannot hold are left out. An unpaired surrogate is written as "?". Names are plain ASCII.
class CXmlWriter
{
public:
    explicit CXmlWriter(QIODevice& device);
    /// Keeps what is written, for a writer with a device to take as markup: a piece made apart from the rest.
    CXmlWriter();

    void StartDocument();
    void ProcessingInstruction(std::string_view target, std::string_view data);
    void Open(std::string_view name);
    void Attribute(std::string_view name, QStringView value);
    void Characters(QStringView text);
    void Close();
    void Empty(std::string_view name);
    void TextElement(std::string_view name, QStringView text);
    /// Markup that needs no escaping, such as a piece made once and written often.
    void Markup(std::string_view markup);
    /// Closes what is open; then the writer is done.
    void EndDocument();

    /// Whether every byte has reached the device.
    [[nodiscard]] bool Flush();

    /// What a writer without a device has kept since it was last cleared.
    [[nodiscard]] std::string_view Kept() const { return {m_bytes.get(), m_size}; }
    /// Lets go of what was kept, but not of its room.
    void Clear() { m_size = 0; }

private:
    /// A start tag waits for its ">" until its element turns out not to be empty.
    void FinishStartTag();
    /// Room for this many more bytes, unset.
    char* Reserve(std::size_t count);
    void Put(std::string_view bytes);
    void PutEscaped(QStringView text, bool inAttribute);
    void FlushWhenFull();
    bool WriteToDevice(std::string_view bytes);

    QIODevice* m_device = nullptr;
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::vector<std::string_view> m_open;
    bool m_inStartTag = false;
    bool m_allWritten = true;
};

} // namespace ReportEngine
