#pragma once

#include <cstdint>
#include <string>

// All texts are UTF-8; all times are seconds since 1970.
namespace corvane {

enum class PersonGender
{
    Unknown = 0,
    Male = 1,
    Female = 2
};

struct PersonInfo
{
    std::string ID;
    std::string Name;
    std::string DepartmentID;
    std::string JobNumber;
    PersonGender Gender = PersonGender::Unknown;
    std::int64_t JoinDate = 0;
    std::string Designation;

    bool operator==(const PersonInfo&) const = default;
};

struct DepartmentInfo
{
    std::string ID;
    std::string ParentID; ///< empty for the root
    std::string Name;

    bool operator==(const DepartmentInfo&) const = default;
};

/// Asks for the swipes from Start up to, but without, End.
struct CardLogSearchParam
{
    std::int64_t Start = 0;
    std::int64_t End = 0;
    int AuthType = 0;
};

struct CardLogRecord
{
    std::string DepartmentGUID;
    std::string PersonGUID;
    std::int64_t SwipCardTime = 0;
    std::string CardID;
    int AuthenticationType = 0;
    int CheckPointType = 0; ///< as IAbstractAttendanceManager::GetCheckPointType gives it
};

} // namespace corvane
