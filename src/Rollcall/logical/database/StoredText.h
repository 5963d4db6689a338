#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Rollcall {

/// The first `limit` characters of a UTF-8 text; no character is split.
std::string CutToCharacters(std::string_view text, std::size_t limit);
/// Whether a UTF-8 text has no more than `limit` characters.
bool FitsIn(std::string_view text, std::size_t limit);

/// A list as one column holds it. The empty text is the empty list.
std::string JoinList(const std::vector<std::string>& items, char separator);
std::vector<std::string> SplitList(std::string_view text, char separator);

} // namespace Rollcall
