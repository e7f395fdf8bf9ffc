/*
 * Checks who is reached when events are posted by name, above all when the subscriptions change
 * during a post. A listener counts its calls and can run a reaction from inside the first one.
 * That reaction destroys, removes and adds listeners while the bus is still going through them.
 */
#include "framework/core/events/EventsManager.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

struct Listener : Tracked, IEventHandler {
    int Calls = 0;
    Action<> Reaction;

    void OnEvent(std::string_view, EventArguments) override {
        ++Calls;
        // The reaction runs for the first event only. Repeated, it would subscribe the added
        // listener again on every post.
        CallOnce(Reaction);
    }
};

using EventBus = FrameworkTest;

TEST_F(EventBus, APostReachesThoseSubscribedAtItsStartWhoAreStillAlive) {
    Boot();
    EventsManager& bus = EventsManager::Instance();
    Listener first, removed, added;
    auto destroyed = std::make_unique<Listener>();
    first.Reaction = Unowned([&] {
        destroyed.reset();
        bus.Unsubscribe("shot", removed);
        bus.Subscribe("shot", added, true);
    });
    for (Listener* listener : {&first, destroyed.get(), &removed})
        bus.Subscribe("shot", listener);

    // The first post still reaches the removed listener, skips the destroyed one and leaves out
    // the added one. The second post uses up the added listener's single call, and the third finds
    // just the first listener.
    bus.Send("shot");
    EXPECT_EQ(added.Calls, 0);
    bus.Send("shot");
    bus.Send("shot");
    EXPECT_EQ(first.Calls, 3);
    EXPECT_EQ(removed.Calls, 1);
    EXPECT_EQ(added.Calls, 1);
}

TEST_F(EventBus, AOneShotSubscriptionLeavesThePermanentOneAlone) {
    Boot();
    EventsManager& bus = EventsManager::Instance();
    Listener listener;
    bus.Subscribe("shot", listener);
    bus.Subscribe("shot", listener, true);
    bus.Send("shot");
    bus.Send("shot");
    bus.Send("Shot");
    // Two calls through the permanent subscription and one through the one-shot. "Shot" reaches
    // nobody, as names are case-sensitive.
    EXPECT_EQ(listener.Calls, 3);
}

}  // namespace

}  // namespace throng
