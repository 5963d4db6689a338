#pragma once

#include <chrono>

namespace Host {

/// How long the program may take to stop once a signal has come, before it ends without finishing.
inline constexpr std::chrono::seconds LongestStop{5};

/// From now on SIGINT, SIGTERM and SIGHUP end the application's event loop, with those of its open dialogs. A signal
/// that comes before the loop runs is kept until it does. Should the stop then take longer than LongestStop, the
/// program ends all the same, with a line on its error output and a failing status.
void QuitOnSignal();

} // namespace Host
