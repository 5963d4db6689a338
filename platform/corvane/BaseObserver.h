#pragma once

namespace corvane {

/// Marks an observer interface. Nobody owns an observer through it.
class IBaseObserver
{
};

} // namespace corvane
