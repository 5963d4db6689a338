#pragma once

#include <string>

namespace Rollcall {

/// What an anomaly explains.
enum class AnomalyKind
{
    Late,
    Early,
    Absentee,
    LackOfTime
};

/// The text under which the calculation stores an anomaly of that kind, in the program's language.
std::string AnomalyText(AnomalyKind kind);

} // namespace Rollcall
