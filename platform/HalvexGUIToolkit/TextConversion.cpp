/*
 * Converts between 8-bit UTF-8 text and QString, going by the view's length, not by a closing
 * zero.
 */
#include "HalvexGUIToolkit/TextConversion.h"

namespace HalvexGUIToolkit {

QString ConvertToUnicode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string ConvertFromUnicode(const QString& text)
{
    return text.toStdString();
}

} // namespace HalvexGUIToolkit
