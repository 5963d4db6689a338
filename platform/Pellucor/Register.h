#pragma once

#include "corvane/Records.h"
#include "corvane/ZentDevice.h"

#include <vector>

namespace Pellucor {

/// A whole company. IDs are unique, the departments form one tree, and every person is in one of them.
struct Register
{
    std::vector<corvane::DepartmentInfo> Departments;
    std::vector<corvane::PersonInfo> Persons;
    std::vector<corvane::CardReaderInfo> Readers;

    bool operator==(const Register&) const = default;
};

/// The departments that the root reaches, each after its parent. One that is part of a cycle is left out.
std::vector<corvane::DepartmentInfo> TopDown(const std::vector<corvane::DepartmentInfo>& departments);

} // namespace Pellucor
