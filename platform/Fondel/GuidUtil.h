#pragma once

#include <string>

namespace Fondel::GuidUtil {

/// A new random GUID: 32 upper-case hexadecimal digits.
std::string CreateGuid();

} // namespace Fondel::GuidUtil
