#include "Fondel/InOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

using testing::ElementsAreArray;

namespace {

constexpr std::size_t Pieces = 200;

std::vector<std::size_t> Numbers(std::size_t count)
{
    std::vector<std::size_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

} // namespace

TEST(InOrderThreads, UsesEveryPieceInOrderAndMakesNoneFurtherAheadThanItsPlaces)
{
    for (const std::size_t ahead : {1, 2, 3, 16}) {
        std::vector<std::size_t> places(ahead);
        std::atomic<std::size_t> used = 0;
        std::atomic<bool> tooFarAhead = false;
        std::vector<std::size_t> seen;
        std::mutex makers;
        std::vector<std::thread::id> madeOn;
        Fondel::ForEachInOrder(
            Pieces, ahead,
            [&](std::size_t i) {
                if (i >= used + ahead)
                    tooFarAhead = true;
                places[i % ahead] = i * 7;
                const std::lock_guard lock(makers);
                madeOn.push_back(std::this_thread::get_id());
            },
            [&](std::size_t i) {
                seen.push_back(places[i % ahead] / 7);
                used = i + 1;
            });
        EXPECT_THAT(seen, ElementsAreArray(Numbers(Pieces))) << ahead << " places";
        EXPECT_FALSE(tooFarAhead) << ahead << " places";
        EXPECT_EQ(madeOn.size(), Pieces);
    }
}

TEST(InOrderThreads, AFailureOfAPieceOrOfItsUseReachesTheCallerOnceNoThreadWorksOnAny)
{
    for (const bool inUse : {false, true}) {
        std::atomic<int> making = 0;
        std::atomic<int> madeAfterReturn = 0;
        std::atomic<bool> returned = false;
        const auto make = [&](std::size_t i) {
            ++making;
            madeAfterReturn += returned.load();
            if (!inUse && i == 50)
                throw std::runtime_error("piece 50");
            std::this_thread::yield();
            --making;
        };
        const auto use = [&](std::size_t i) {
            if (inUse && i == 50)
                throw std::runtime_error("use 50");
        };
        EXPECT_THROW(Fondel::ForEachInOrder(Pieces, 8, make, use), std::runtime_error);
        returned = true;
        EXPECT_EQ(making, inUse ? 0 : 1) << "only the failed piece is left unfinished";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(madeAfterReturn, 0);
    }
}

TEST(InOrderThreads, APieceMayMakeItsOwnPiecesAndCallersOnSeveralThreadsAllFinish)
{
    const auto nested = [] {
        std::vector<std::size_t> totals(Pieces);
        std::vector<std::size_t> seen;
        Fondel::ForEachInOrder(
            Pieces, 4,
            [&](std::size_t i) {
                std::size_t total = 0;
                Fondel::ForEachInOrder(
                    10, 4, [](std::size_t) {}, [&](std::size_t j) { total += j; });
                totals[i] = total + i;
            },
            [&](std::size_t i) { seen.push_back(totals[i] - 45); });
        return seen;
    };
    std::vector<std::size_t> other;
    std::thread second([&] { other = nested(); });
    EXPECT_THAT(nested(), ElementsAreArray(Numbers(Pieces)));
    second.join();
    EXPECT_THAT(other, ElementsAreArray(Numbers(Pieces)));

    std::vector<std::size_t> none;
    Fondel::ForEachInOrder(
        0, 4, [](std::size_t) {}, [&](std::size_t i) { none.push_back(i); });
    EXPECT_TRUE(none.empty());
}
