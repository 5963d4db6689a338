/*
 * The tests run the XML writer in both its modes, passing output on to a device or keeping it in
 * memory, and compare the exact bytes. Written frames whatever a test writes with the start and
 * end of a document and returns what reached the buffer. Texts of millions of characters force the
 * output past the writer's own buffer.
 */
#include "ReportEngine/XmlWriter.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace ReportEngine;

namespace {

QByteArray Written(const std::function<void(CXmlWriter&)>& write)
{
    // The device is declared before the writer that refers to it, so it is destroyed after it.
    // Flush must come before data is read, because the writer buffers.
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    CXmlWriter writer(device);
    writer.StartDocument();
    write(writer);
    writer.EndDocument();
    EXPECT_TRUE(writer.Flush());
    return device.data();
}

} // namespace

TEST(XmlWriter, EscapesMarkupAndEncodesEveryCharacterInUtf8)
{
    // Each half of a surrogate pair stands alone here and comes out as "?", which gives "a?b?".
    // The closing 0 adds nothing to the output.
    const char16_t unpaired[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    const QByteArray bytes = Written([&](CXmlWriter& xml) {
        xml.ProcessingInstruction("app", R"(id="1")");
        xml.Open("a");
        xml.Attribute("k", u"<&>\"\t\n\r");
        xml.Empty("e");
        // Unlike in the attribute above, quotes, tabs and line ends stay as they are. The last
        // three characters take two, three and four bytes.
        xml.TextElement("t", u"<&>\"\t\n\r \u00E9\u20AC\U0001F600");
        xml.TextElement("u", unpaired);
        // XML 1.0 allows neither U+0001 nor U+FFFE, so both are dropped and only "x" remains.
        xml.TextElement("c", u"\u0001x\uFFFE");
        xml.TextElement("n", u"");
        xml.Markup("<m/>");
    });
    EXPECT_EQ(bytes.toStdString(), "<?xml version=\"1.0\"?><?app id=\"1\"?>"
                                   "<a k=\"&lt;&amp;&gt;&quot;&#9;&#10;&#13;\"><e/>"
                                   "<t>&lt;&amp;&gt;&quot;\t\n\r \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80</t>"
                                   "<u>a?b?</u><c>x</c><n></n><m/></a>\n");
}

TEST(XmlWriter, PassesOnTextsLargerThanItsBuffer)
{
    const QString text(3'000'000, QChar(0xE9));
    const QByteArray bytes = Written([&](CXmlWriter& xml) { xml.TextElement("t", text); });
    const std::string prologue = "<?xml version=\"1.0\"?><t>";
    // Each character takes two bytes: 24 + 6,000,000 + 5 = 6,000,029.
    ASSERT_EQ(bytes.size(), prologue.size() + 2 * 3'000'000 + std::string("</t>\n").size());
    EXPECT_EQ(bytes.left(static_cast<int>(prologue.size())).toStdString(), prologue);
    EXPECT_EQ(bytes.mid(static_cast<int>(prologue.size()), 2).toStdString(), "\xC3\xA9");
    EXPECT_EQ(bytes.right(9).toStdString(), "\xC3\xA9\xC3\xA9</t>\n");
}

TEST(XmlWriter, KeepsAPieceMadeApartAndPassesItOnInItsPlace)
{
    CXmlWriter piece;
    piece.Open("p");
    piece.Characters(u"a<b");
    piece.Close();
    EXPECT_EQ(piece.Kept(), "<p>a&lt;b</p>");
    // Without this, the piece kept so far would stand before the large one and the size below
    // would not match.
    piece.Clear();
    piece.Markup(std::string(3'000'000, 'x'));
    ASSERT_EQ(piece.Kept().size(), 3'000'000);

    const QByteArray bytes = Written([&](CXmlWriter& xml) {
        xml.Open("a");
        xml.Markup(piece.Kept());
        // An element after the large piece shows that neither overtakes the other on the way to
        // the device.
        xml.Empty("b");
    });
    EXPECT_EQ(bytes.toStdString(), "<?xml version=\"1.0\"?><a>" + std::string(3'000'000, 'x') + "<b/></a>\n");
}
