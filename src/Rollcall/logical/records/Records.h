#pragma once

#include "Fondel/TimeUtil.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Rollcall {

using Fondel::TimeT;

/// Records by the GUID of their person; a person without records has no entry.
template <class Record>
using RecordsByPerson = std::unordered_map<std::string, std::vector<Record>>;

/// The characters that are kept of a remark.
inline constexpr int StoredRemarkLimit = 264;

enum class FillCheckType
{
    CheckIn = 0,
    CheckOut = 1
};

/// A check-in or check-out entered by hand. Identified by its person, type and time.
struct FillCheckRecord
{
    std::string PersonGUID;
    std::string DepartmentGUID;
    Rollcall::FillCheckType FillCheckType = Rollcall::FillCheckType::CheckIn;
    TimeT FillCheckDateTime = 0;
    std::string Remark;

    bool operator==(const FillCheckRecord&) const = default;
};

/// Leave or a business trip. Identified by its person and its two times.
struct VacateInfoRecord
{
    std::string PersonGUID;
    std::string DepartmentGUID;
    std::string VacateType;  ///< the main type's name
    std::string VacateCause; ///< the sub type's name
    TimeT StartTime = 0;
    TimeT EndTime = 0;
    std::string Remark;

    bool operator==(const VacateInfoRecord&) const = default;
};

} // namespace Rollcall
