/*
 * Predicts what a stretch of track will hold over the coming ticks, as a flat list of pieces.
 * Watched colliders come first: moving ones are traced through the ticks from their recorded
 * motion, still ones once, and those off the stretch are dropped. Then come hazards that steady
 * sources have yet to send, and last the living figures, grouped into recruits and enemies. Pieces
 * refer to each other by index through Clears, so later steps may append to the list but must not
 * remove or reorder.
 */
#include "playtest/player/route/Forecast.h"

#include "engine/physics/Collider.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/level/LevelBase.h"
#include "game/track/Destroyables.h"
#include "game/track/Gate.h"
#include "game/track/obstacles/ObstacleBase.h"
#include "game/track/triggers/BonusTriggers.h"
#include "game/track/triggers/ButtonTriggers.h"
#include "game/track/triggers/MovementTriggerBase.h"

#include <functional>

namespace throng {

namespace {

/// Neutral figures this near to each other come along together.
constexpr float RecruitChainDistance = 1.2f;
/// Enemies are counted in knots no wider than this, as only those that are touched fight.
constexpr float EnemyKnotSize = 1.5f;
/// Whatever moves further than this from the stretch is not expected to come onto it.
constexpr float LongestTravel = 20;

using Tracer = std::function<void(int framesAhead, std::vector<Patch>&)>;

/// False if the piece never comes onto the stretch.
bool Trace(Piece& piece, int ticks, const Patch& stretch, const Tracer& tracer) {
    // Stays empty until the first patch, so that a default patch never stretches the reach; a
    // piece with no patches at all gives false.
    std::optional<Patch> reach;
    piece.Patches.resize(ticks);
    for (int tick = 0; tick < ticks; ++tick) {
        // Each tick is judged by its middle.
        tracer(tick * TickFrames + TickFrames / 2, piece.Patches[tick]);
        for (const Patch& patch : piece.Patches[tick])
            reach = patch.Joined(reach.value_or(patch));
    }
    piece.Reach = reach.value_or(Patch());
    return reach && reach->Overlaps(stretch);
}

void AddPatches(Role role, const Shape& shape, std::vector<Patch>& patches) {
    if (role == Role::Hazard || role == Role::Bomb)
        AddFootprint(shape, patches);
    else
        patches.push_back(Outline(shape));
}

/// Adds the patches of the shape that a function gives for each frame, at both ends of a tick.
void AddSweep(Role role, int frame, std::vector<Patch>& patches, const std::function<Shape(int)>& shapeAt) {
    // A hazard is laid down at both ends of the tick, so that a fast one covers more of its path:
    // tick 1 is judged at frame 7 and adds the shapes of frames 5 and 9. Other roles count at the
    // middle frame alone.
    if (role != Role::Hazard)
        return AddPatches(role, shapeAt(frame), patches);
    AddPatches(role, shapeAt(frame - TickFrames / 2), patches);
    AddPatches(role, shapeAt(frame + TickFrames / 2), patches);
}

// Leaves the defaults where a component is missing, so a piece without a boost or a carrier keeps
// 0 in that field.
void ReadEffect(const Collider& collider, Piece& piece) {
    piece.Arithmetic = collider.GetComponent<Gate>();
    if (const auto boost = collider.GetComponent<BoostTrigger>())
        piece.BoostSeconds = boost->BoostDuration();
    if (const auto carrier = collider.GetComponent<MovementTriggerBase>())
        piece.EndZ = carrier->EndZ();
}

/// The objects that vanish or open when the collider is entered.
std::vector<Ref<SceneObject>> ClearedBy(const Collider& collider) {
    std::vector<Ref<SceneObject>> objects;
    const auto add = [&](const auto& component) {
        if (component)
            objects.emplace_back(component->Object());
    };
    if (const auto gate = collider.GetComponent<Gate>())
        add(gate->PairGate());
    if (const auto button = collider.GetComponent<ActivateButton>())
        std::ranges::for_each(button->Obstacles(), add);
    if (const auto button = collider.GetComponent<DestroyButton>())
        std::ranges::for_each(button->DestroyableObjects(), add);
    return objects;
}

// Relies on pieces and bodies running in parallel. A cleared object may hold several colliders, so
// each body within it is listed; those off the stretch have no piece and are left out.
void Link(std::vector<Piece>& pieces, const std::vector<Ref<Collider>>& bodies) {
    for (std::size_t cause = 0; cause < bodies.size(); ++cause) {
        for (const Ref<SceneObject>& cleared : ClearedBy(*bodies[cause])) {
            for (std::size_t other = 0; other < bodies.size(); ++other) {
                if (bodies[other]->Object().IsWithin(*cleared))
                    pieces[cause].Clears.push_back(static_cast<int>(other));
            }
        }
    }
}

std::vector<Piece> ColliderPieces(const Lookout& lookout, const Patch& stretch, int ticks) {
    std::vector<Piece> pieces;
    std::vector<Ref<Collider>> bodies;
    for (const Lookout::Watched& watched : lookout.Colliders()) {
        const bool moves = watched.Seen.HasMoved();
        const auto tracer = [&](int frame, std::vector<Patch>& patches) {
            if (moves)
                AddSweep(watched.Kind, frame, patches, [&](int each) { return watched.Seen.Predict(each); });
            else
                AddPatches(watched.Kind, watched.Seen.Now(), patches);
        };
        Piece piece{.Kind = watched.Kind};
        // A quick test on the present outline before the trace; movers get 20 units of leeway, as
        // they may still arrive.
        const bool isNear = Outline(watched.Seen.Now()).Grown(moves ? LongestTravel : 0).Overlaps(stretch);
        if (!isNear || !Trace(piece, moves ? ticks : 1, stretch, tracer))
            continue;
        ReadEffect(*watched.Body, piece);
        pieces.push_back(std::move(piece));
        bodies.push_back(watched.Body);
    }
    Link(pieces, bodies);
    return pieces;
}

/// The hazards that the source has yet to send.
void AddUnborn(const Lookout::Source& source, int now, const Patch& stretch, int ticks, std::vector<Piece>& pieces) {
    const int sinceLatest = now - source.LatestFrame;
    // Needs a measured interval, and after two intervals without a birth takes the source to have
    // stopped.
    const bool isSteady = source.Interval > 0 && sinceLatest < 2 * source.Interval;
    const auto shapeAt = [&](int age) {
        Shape shape = source.Start;
        shape.Center += source.Velocity * static_cast<float>(age);
        return shape;
    };
    const auto tracer = [&](int frame, std::vector<Patch>& patches) {
        // Goes from the oldest unborn hazard to the youngest. With an interval of 30 and the
        // latest sent 10 frames ago, frame 52 gives ages 32 and 2, for births 20 and 50 frames
        // from now. The latest itself is left out, as hazards already born are traced from their
        // colliders.
        for (int age = sinceLatest + frame - source.Interval; age >= 0; age -= source.Interval) {
            if (age <= source.Lifetime)
                AddSweep(Role::Hazard, age, patches, shapeAt);
        }
    };
    // The steadiness test must come first, since an interval of 0 would keep the tracer's loop
    // from ending.
    if (Piece piece; isSteady && Trace(piece, ticks, stretch, tracer))
        pieces.push_back(std::move(piece));
}

// Recruits chain without limit, each new one extending the reach for the next, while an enemy knot
// of width 1 takes a figure that widens it to 1.4 but not to 1.6.
bool Belongs(const Patch& figure, const Piece& group) {
    if (group.Kind == Role::Recruits)
        return group.Reach.Grown(RecruitChainDistance).Overlaps(figure);
    const Patch joined = group.Reach.Joined(figure);
    return std::max(joined.Right - joined.Left, joined.Far - joined.Near) <= EnemyKnotSize;
}

void AddFigures(const LevelBase& level, const Patch& stretch, std::vector<Piece>& pieces) {
    for (const Ref<RunningCharacter>& character : level.Characters()) {
        if (!character || character->GetCharacterTeam() == CharacterTeam::Player || !character->Object().IsActive())
            continue;
        const Patch figure = Patch::At(character->Object().Position());
        if (!character->GetHealthComponent()->IsAlive() || !figure.Overlaps(stretch))
            continue;
        const Role role = character->GetCharacterTeam() == CharacterTeam::Enemy ? Role::Enemies : Role::Recruits;
        // Takes the first group that fits, so the grouping depends on the order of the characters;
        // groups are not merged later.
        const auto found =
            std::ranges::find_if(pieces, [&](const Piece& each) { return each.Kind == role && Belongs(figure, each); });
        Piece& group = found != pieces.end() ? *found : pieces.emplace_back(Piece{.Kind = role, .Reach = figure});
        group.Reach = group.Reach.Joined(figure);
        // A single entry marks the group as standing still, so At gives it for every tick.
        group.Patches = {{group.Reach}};
        ++group.Figures;
    }
}

}  // namespace

std::vector<Piece> Forecast(const LevelBase& level, const Lookout& lookout, const Patch& stretch, int ticks) {
    std::vector<Piece> pieces = ColliderPieces(lookout, stretch, ticks);
    for (const Lookout::Source& source : lookout.Sources())
        AddUnborn(source, lookout.Frame(), stretch, ticks, pieces);
    AddFigures(level, stretch, pieces);
    return pieces;
}

}  // namespace throng
