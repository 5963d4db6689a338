#include "ui/common/KeptByID.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Rollcall;

namespace {

std::string ID(int number)
{
    return "P" + std::to_string(number);
}

} // namespace

TEST(KeptByID, EachIDKeepsItsOwnValueInPlaceWhileTheTableGrows)
{
    CKeptByID<std::string> kept;
    int made = 0;
    const auto make = [&made](const std::string& id) {
        ++made;
        return "value of " + id;
    };

    // Far more IDs than the first table holds, so that it grows several times.
    constexpr int Count = 5000;
    std::vector<const std::string*> places;
    for (int number = 0; number < Count; ++number)
        places.push_back(&kept.Get(ID(number), make));

    // Backwards and each twice, so that the last value found is asked for again and a new one is asked for next.
    for (int number = Count - 1; number >= 0; --number) {
        for (int time = 0; time < 2; ++time) {
            const std::string& value = kept.Get(ID(number), make);
            EXPECT_EQ(value, "value of " + ID(number));
            EXPECT_EQ(&value, places[static_cast<std::size_t>(number)]);
        }
    }
    EXPECT_EQ(made, Count);

    // A look-up that adds nothing finds the values in their places, and no ID that was never given one.
    for (int number = 0; number < Count; number += 7)
        EXPECT_EQ(kept.Find(ID(number)), places[static_cast<std::size_t>(number)]);
    EXPECT_EQ(kept.Find(ID(Count)), nullptr);
    EXPECT_EQ(kept.Find("P"), nullptr);
    *kept.Find(ID(3)) = "changed";
    EXPECT_EQ(kept.Get(ID(3), make), "changed");
    EXPECT_EQ(made, Count);

    kept.Clear();
    EXPECT_EQ(kept.Find(ID(7)), nullptr);
    EXPECT_EQ(kept.Get(ID(7), [](const std::string&) { return std::string("made again"); }), "made again");
}

TEST(KeptByID, TablesOfOneKindKeepTheirOwnValues)
{
    CKeptByID<std::string> first;
    CKeptByID<std::string> second;
    EXPECT_EQ(first.Get("P1", [](const std::string&) { return std::string("first"); }), "first");
    EXPECT_EQ(second.Get("P1", [](const std::string&) { return std::string("second"); }), "second");
    EXPECT_EQ(*first.Find("P1"), "first");
    EXPECT_EQ(second.Find("P2"), nullptr);
}

// Counts at which the next value would make the table grow, and one past.
TEST(KeptByID, ThreadsLookUpAtOnceWhatOneThreadKept)
{
    for (const int count : {32, 33, 64, 1000}) {
        CKeptByID<std::string> kept;
        const auto make = [](const std::string& id) { return "value of " + id; };
        std::vector<const std::string*> places;
        for (int number = 0; number < count; ++number)
            places.push_back(&kept.Get(ID(number), make));

        const auto unexpected = [](const std::string&) { return std::string("made on a thread"); };
        std::vector<std::thread> threads;
        std::atomic<int> wrong{0};
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([&, thread] {
                for (int time = 0; time < count; ++time) {
                    const int number = (time * (thread + 1) + thread) % count;
                    if (&kept.Get(ID(number), unexpected) != places[static_cast<std::size_t>(number)] ||
                        kept.Find(ID(number)) != places[static_cast<std::size_t>(number)])
                        ++wrong;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(wrong, 0) << count << " values";
    }
}
