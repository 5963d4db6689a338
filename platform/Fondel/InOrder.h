#pragma once

#include <cstddef>
#include <functional>

namespace Fondel {

/// Makes pieces 0 to count - 1 on threads of a pool of its own, and hands each over to `use` on the calling thread, in
/// the order of their numbers. A piece is made at most `ahead` pieces before the one in use: `make(i)` starts only once
/// `use(i - ahead)` has returned, so that the results can be kept in `ahead` places, piece i in place i % ahead. The
/// calling thread makes a piece itself when no thread of the pool has taken it yet, so the work goes on even while the
/// pool is busy; called from a thread of the pool, or given one piece or one place, it makes and uses each piece in
/// turn. What `make` or `use` throws is thrown again here, once no thread works on a piece any longer.
void ForEachInOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& make,
                    const std::function<void(std::size_t)>& use);

/// How many threads make pieces at once, the calling thread included: the cores of the machine, up to eight.
std::size_t ThreadsInOrder();

} // namespace Fondel
