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

/// ForEachInOrder over the items 0 to count - 1 in runs of `perRun`: `make(first, end, place)` makes the items from
/// `first` up to `end` into place `place`, one of `ahead`, and `use(place)` takes them, run after run.
void ForEachRunInOrder(std::size_t count, std::size_t perRun, std::size_t ahead,
                       const std::function<void(std::size_t first, std::size_t end, std::size_t place)>& make,
                       const std::function<void(std::size_t place)>& use);

/// How many threads make pieces at once, the calling thread included: the cores of the machine, up to eight.
std::size_t ThreadsInOrder();
/// Pieces enough ahead for each thread to make one while the one it made last waits for its turn: twice the threads.
std::size_t PiecesAheadInOrder();

} // namespace Fondel
