#include "Pellucor/Register.h"

#include <unordered_map>

namespace Pellucor {

using corvane::DepartmentInfo;

std::vector<DepartmentInfo> TopDown(const std::vector<DepartmentInfo>& departments)
{
    std::unordered_map<std::string, std::vector<DepartmentInfo>> children;
    for (const DepartmentInfo& department : departments)
        children[department.ParentID].push_back(department);

    std::vector<DepartmentInfo> ordered = children[""];
    for (std::size_t next = 0; next < ordered.size(); ++next) {
        const std::vector<DepartmentInfo>& below = children[ordered[next].ID];
        ordered.insert(ordered.end(), below.begin(), below.end());
    }
    return ordered;
}

} // namespace Pellucor
