#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace throng {

class CharacterBase;
class LevelBase;
class Rigidbody;

/// Bounds the cost of the ragdolls that a run leaves: it removes those that the crowd has left out of sight, and when
/// there are too many at once the oldest burst into paint. What falls in a finish is left alone.
class CorpseKeeper : public Component {
public:
    void Describe(Fields& fields) override;

    /// Tells the keeper of the level, if there is one, about a fallen character, which then has paint to leave, or
    /// about a part that was cut off one.
    static void Report(SceneObject& corpse, Ref<CharacterBase> character = nullptr);

private:
    struct Corpse {
        Ref<SceneObject> Object;
        Ref<Rigidbody> Bone;  ///< Where it is, since the object itself stays at the place of death.
        Ref<CharacterBase> Character;
    };

    void FixedUpdate() override;
    bool IsRunning() const;
    bool IsLeftBehind(const Corpse& corpse) const;
    void BurstOldest();

    Ref<LevelBase> _level;
    int _maxCount = 40;  ///< Each half of a cut figure counts.

    std::deque<Corpse> _corpses;
};

}  // namespace throng
