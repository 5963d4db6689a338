#pragma once

#include "Tryssel/Schema.h"
#include "logical/database/StoredText.h"

#include <algorithm>

// The forms in which the schedule tables hold IDs and names.
namespace Rollcall {

inline std::string StoredName(std::string_view name)
{
    return CutToCharacters(name, Tryssel::Longest::Name);
}

inline std::string JoinIDs(const std::vector<std::string>& ids)
{
    return JoinList(ids, ',');
}

inline std::vector<std::string> SplitIDs(std::string_view text)
{
    return SplitList(text, ',');
}

inline bool ListsID(const std::vector<std::string>& ids, const std::string& id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace Rollcall
