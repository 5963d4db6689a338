#pragma once

namespace Host {

/// From now on SIGINT and SIGTERM end the application's event loop, with those of its open dialogs. A signal that
/// comes before the loop runs is kept until it does.
void QuitOnSignal();

} // namespace Host
