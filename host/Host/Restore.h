#pragma once

#include <QString>

#include <string>

namespace Host {

/// What a restore that replaced the site's data did, for the user.
struct Restored
{
    std::string Done;    ///< where the former database is kept; empty when there was none
    std::string Warning; ///< a step after the replacement that failed; empty when every step went through
};

/// Replaces the site's data by a saved database. The plug-in imports it in an empty folder, and only the finished
/// result enters the site: a failure leaves no trace, and the state of the site's own database does not matter.
/// That one is kept, and nothing deletes it on the way. Throws std::runtime_error when the site's data stays as it
/// was. Either way the site's log gives the reason of a failure. The site is the program folder, with a trailing slash.
Restored Restore(const std::string& site, const QString& savedDatabase);

} // namespace Host
