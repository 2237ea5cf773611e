/*
 * Pins down how Event treats its handlers: they run in the order they subscribed, changes made
 * during a raise wait for the next one, and handlers can be dropped by subscription or by owner.
 */
#include "platform/engine/events.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(Events, RaisingWithNoHandlerDoesNothing) {
    Event<> e;
    e.raise();
    EXPECT_EQ(e.handlerCount(), 0u);
}

TEST(Events, HandlersRunInOrderWithTheSender) {
    Event<> e;
    std::vector<int> order;
    Object* seen = nullptr;
    e.subscribe([&](Object* sender, const EventArgs&) {
        seen = sender;
        order.push_back(1);
    });
    e.subscribe([&](Object*, const EventArgs&) { order.push_back(2); });
    e.raise();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(seen, nullptr);
}

TEST(Events, ChangesMadeInsideAHandlerApplyFromTheNextRaise) {
    Event<> e;
    std::vector<std::string> calls;
    Subscription second;
    e.subscribe([&](Object*, const EventArgs&) {
        calls.push_back("first");
        // `second` is assigned after this handler is subscribed, and the reference capture makes
        // it valid by the time of the raise. In the second raise the same subscription is dropped
        // again, which has no effect.
        e.unsubscribe(second);
        e.subscribe([&](Object*, const EventArgs&) { calls.push_back("added"); });
    });
    second = e.subscribe([&](Object*, const EventArgs&) { calls.push_back("second"); });
    e.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    // "added" comes from the handler subscribed during the first raise. The one subscribed during
    // this raise does not run yet.
    e.raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Events, AHandlerMayUnsubscribeItselfAndAnOwnerDropsAllOfItsHandlers) {
    Event<> e;
    int count = 0;
    Subscription self;
    self = e.subscribe([&](Object*, const EventArgs&) {
        ++count;
        e.unsubscribe(self);
    });
    // The owner's address serves as its identity; its value plays no part.
    const int owner = 0;
    e.subscribe([&](Object*, const EventArgs&) { ++count; }, &owner);
    e.subscribe([&](Object*, const EventArgs&) { ++count; }, &owner);
    e.raise();
    // One call from the handler that removes itself and two from the owner's make 3. After
    // unsubscribeAll the second raise finds no handlers, so the count stays.
    EXPECT_EQ(count, 3);
    e.unsubscribeAll(&owner);
    e.raise();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(e.handlerCount(), 0u);
}

}  // namespace
}  // namespace rc
