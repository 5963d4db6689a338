/*
 * Cuts and measures UTF-8 texts by characters instead of bytes, and packs lists into one separated
 * text.
 */
#include "logical/database/StoredText.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/algorithm/string/split.hpp>

namespace Rollcall {

std::string CutToCharacters(std::string_view text, std::size_t limit)
{
    // A character takes at least one byte, so this text cannot exceed the limit.
    if (text.size() <= limit)
        return std::string(text);

    std::size_t characters = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        // Bytes of the form 10xxxxxx continue a character. With limit 1, "éa" is cut at byte 2,
        // where the second character starts.
        const bool continuesCharacter = (text[position] & 0xC0) == 0x80;
        if (!continuesCharacter && ++characters > limit)
            return std::string(text.substr(0, position));
    }
    return std::string(text);
}

bool FitsIn(std::string_view text, std::size_t limit)
{
    return CutToCharacters(text, limit).size() == text.size();
}

std::string JoinList(const std::vector<std::string>& items, char separator)
{
    return boost::algorithm::join(items, std::string(1, separator));
}

std::vector<std::string> SplitList(std::string_view text, char separator)
{
    std::vector<std::string> items;
    // Splitting an empty text would give one empty item.
    if (!text.empty())
        boost::algorithm::split(items, text, [separator](char character) { return character == separator; });
    return items;
}

} // namespace Rollcall
