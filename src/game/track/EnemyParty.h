#pragma once

#include "game/track/LevelBoundComponent.h"

#include <vector>

namespace throng {

class CrowdCounter;
class RunningCharacter;

/// The enemies below its object, with a counter of how many are left. The last death ends the fight view.
class EnemyParty : public LevelBoundComponent {
public:
    void Describe(Fields& fields) override;

    /// The living ones.
    const std::vector<Ref<RunningCharacter>>& Characters() const { return _characters; }

private:
    void Begin() override;
    void End() override;
    void OnCharacterKilled(RunningCharacter& character);

    Ref<CrowdCounter> _crowdCounter;

    std::vector<Ref<RunningCharacter>> _characters;
};

}  // namespace throng
