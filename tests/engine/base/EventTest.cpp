/*
 * Checks that references, subscriptions and bound calls stop working when their target goes, and
 * that an event copes with changes made while it is being raised. Listeners note what they hear,
 * so the tests can tell who was called from those lists.
 */
#include "engine/base/Event.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

using testing::ElementsAre;

struct Listener : Tracked {
    std::vector<int> Heard;

    void Hear(int value) { Heard.push_back(value); }
    // Takes no value, so it also shows that a handler may leave out the event's argument.
    void Nod() { Heard.push_back(-1); }
};

TEST(Ref, IsNullOnceItsTargetIsGoneEvenIfTheSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    first.reset();
    const Listener second;

    // The new object has taken over the freed slot, so the slot alone cannot tell the two apart.
    EXPECT_EQ(second.Id().Slot, ref.Id().Slot);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THAT([&] { ref->Nod(); }, testing::ThrowsMessage<NullRefError>(testing::HasSubstr("Listener")));
}

TEST(Event, UnsubscribesByObjectAndMethod) {
    Listener a;
    Listener b;
    Event<int> event;
    event += Bind(&a, &Listener::Hear);
    event += Bind(&a, &Listener::Nod);
    event += Bind(&b, &Listener::Hear);

    // A fresh Bind matches the earlier one by object and method, so a's Nod and b's Hear stay.
    event -= Bind(&a, &Listener::Hear);
    event.Raise(7);

    EXPECT_THAT(a.Heard, ElementsAre(-1));
    EXPECT_THAT(b.Heard, ElementsAre(7));
}

TEST(Event, CallsThosePresentWhenTheRaiseStarts) {
    Listener leaving;
    Listener joining;
    Event<int> event;
    // Runs first in each raise. The one leaving still hears 1, and the one joining has to wait for
    // 2.
    event += Unowned([&] {
        event -= Bind(&leaving, &Listener::Hear);
        event.AddUnique(Bind(&joining, &Listener::Hear));
    });
    event += Bind(&leaving, &Listener::Hear);

    event.Raise(1);
    event.Raise(2);

    EXPECT_THAT(leaving.Heard, ElementsAre(1));
    EXPECT_THAT(joining.Heard, ElementsAre(2));
}

TEST(Event, SurvivesASubscriberThatDestroysItAndAnotherSubscriber) {
    auto event = std::make_unique<Event<int>>();
    auto victim = std::make_unique<Listener>();
    Listener last;
    *event += Unowned([&] {
        // Raise is still running on this event, and has to go on to the last subscriber while
        // passing over the destroyed one.
        event.reset();
        victim.reset();
    });
    *event += Bind(victim.get(), &Listener::Hear);
    *event += Bind(&last, &Listener::Hear);

    event->Raise(3);

    EXPECT_THAT(last.Heard, ElementsAre(3));
}

TEST(Lifetime, RenewingDropsWhatWasBoundBefore) {
    Lifetime life;
    std::vector<int> calls;
    const Action<> before = Bind(&life, [&] { calls.push_back(1); });
    life.Renew();
    const Action<> after = Bind(&life, [&] { calls.push_back(2); });

    before();
    after();

    EXPECT_THAT(calls, ElementsAre(2));
}

}  // namespace

}  // namespace throng
