#include "Fondel/PlainText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace Fondel {

namespace {

/// U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069.
bool IsDirectionControl(char32_t character)
{
    return character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// The character that begins the text, and its length in bytes; a length of 0 for what is no UTF-8 of the
/// characters looked for.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto isFollowing = [&](std::size_t at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    if (byte(0) < 0x80)
        return {byte(0), 1};
    if ((byte(0) & 0xE0) == 0xC0 && isFollowing(1))
        return {char32_t(byte(0) & 0x1F) << 6 | (byte(1) & 0x3F), 2};
    if ((byte(0) & 0xF0) == 0xE0 && isFollowing(1) && isFollowing(2))
        return {char32_t(byte(0) & 0x0F) << 12 | char32_t(byte(1) & 0x3F) << 6 | (byte(2) & 0x3F), 3};
    return {0, 0};
}

std::string Escape(std::string_view text, bool controlsToo)
{
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto [character, length] = FirstCharacter(text);
        // A byte that is no UTF-8 is taken as it is.
        const std::size_t taken = std::max<std::size_t>(length, 1);
        // U+2028 and U+2029 end a line as a line break does, in many a viewer of logs.
        const bool isControl =
            character < 0x20 || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
        if (length > 0 && ((controlsToo && isControl) || IsDirectionControl(character))) {
            std::array<char, 8> code{};
            std::snprintf(code.data(), code.size(), character < 0x80 ? "\\x%02x" : "\\u%04x",
                          static_cast<unsigned>(character));
            escaped += code.data();
        } else {
            escaped.append(text.substr(0, taken));
        }
        text.remove_prefix(taken);
    }
    return escaped;
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    return Escape(text, true);
}

std::string EscapeDirectionControls(std::string_view text)
{
    return Escape(text, false);
}

} // namespace Fondel
