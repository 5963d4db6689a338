#pragma once

#include <QString>

namespace Testing {

/// Takes away the right to write the file or folder, also from the programs that the test starts as root: those lose
/// the power to override permissions, for the rest of the process.
void MakeUnwritable(const QString& path);

} // namespace Testing
