#pragma once

#include <string>
#include <string_view>

namespace Fondel {

/// The UTF-8 text with each control character, the line and paragraph separators U+2028 and U+2029, and each character
/// that reverses or embeds the direction of the text around it (U+202E and its kin), written as an escape: "\x0a",
/// "\u202e". So the text stays one line, and reads in the order in which it was written. Bytes that are no UTF-8 stay
/// as they are.
std::string EscapeControls(std::string_view text);

/// Only the characters of direction escaped, for a text whose line breaks are wanted.
std::string EscapeDirectionControls(std::string_view text);

} // namespace Fondel
