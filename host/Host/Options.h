#pragma once

#include <QStringList>

#include <optional>
#include <set>

namespace Host {

struct Options
{
    bool Help = false;
    QString Site;
    std::set<int> Rights;
    std::optional<QString> Restore;
};

extern const char Usage[];

/// Throws std::runtime_error for a command line that makes no sense.
Options ParseOptions(const QStringList& arguments);

} // namespace Host
