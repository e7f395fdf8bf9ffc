/*
 * Keeps Bullet and the collider index in line with the scene's physics components. The Refresh
 * methods create, relink or drop the proxies, actors and links, while moved colliders wait in a
 * queue until a step or a query places them. Step takes in the scene's moves, runs Dynamics, shows
 * the result and only then sends contact callbacks. Actors are sorted lazily by depth before poses
 * are shown, and raw pointers to actors and proxies are cleared before their targets go.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Actor.h"
#include "engine/physics/internal/Dynamics.h"
#include "engine/physics/internal/JointLink.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"

namespace throng {

PhysicsWorld::PhysicsWorld() : _dynamics(std::make_unique<Dynamics>()) {
    const PhysicsSettings defaults;
    const Ref<PhysicsSettings> loaded = Assets().TryLoad<PhysicsSettings>(PhysicsSettings::AssetName);
    const PhysicsSettings& settings = loaded ? *loaded : defaults;
    _gravity = settings.Gravity;
    SolverIterations = settings.SolverIterations;
    SolverVelocityIterations = settings.SolverVelocityIterations;
    // The layer masks are read once here, and each proxy copies the one for its layer when it is
    // refreshed.
    for (int layer = 0; layer < LayerCount; ++layer)
        _meetings[layer] = settings.LayersMeeting(layer);

    Engine& engine = Engine::Current();
    engine.On(FramePhase::BeforePhysicsStep) += Bind(this, &PhysicsWorld::ShowTruePoses);
    engine.On(FramePhase::PhysicsStep) += Bind(this, &PhysicsWorld::Step);
    engine.On(FramePhase::AfterPhysics) += Bind(this, [this] { ShowPoses(Time::StepFraction()); });
    engine.On(FramePhase::AfterAnimation) += Bind(this, &PhysicsWorld::ShowRagdolls);
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet lets go of every body and joint while they still exist. The members then go in
    // reverse order, links before actors and both before _dynamics.
    _dynamics->Abandon();
}

void PhysicsWorld::Refresh(Collider& collider) {
    const bool isOn = collider.IsActiveAndEnabled();
    const Ref<Rigidbody> body = isOn ? collider.AttachedRigidbody() : nullptr;
    // A collider whose body is out of the world or detects no collisions is dropped, not turned
    // into a static one.
    if (!isOn || (body && !(body->IsInWorld() && body->_actor && body->DetectCollisions()))) {
        RemoveProxy(collider);
        return;
    }

    // The record, and with it the contacts, outlasts a change of body or layer.
    Actor* bodyActor = body ? body->_actor : nullptr;
    const ColliderProxy* old = collider._proxy;
    if (old && old->Body == bodyActor && old->Layer == collider.Layer() && old->IsTrigger == collider.IsTrigger())
        return;
    ColliderProxy& proxy = old ? *collider._proxy : AddProxy(collider);
    // This must come before Body changes, because Unlink reads the old Body to tell a shared actor
    // from one made for this collider alone.
    Unlink(proxy);
    proxy.Body = bodyActor;
    proxy.Layer = collider.Layer();
    proxy.Meets = _meetings.at(proxy.Layer);
    proxy.IsTrigger = collider.IsTrigger();
    if (!proxy.IsTrigger) {
        proxy.SolidOf = bodyActor ? bodyActor : &AddActor(collider.Object(), nullptr);
        proxy.SolidOf->AddSolid(proxy);
    }
    // Unlink took the proxy out of the index, so it has to be queued to be placed again.
    NoteMoved(collider);
}

void PhysicsWorld::Refresh(Rigidbody& body) {
    // The leaving actor is unhooked from the body first but destroyed last. The refreshes in
    // between still reach it through the proxies and the joint's link.
    Actor* leaving = body.IsInWorld() ? nullptr : std::exchange(body._actor, nullptr);
    if (body.IsInWorld() && !body._actor)
        body._actor = &AddActor(body.Object(), &body);

    RefreshCollidersBelow(body.Object());
    if (const Ref<RagdollJoint> joint = body.GetComponent<RagdollJoint>())
        Refresh(*joint);
    if (leaving)
        RemoveActor(*leaving);
}

void PhysicsWorld::Refresh(RagdollJoint& joint) {
    const Ref<Rigidbody> body = joint.GetComponent<Rigidbody>();
    const bool isWanted = joint.IsActiveAndEnabled() && body && body->_actor;
    if (isWanted && !joint._link) {
        joint._link = _links.emplace_back(std::make_unique<JointLink>(*_dynamics, joint, *body->_actor)).get();
    } else if (!isWanted && joint._link) {
        joint._link->Disconnect();
        // The lambda reads joint._link, so the pointer is cleared only after the erase.
        std::erase_if(_links, [&](const auto& link) { return link.get() == joint._link; });
        joint._link = nullptr;
    }
}

void PhysicsWorld::NoteMoved(Collider& collider) {
    // The flag keeps a proxy from being queued twice. The collider must have a proxy here.
    if (!std::exchange(collider._proxy->HasMoved, true))
        _movedProxies.push_back(collider._proxy);
}

const ColliderIndex& PhysicsWorld::CurrentIndex() {
    PlaceMovedColliders();
    return _index;
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    _gravity = gravity;
    // Sleeping bodies would not react to the new gravity until something else woke them.
    for (const auto& actor : _actors)
        actor->Native().activate();
}

ColliderProxy& PhysicsWorld::AddProxy(Collider& collider) {
    // A deque does not move its elements as it grows at the end, so the pointers to proxies stay
    // valid.
    if (_unusedProxies.empty())
        _unusedProxies.push_back(&_proxies.emplace_back());
    ColliderProxy& proxy = *_unusedProxies.back();
    _unusedProxies.pop_back();
    // A reused record gets a new serial, so its contacts are not mistaken for those of its former
    // owner.
    proxy.Serial = ++_lastSerial;
    proxy.Owner = &collider;
    collider._proxy = &proxy;
    collider.WatchPose(true);
    return proxy;
}

void PhysicsWorld::RemoveProxy(Collider& collider) {
    ColliderProxy* proxy = std::exchange(collider._proxy, nullptr);
    if (!proxy)
        return;
    collider.WatchPose(false);
    Unlink(*proxy);
    *proxy = {.HasMoved = proxy->HasMoved};
    // HasMoved outlives the reset because the record may still be queued. If it is reused before
    // the queue is worked off, the old entry serves the new collider.
    _unusedProxies.push_back(proxy);
}

void PhysicsWorld::Unlink(ColliderProxy& proxy) {
    _index.Remove(proxy);
    Actor* actor = std::exchange(proxy.SolidOf, nullptr);
    if (actor && proxy.Body)
        actor->RemoveSolid(proxy);
    else if (actor)
        RemoveActor(*actor);
}

void PhysicsWorld::RefreshCollidersBelow(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get()))
            Refresh(*collider);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        // A child with its own Rigidbody is skipped with all that lies below it.
        if (!object.Child(i).GetComponent<Rigidbody>())
            RefreshCollidersBelow(object.Child(i));
    }
}

void PhysicsWorld::PlaceMovedColliders() {
    for (ColliderProxy* proxy : _movedProxies) {
        proxy->HasMoved = false;
        if (!proxy->Owner)
            continue;
        // One number that is not finite would spoil every box above it in a tree.
        const Shape shape = proxy->Owner->WorldShape();
        // A collider that fails this keeps its last place, if it has one, until it is reported as
        // moved again.
        if (!IsFinite(shape.Center + shape.Extents() + shape.Rotation.w))
            continue;
        proxy->Placed = shape;
        _index.Place(*proxy);
        if (proxy->SolidOf)
            proxy->SolidOf->NoteSolidMoved();
    }
    _movedProxies.clear();
}

Actor& PhysicsWorld::AddActor(SceneObject& object, Rigidbody* body) {
    // The new actor lands at the end of the list, so one with a body calls for a new sort, which
    // also collects the ragdoll bones.
    if (body)
        NoteHierarchyChanged();
    return *_actors.emplace_back(std::make_unique<Actor>(*_dynamics, object, body));
}

void PhysicsWorld::RemoveActor(Actor& actor) {
    // Constraints refer to the actor's body, so they go before it leaves the world. The erase at
    // the end destroys the actor, and the others keep their order.
    for (const auto& link : _links) {
        if (link->IsConnectedTo(actor))
            link->Disconnect();
    }
    actor.LeaveWorld();
    std::erase(_ragdollBones, &actor);
    _actors.erase(std::ranges::find(_actors, &actor, &std::unique_ptr<Actor>::get));
}

void PhysicsWorld::SortActors() {
    for (const auto& actor : _actors) {
        // Depth counts all ancestors, with or without actors: a root has 0 and its grandchild 2,
        // so a parent always sorts before its children.
        actor->Depth = 0;
        for (Ref<SceneObject> above = actor->Object().Parent(); above; above = above->Parent())
            ++actor->Depth;
    }
    std::ranges::sort(_actors, {}, &Actor::Depth);
    _ragdollBones.clear();
    for (const auto& actor : _actors) {
        if (actor->IsRagdollBone())
            _ragdollBones.push_back(actor.get());
    }
    _areActorsSorted = true;
}

void PhysicsWorld::Step() {
    const float seconds = Time::FixedDelta();
    // Moves made since the BeforePhysicsStep phase are taken in here, before the simulation
    // starts.
    ShowTruePoses();
    PlaceMovedColliders();
    for (const auto& actor : _actors)
        actor->BeginStep(seconds, _gravity);
    for (const auto& link : _links) {
        const Ref<Rigidbody> connected = link->Joint()._connectedBody;
        // This is checked each step, as the connected body may have gained or lost its actor since
        // the last one.
        link->Connect(connected ? connected->_actor : nullptr);
    }

    // Bullet has a single iteration count, so the two settings are added up.
    _dynamics->Step(seconds, SolverIterations + SolverVelocityIterations, _contacts);

    for (const auto& actor : _actors) {
        actor->EndStep();
        actor->Show(1);
    }
    // Colliders moved by the step are placed again, so that triggers are tested against where
    // things ended up.
    PlaceMovedColliders();
    _index.Rebalance();
    _index.FindTriggerContacts(_contacts);
    // The callbacks may add or remove actors, so they run after the last loop over them.
    _contacts.FinishStep();
}

void PhysicsWorld::ShowPoses(float fraction) {
    if (!_areActorsSorted)
        SortActors();
    // All moves are taken first, or a body would mistake its parent's being posed for one.
    for (const auto& actor : _actors)
        actor->AbsorbMoves();
    for (const auto& actor : _actors)
        actor->Show(fraction);
}

// Poses the bones again after the animation. Unlike ShowPoses, it takes in no moves first.
void PhysicsWorld::ShowRagdolls() {
    if (!_areActorsSorted)
        SortActors();
    const float fraction = Time::StepFraction();
    for (Actor* bone : _ragdollBones)
        bone->Show(fraction);
}

}  // namespace throng
