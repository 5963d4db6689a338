#pragma once

#include <QString>

#include <string>

namespace Host {

/// Replaces the site's data by a saved database. The plug-in imports it in an empty folder, and only the finished
/// result enters the site: a failure leaves no trace, and the state of the site's own database does not matter.
/// That one is kept; returns the folder that now holds it, or the empty text when there was none.
/// Throws std::runtime_error.
std::string Restore(const QString& savedDatabase);

} // namespace Host
