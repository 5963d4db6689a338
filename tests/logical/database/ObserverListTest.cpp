/*
 * Checks changes to an observer list while it is notifying, first from within a callback and then
 * from another thread. Each test puts its own behaviour into Reaction.
 */
#include "logical/database/ObserverList.h"

#include "support/SiteTest.h"

#include <future>

namespace Testing {
namespace {

struct Observer
{
    void OnChanged(const int&) { Reaction(); }

    std::function<void()> Reaction;
};

class ObserverList : public CSiteTest
{
protected:
    void Notify() { m_list.Notify(&Observer::OnChanged, 0); }

    Rollcall::CObserverList<Observer> m_list;
};

TEST_F(ObserverList, AnObserverMayRemoveItselfAndOneWhoseTurnHasNotCome)
{
    std::string calls;
    Observer stays{[&] { calls += 's'; }};
    Observer skipped{[&] { calls += 'x'; }};
    Observer leaves{[&] {
        calls += 'l';
        m_list.RemoveObserver(&leaves);
        m_list.RemoveObserver(&skipped);
    }};
    for (Observer* observer : {&leaves, &skipped, &stays})
        m_list.AddObserver(observer);
    EXPECT_FALSE(m_list.AddObserver(nullptr));

    Notify();
    Notify();
    // The first round gives "l" and "s", as the removed observer is skipped although it was
    // registered second; the next round gives "s" alone.
    EXPECT_EQ(calls, "lss");
}

TEST_F(ObserverList, UnregisteringWaitsForOtherThreadsToLeaveTheObserver)
{
    std::promise<void> entered;
    std::atomic<bool> left = false;
    Observer slow{[&] {
        entered.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        left = true;
    }};
    m_list.AddObserver(&slow);
    const std::jthread notifier([this] { Notify(); });

    // Ensures the callback is running before the removal starts, so that UnregisterObserver has
    // something to wait for.
    entered.get_future().wait();
    m_list.UnregisterObserver(&slow);
    EXPECT_TRUE(left);
}

} // namespace
} // namespace Testing
