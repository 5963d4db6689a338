#pragma once

#include "support/Clock.h"
#include "support/DatabaseFault.h"

#include <QString>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

void PrintTo(const QString& text, std::ostream* out);

namespace Testing {

/// A temporary site folder with a new database, as the program folder. One test per process may use it.
class CSiteTest : public testing::Test
{
protected:
    CSiteTest();

    static QString SitePath(const QString& fileName = {});

    /// Runs a statement past the managers, on a connection of its own, and returns the rows of its result with
    /// their columns joined by "|". Throws when it fails.
    static std::vector<std::string> Sql(const std::string& statement);
};

std::string ReadFile(const QString& path);
/// Replaces the file in one step, and creates its folder if need be.
void WriteFile(const QString& path, const std::string& content);

/// Runs the event loop until the condition holds; false if it still does not after a generous time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

} // namespace Testing
