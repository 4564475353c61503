/*
 * Checks how posted events reach their handlers. Handlers write to a string, a flag or a counter
 * that the test compares as soon as Post returns, so the tests rely on delivery happening inside
 * the call. Free handlers live as long as the Subscription variables that hold them, while a
 * component's handlers follow its enabled state.
 */
#include "Modules/EventBus/DefaultEventBus.h"
#include "Support/GameTest.h"

namespace Tandwick {
namespace {

struct Ping {
    int depth = 0;
};

struct Pong {};

using EventBusTest = GameTest;

TEST_F(EventBusTest, HandlersMayPostSubscribeAndUnsubscribeDuringADelivery) {
    std::string calls;
    Subscription doomed;
    Subscription late;
    const Subscription first = EventBus::Subscribe<Ping>([&](const Ping& ping) {
        calls += fmt::format("first{} ", ping.depth);
        if (ping.depth == 0) {
            // The nested Post skips doomed and already reaches late, giving first1 last1 late1.
            // The outer delivery then goes on with last0 but leaves out late, which joined after
            // it had begun.
            EXPECT_TRUE(doomed.Unsubscribe());
            late = EventBus::Subscribe<Ping>([&](const Ping& inner) { calls += fmt::format("late{} ", inner.depth); });
            EventBus::Post(Ping{1});
        }
    });
    doomed = EventBus::Subscribe<Ping>([&] { calls += "doomed "; });
    const Subscription last =
        EventBus::Subscribe<Ping>([&](const Ping& ping) { calls += fmt::format("last{} ", ping.depth); });

    EventBus::Post(Pong{});
    EventBus::Post(Ping{0});

    EXPECT_EQ(calls, "first0 first1 last1 late1 last0 ");
}

TEST_F(EventBusTest, AThrowingHandlerStopsTheDeliveryOnlyOnAStrictBus) {
    for (const bool strict : {false, true}) {
        DefaultEventBus bus(strict);
        bool reachedSecond = false;
        const Subscription thrower = bus.Subscribe<Pong>([](Pong) { throw std::runtime_error("snag"); });
        const Subscription second = bus.Subscribe<Pong>([&](Pong) { reachedSecond = true; });

        LogExceptions("the poster", [&] { bus.Post(Pong{}); });

        EXPECT_EQ(reachedSecond, !strict);
        // On a strict bus the exception leaves Post and is logged for the poster; otherwise it is
        // logged for the handler and the delivery goes on. Either way it is logged exactly once.
        EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr(strict ? "poster" : "handler")));
    }
}

TEST_F(EventBusTest, AComponentListensWhileItIsEnabled) {
    struct Listener final : Component {
        void OnEnable() override {
            EventBus::Listen(*this, &Listener::OnPing);
            EventBus::Listen<Pong>(*this, &Listener::Count);
            EventBus::Listen<Pong>(*this, [this] { Count(); });
        }

        void OnPing(const Ping&) { Count(); }
        void Count() { ++heard; }

        int heard = 0;
    };
    Listener& listener = SceneObject::Create("Listener").Add<Listener>();

    for (const bool enabled : {true, false, true}) {
        listener.SetEnabled(enabled);
        EventBus::Post(Ping{});
        EventBus::Post(Pong{});
    }

    // Two enabled rounds times three subscriptions. A subscription that outlived the disabled
    // round would push the count higher.
    EXPECT_EQ(listener.heard, 6);
}

}  // namespace
}  // namespace Tandwick
