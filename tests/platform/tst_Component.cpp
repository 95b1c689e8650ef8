/*
 * Checks that components linked by a free notification hear of each other's end, and that an owner
 * frees what it owns. A watcher logs each removal it is told of and clears its matching pointer;
 * the tests delete linked watchers in varying order and then read log or pointer.
 */
#include "platform/Component.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the components it was told are going, and drops its pointer to them.
class Watcher : public vk::Component
{
public:
    using vk::Component::Component;
    vk::Component *watched = nullptr;
    std::vector<vk::Component *> told;

protected:
    void notification(vk::Component *c, Operation op) override
    {
        if (op == Operation::Remove) {
            told.push_back(c);
            if (c == watched)
                watched = nullptr;
        }
    }
};

} // namespace

TEST(Component, FreeNotificationReachesBothSidesInEitherOrder)
{
    for (bool freeWatchedFirst : {true, false}) {
        SCOPED_TRACE(freeWatchedFirst);
        auto *a = new Watcher;
        auto *b = new Watcher;
        a->watched = b;
        b->watched = a;
        // Asked for on one side only, yet whichever of the two is deleted first, the other must be
        // told.
        a->freeNotification(b);
        if (freeWatchedFirst) {
            delete b;
            EXPECT_EQ(a->watched, nullptr);
            delete a; // must not touch b again
        } else {
            delete a;
            EXPECT_EQ(b->watched, nullptr);
            delete b;
        }
    }
}

TEST(Component, RemovedFreeNotificationIsNotTold)
{
    Watcher a;
    auto *b = new Watcher;
    a.freeNotification(b);
    a.removeFreeNotification(b);
    delete b;
    EXPECT_TRUE(a.told.empty());
}

TEST(Component, OwnerFreesItsComponentsAndForgetsFreedOnes)
{
    auto *owner = new Watcher;
    auto *kept = new Watcher(owner);
    auto *freed = new Watcher(owner);
    auto *observer = new Watcher;
    observer->freeNotification(kept);
    delete freed;
    // The freed child has left its owner's list, so deleting the owner does not free it twice.
    ASSERT_EQ(owner->components().size(), 1u);
    EXPECT_EQ(owner->components().front(), kept);
    delete owner;
    ASSERT_EQ(observer->told.size(), 1u);
    EXPECT_EQ(observer->told.front(), kept);
    delete observer;
}
