/*
 * Exercises delegate equality, adding to and removing from the subscriber list, and what a
 * throwing subscriber does under each of the two ways of calling. The listeners write into a log
 * owned by the test, so the order and number of calls can be read back after a walk.
 */
#include "platform/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Listener
{
    std::vector<int> *log;
    int id;
    bool fail = false;
    void onEvent(int v)
    {
        // Listener id 2 called with 7 logs 207. The entry goes in before the throw, so a failing
        // listener still shows that it was reached.
        log->push_back(id * 100 + v);
        if (fail)
            throw std::runtime_error("boom");
    }
    void other(int) {}
};

} // namespace

TEST(Event, DelegatesCompareByObjectAndMethod)
{
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2};
    using D = vk::Delegate<int>;
    EXPECT_EQ(D(&a, &Listener::onEvent), D(&a, &Listener::onEvent));
    EXPECT_NE(D(&a, &Listener::onEvent), D(&b, &Listener::onEvent));
    EXPECT_NE(D(&a, &Listener::onEvent), D(&a, &Listener::other));
    EXPECT_EQ(D(), D());
}

TEST(Event, UniqueAddAndSingleRemoval)
{
    std::vector<int> log;
    Listener a{&log, 1};
    vk::EventList<int> list;
    vk::Delegate<int> d(&a, &Listener::onEvent);
    EXPECT_TRUE(list.addUnique(d));
    EXPECT_FALSE(list.addUnique(d));
    list.add(d); // duplicates allowed through add
    EXPECT_EQ(list.count(), 2);
    list.remove(d);
    EXPECT_EQ(list.count(), 1);
}

TEST(Event, SubscriberThatThrowsIsDroppedAndTheWalkGoesOn)
{
    std::vector<int> log;
    Listener a{&log, 1}, b{&log, 2, true}, c{&log, 3};
    vk::EventList<int> list;
    list.add({&a, &Listener::onEvent});
    list.add({&b, &Listener::onEvent});
    list.add({&c, &Listener::onEvent});
    EXPECT_NO_THROW(list.callDroppingFailures(7));
    EXPECT_EQ(log, (std::vector<int>{107, 207, 307}));
    EXPECT_EQ(list.count(), 2);
    log.clear();
    // The second walk shows that b was really taken out, not just skipped once.
    list.callDroppingFailures(8);
    EXPECT_EQ(log, (std::vector<int>{108, 308}));
}

TEST(Event, PlainCallPropagates)
{
    std::vector<int> log;
    Listener b{&log, 2, true};
    vk::EventList<int> list;
    list.add({&b, &Listener::onEvent});
    EXPECT_THROW(list.call(1), std::runtime_error);
    // Unlike callDroppingFailures, call leaves the throwing subscriber in the list.
    EXPECT_EQ(list.count(), 1);
}
