/*
 * Turns the contacts found in a step into enter and exit callbacks. AddOverlap and AddImpact
 * gather them in any order; FinishStep then sorts them by key, merges repeats, compares them with
 * the pairs that were touching before, and sends the exits before the enters. The sort has to come
 * first, because both the merging and the comparison walk the lists in key order. Serials make up
 * the keys, so the order of callbacks does not depend on memory addresses.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/internal/Actor.h"

#include <algorithm>

namespace throng {

namespace {

std::uint64_t KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
    // The lower serial takes the high half, so serials 7 and 3 give the same key as 3 and 7.
    return std::uint64_t{std::min(a.Serial, b.Serial)} << 32U | std::max(a.Serial, b.Serial);
}

/// One side of a contact. It is noted before any callback runs, and a destroyed object's memory lasts to the end of the
/// frame, so the second side still hears of a first side that has removed itself.
class Party {
public:
    explicit Party(const ColliderProxy& proxy)
        : Own(*proxy.Owner), _object(Own.Object()), _bodyObject(proxy.Body ? &proxy.Body->Object() : nullptr) {}

    template <class Callback, class Argument>
    void Send(Callback callback, Argument& argument) const {
        if (_object && _object->IsActive())
            _object->Send(callback, argument);
        // The body's object hears of it as well, unless it is the collider's own object and has
        // already been told. Activity is checked at each send, as an earlier callback may have
        // changed it.
        if (_bodyObject && _bodyObject != _object && _bodyObject->IsActive())
            _bodyObject->Send(callback, argument);
    }

    Collider& Own;

private:
    Ref<SceneObject> _object;
    Ref<SceneObject> _bodyObject;
};

}  // namespace

bool ContactTracker::Contact::AreBothPresent() const {
    // A record that was released or reused has another serial and no longer matches the key. Such
    // a contact is dropped without an exit callback.
    return KeyOf(*A, *B) == Key;
}

void ContactTracker::AddOverlap(const ColliderProxy& a, const ColliderProxy& b) {
    const bool isInOrder = a.Serial < b.Serial;
    _found.push_back({KeyOf(a, b), isInOrder ? &a : &b, isInOrder ? &b : &a});
}

void ContactTracker::AddImpact(const ColliderProxy& a, const ColliderProxy& b, const Impact& impact) {
    // The sides stay as given rather than sorted, because the impact's normal and impulse have
    // their signs relative to them.
    _found.push_back({KeyOf(a, b), &a, &b, static_cast<int>(_impacts.size())});
    _impacts.push_back(impact);
}

void ContactTracker::FinishStep() {
    std::ranges::sort(_found, {}, &Contact::Key);
    MergeRepeats();
    FindChanges();
    for (const Contact& contact : _ended)
        SendCallbacks(contact, /*hasBegun=*/false);
    for (const Contact& contact : _begun)
        SendCallbacks(contact, /*hasBegun=*/true);
    // Contacts that go on touching keep their old index, which means nothing after this.
    _impacts.clear();
}

void ContactTracker::MergeRepeats() {
    // A fast body can have a predicted contact beside the real one; the harder of the two stands for both.
    const auto strength = [&](const Contact& contact) { return glm::length(_impacts[contact.ImpactIndex].Impulse); };
    std::size_t count = 0;
    for (const Contact& contact : _found) {
        if (count == 0 || _found[count - 1].Key != contact.Key)
            _found[count++] = contact;
        else if (strength(contact) > strength(_found[count - 1]))
            _found[count - 1] = contact;
    }
    _found.resize(count);
}

void ContactTracker::FindChanges() {
    _begun.clear();
    _ended.clear();
    // Both lists are sorted, so one pass is enough. If 1, 2 and 4 were touching and 2, 3 and 4 are
    // found, 1 has ended and 3 has begun.
    auto earlier = _touching.begin();
    std::size_t count = 0;
    for (const Contact& contact : _found) {
        while (earlier != _touching.end() && earlier->Key < contact.Key)
            _ended.push_back(*earlier++);
        // A pair that has changed between trigger and solid does not match, so its earlier contact
        // ends.
        if (earlier != _touching.end() && earlier->Key == contact.Key && earlier->IsTrigger() == contact.IsTrigger())
            ++earlier;
        else if (contact.IsTrigger() || _impacts[contact.ImpactIndex].IsFirm)
            _begun.push_back(contact);
        else
            continue;
        // A new impact that is not firm never gets here, so it can still begin in a later step. A
        // pair that has begun stays, however light its impacts become.
        _found[count++] = contact;
    }
    _ended.insert(_ended.end(), earlier, _touching.end());
    _found.resize(count);
    _touching.swap(_found);
    _found.clear();
}

void ContactTracker::SendCallbacks(const Contact& contact, bool hasBegun) const {
    if (!contact.AreBothPresent())
        return;
    const Party a(*contact.A);
    const Party b(*contact.B);

    if (contact.IsTrigger()) {
        const auto callback = hasBegun ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
        a.Send(callback, b.Own);
        b.Send(callback, a.Own);
        return;
    }

    const auto callback = hasBegun ? &Component::OnCollisionEnter : &Component::OnCollisionExit;
    // An exit has no impact of its own step to show, so its values are blank.
    const Impact impact = hasBegun ? _impacts[contact.ImpactIndex] : Impact();
    const Collision seenByA{a.Own, b.Own, impact.Point, impact.Normal, impact.Impulse, impact.RelativeVelocity};
    // The second side sees the same point, with the directions reversed.
    const Collision seenByB{b.Own, a.Own, impact.Point, -impact.Normal, -impact.Impulse, -impact.RelativeVelocity};
    a.Send(callback, seenByA);
    b.Send(callback, seenByB);
}

}  // namespace throng
