#pragma once

#include <string>
#include <vector>

namespace Rollcall {

/// The advanced options of a person's schedule or of a temporary one.
struct TempAdvancedParam
{
    bool FreeSignIn = false;
    bool FreeSignOut = false;
    bool OvertimeValid = true;
    bool HolidayValid = false;
    bool SmartValid = false;
    std::vector<std::string> SmartPeriods;
};

/// Copies the five flags between the options and a schedule record, which name them alike.
template <class From, class To>
void CopyAdvancedFlags(const From& from, To& to)
{
    to.FreeSignIn = from.FreeSignIn;
    to.FreeSignOut = from.FreeSignOut;
    to.OvertimeValid = from.OvertimeValid;
    to.HolidayValid = from.HolidayValid;
    to.SmartValid = from.SmartValid;
}

} // namespace Rollcall
