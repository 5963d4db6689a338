#pragma once

#include "Pellucor/Register.h"

#include <array>
#include <optional>

// The register as files of the site folder. Every function throws CFileError with file, line and reason.
namespace Pellucor {

inline constexpr std::array RegisterFileNames = {"departments.csv", "persons.csv", "readers.csv"};

/// The register that the three files make of the accepted one: a row adds, replaces or deletes its record, and
/// a record without a row stays.
Register ReadRegisterFiles(const Register& accepted);
/// Refuses a file whose last line does not end with a line break: its writer may not be done with it, and a line cut
/// short can still parse, as a shorter ID for one.
void CheckRegisterFilesAreWhole();
void WriteRegisterFiles(const Register& company);

/// Nothing for a site on which the host has not run yet.
std::optional<Register> ReadAcceptedRegister();
void WriteAcceptedRegister(const Register& company);

} // namespace Pellucor
