#pragma once

#include "engine/base/Action.h"
#include "engine/scene/Component.h"

namespace throng {

class CharacterImplementationBase;
class RunningCharacter;

/// The fight on the track: an enemy and its victim run into each other, and both burst.
class EnemySuicideController : public Component {
public:
    void Describe(Fields& fields) override;

    void Suicide(RunningCharacter& character);

private:
    void Run(RunningCharacter& runner, Vector3 from, Vector3 to, Action<> onArrived) const;
    void Clash(Ref<RunningCharacter> victim) const;

    Ref<CharacterImplementationBase> _bossImplementation;  ///< The role of the one that attacks, boss or not.
    int _pathPointCount = 1;
    float _runDuration = 0;    ///< Seconds.
    float _runPercentage = 1;  ///< The share of the way to the middle that each runs.
};

}  // namespace throng
