/*
 * Keeps a memory of the colliders around and ahead of the crowd, from which forecasts are made.
 * Watch drops what is gone or far behind, records the motion of the rest, then looks for new
 * colliders and gives them roles. New bullets are also noted as births of a source, and moving
 * hazards traced back to a source teach it their velocity and lifetime. Ages and intervals are
 * counted in calls of Watch, so it must run once per frame.
 */
#include "playtest/player/route/Lookout.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/slicing/Blade.h"
#include "game/settings/GameLayers.h"
#include "game/track/Gate.h"
#include "game/track/bullets/BulletBase.h"
#include "game/track/triggers/BombTrigger.h"
#include "game/track/triggers/BonusTriggers.h"
#include "game/track/triggers/ButtonTriggers.h"
#include "game/track/triggers/DeathTrigger.h"
#include "game/track/triggers/MovementTriggerBase.h"

#include <algorithm>

namespace throng {

namespace {

/// Far enough for a slow machine to go through its motions before the crowd must judge it.
constexpr float SightAhead = 150;
constexpr float SightBehind = 20;
constexpr Vector2 SightSection{60, 30};
constexpr int MostColliders = 4096;
constexpr int PeriodSearchFrames = 30;
constexpr float PeriodSearchRange = 55;
/// Hazards that first show within this distance of each other come from one source.
constexpr float SourceRadius = 1.5f;

// The first match wins when a collider carries several of these; one with none is not watched.
std::optional<Role> RoleOfTrigger(const Collider& collider) {
    if (collider.GetComponent<DeathTrigger>() || collider.GetComponent<Blade>() || collider.GetComponent<BulletBase>())
        return Role::Hazard;
    if (collider.GetComponent<BombTrigger>())
        return Role::Bomb;
    if (collider.GetComponent<MovementTriggerBase>())
        return Role::Carrier;
    if (collider.GetComponent<Gate>())
        return Role::Gate;
    if (collider.GetComponent<ButtonTriggerBase>())
        return Role::Button;
    if (collider.GetComponent<BoostTrigger>())
        return Role::Boost;
    if (collider.GetComponent<KeyCurrencyTrigger>())
        return Role::Key;
    if (collider.GetComponent<BonusTrigger>())
        return Role::Coin;
    return std::nullopt;
}

std::optional<Role> RoleOf(const Collider& collider) {
    const GameLayers& layers = GameLayers::Get();
    if (collider.Layer() == layers.Ground)
        return Role::Floor;
    if (collider.Layer() == layers.Wall)
        return Role::Hazard;
    if (collider.Layer() == layers.Trigger)
        return RoleOfTrigger(collider);
    // Whatever layer is left is a pit, so a layer added to the mask in Discover needs a case above
    // unless it is one too.
    return Role::Pit;
}

}  // namespace

void Lookout::Watch(float crowdZ) {
    ++_frame;
    // Comes before the recording, which reads each body. The far edge counts, so a long piece
    // stays until its end is 20 behind.
    std::erase_if(_watched, [crowdZ](const Watched& watched) {
        return !watched.Body || !watched.Body->IsActiveAndEnabled() ||
               watched.Seen.Now().GetBounds().Max.z < crowdZ - SightBehind;
    });
    for (Watched& watched : _watched) {
        watched.Seen.Record(watched.Body->WorldShape());
        if (_frame % PeriodSearchFrames == 0 && watched.Seen.Now().Center.z < crowdZ + PeriodSearchRange)
            watched.Seen.FindPeriod();
    }
    // Runs after the recording, as a new collider's Motion already starts with this frame's shape
    // and would otherwise take it twice.
    Discover(crowdZ);
    FollowSources();
}

void Lookout::Discover(float crowdZ) {
    const LayerMask layers = LayerMask::Of({"Ground", "Wall", "Trigger", "Death"});
    const Vector3 center{0, 0, crowdZ + SightAhead / 2};
    _found.resize(MostColliders);
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(center, {SightSection, SightAhead}, Quaternion(1, 0, 0, 0), _found, layers)) {
        if (std::ranges::find(_watched, collider, &Watched::Body) != _watched.end())
            continue;
        const std::optional<Role> role = RoleOf(*collider);
        if (!role)
            continue;
        _watched.push_back({collider, *role, Motion(collider->WorldShape()), _frame});
        if (collider->GetComponent<BulletBase>())
            NoteBirth(collider->WorldShape());
    }
}

void Lookout::NoteBirth(const Shape& shape) {
    const auto source = std::ranges::find_if(
        _sources, [&](const Source& each) { return glm::distance(each.Start.Center, shape.Center) < SourceRadius; });
    if (source == _sources.end()) {
        _sources.push_back({.Start = shape, .LatestFrame = _frame});
        return;
    }
    // Only the latest gap counts: births at frames 100, 130 and 165 leave 35. Two in one frame
    // leave 0, which AddUnborn takes as unsteady.
    source->Interval = _frame - source->LatestFrame;
    source->Start = shape;
    source->LatestFrame = _frame;
}

void Lookout::FollowSources() {
    for (const Watched& watched : _watched) {
        if (watched.Kind != Role::Hazard || !watched.Seen.HasMoved())
            continue;
        const int age = _frame - watched.FirstFrame;
        // Runs the motion backwards to where the hazard was first seen: now at z 40, moving -0.5 a
        // frame and 20 frames old, it began at 50.
        const Vector3 origin = watched.Seen.Now().Center - watched.Seen.Velocity() * static_cast<float>(age);
        for (Source& source : _sources) {
            if (glm::distance(source.Start.Center, origin) < SourceRadius) {
                source.Velocity = watched.Seen.Velocity();
                // Grows while a moving hazard stays watched, and limits how old AddUnborn lets one
                // become.
                source.Lifetime = std::max(source.Lifetime, age);
            }
        }
    }
}

}  // namespace throng
