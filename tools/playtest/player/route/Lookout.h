#pragma once

#include "engine/base/Ref.h"
#include "playtest/player/route/Motion.h"

#include <optional>
#include <vector>

namespace throng {

class Collider;

/// What a collider of the track means to a crowd.
enum class Role {
    Hazard,  ///< Harms those who are not boosted.
    Bomb,
    Pit,
    Floor,
    Carrier,  ///< Takes its riders safely over what lies behind it.
    Gate,
    Button,
    Boost,
    Key,
    Coin,
    Recruits,
    Enemies,
};

/// Watches the colliders of the track ahead, frame by frame. It knows them by their layers and components alone.
class Lookout {
public:
    struct Watched {
        Ref<Collider> Body;
        Role Kind;
        Motion Seen;
        int FirstFrame = 0;
    };

    /// A place from which hazards set out at a steady rate, as bullets do from a gun.
    struct Source {
        Shape Start;
        int LatestFrame = 0;
        int Interval = 0;  ///< 0 until a second one has come.
        int Lifetime = 0;  ///< The longest that one has been seen to last.
        Vector3 Velocity;
    };

    /// Once a frame, from the level's menu on.
    void Watch(float crowdZ);

    int Frame() const { return _frame; }
    const std::vector<Watched>& Colliders() const { return _watched; }
    const std::vector<Source>& Sources() const { return _sources; }

private:
    void Discover(float crowdZ);
    void NoteBirth(const Shape& shape);
    void FollowSources();

    std::vector<Watched> _watched;
    std::vector<Source> _sources;
    std::vector<Ref<Collider>> _found;
    int _frame = 0;
};

}  // namespace throng
