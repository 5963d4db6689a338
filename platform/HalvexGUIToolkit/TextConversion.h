#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace HalvexGUIToolkit {

// The host's 8-bit texts are UTF-8.
QString ConvertToUnicode(std::string_view text);
std::string ConvertFromUnicode(const QString& text);

} // namespace HalvexGUIToolkit
