/*
 * Gives character tests a booted engine with the shipped assets, a floor, and helpers to spawn and
 * inspect characters. SetUp runs before the test body, so tests can add characters at once.
 * Characters come from prefabs and are initialised on creation.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Objects.h"
#include "game/GameTypes.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "support/FrameworkTest.h"

namespace throng {

/// The shipped characters, on a wide floor whose top is at y = 0.
class CharacterTest : public FrameworkTest {
protected:
    // The framework's types are registered as well as the game's, since the prefabs are built from
    // both.
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        RegisterGameTypes(types);
    }

    void SetUp() override {
        // The assets are chosen before Boot, so that the engine starts with them.
        UseShippedAssets();
        Boot();
        // Covers x from -20 to 20 and z from -200 to 200; beyond that there is no ground.
        AddSlab("Ground", {0, -0.5f, 0}, {40, 1, 400});
    }

    // The size goes to the collider and not to the object's scale, and the position is the middle
    // of the box.
    static void AddSlab(std::string_view layer, Vector3 center, Vector3 size) {
        const Ref<SceneObject> slab = CreateObject("Slab");
        slab->SetLayer(LayerByName(layer));
        slab->SetPosition(center);
        slab->AddComponent<BoxCollider>()->SetSize(size);
    }

    static Ref<RunningCharacter> Add(const std::string& kind, Vector3 position = {}) {
        const auto character =
            Instantiate(Assets().Load<RunningCharacter>("Characters/" + kind), position, FromEuler({}));
        // Initialize is called here, so callers receive a character that is ready for use without
        // running a frame.
        character->Initialize();
        return character;
    }

    static bool IsAlive(Ref<RunningCharacter> character) { return character->GetHealthComponent()->IsAlive(); }

    static std::string StateOf(Ref<RunningCharacter> character) {
        return character->GetCharacterAnimatorController()->GetAnimator()->CurrentState().Name;
    }
};

}  // namespace throng
