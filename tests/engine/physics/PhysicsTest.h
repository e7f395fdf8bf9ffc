/*
 * Provides the world, clock and contact log that the physics tests share. The constructor
 * registers settings and a floor, BootWith adds the test's own objects and starts the engine, and
 * Step then runs whole physics steps. Objects are looked up by name below the spawned world, and
 * their logs are emptied as they are read.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace throng {

/// Writes down the contacts that reach its object.
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        LastCollision = collision;
        Note("hit", *collision.Other);
    }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.Other); }

    // Hands over the lines and leaves the log empty, so a second call returns only newer contacts.
    // LastCollision is not reset.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

    Collision LastCollision;
    std::function<void(Collider&)> Reaction;

private:
    // The line is written before the reaction runs, so it is kept whatever the reaction does to
    // either object.
    void Note(std::string_view what, Collider& other) {
        _lines.push_back(fmt::format("{} {}", what, other.Name()));
        if (Reaction)
            Reaction(other);
    }

    std::vector<std::string> _lines;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("is ({}, {}, {})", arg.x, arg.y, arg.z);
    // A distance that is not a number is never within the tolerance, so a NaN position fails to
    // match.
    return glm::distance(arg, expected) <= tolerance;
}

/// Has a floor at height 0, and frames that are one physics step long.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float StepSeconds = 0.02f;

    PhysicsTest() {
        // These files must exist before Boot reads them. Ghost appears in no meeting, so it
        // touches nothing, and Ragdoll meets Default and Ground but not itself.
        AddFile("Settings/Engine.asset", "{type: EngineSettings, layers: [Default, Ground, Ghost, Ragdoll]}");
        AddFile("Settings/Physics.asset", R"(
            type: PhysicsSettings
            gravity: [0, -10, 0]
            meetings: [{layers: [Default, Ground], with: [Default, Ragdoll]}])");
        AddFile("Floor.prefab",
                "{layer: Ground, components: {BoxCollider: {size: [40, 1, 2000], center: [0, -0.5, 0]}}}");
    }

    void RegisterTypes(TypeRegistry& types) override {
        RegisterPhysicsTypes(types);
        types.Add<ContactLog>();
    }

    /// Boots with these objects, given as a list in a template's format.
    void BootWith(std::string_view children) {
        AddFile("World.prefab", fmt::format("children: {}", children));
        Boot();
        Populate();
    }

    void Populate() {
        Spawn("Floor")->SetName("Floor");
        _world = Spawn("World");
        // Half a step ahead, so that rounding never gives a frame two steps or none.
        Engine::Current().RunFrame(StepSeconds / 2);
    }

    // Searches below the world object only; the floor and objects moved to the root need
    // FindObject.
    Ref<SceneObject> Find(std::string_view name) const { return _world->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) const {
        // Both the object and the component must exist, as neither result is tested for null.
        return *Find(name)->GetComponent<T>();
    }
    Rigidbody& Body(std::string_view name) const { return Get<Rigidbody>(name); }
    std::vector<std::string> Contacts(std::string_view name) const { return Get<ContactLog>(name).Take(); }

    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Current().RunFrame(StepSeconds);
    }

private:
    Ref<SceneObject> _world;
};

}  // namespace throng
