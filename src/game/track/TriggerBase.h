#pragma once

#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "framework/core/time/MulticallLockerManager.h"

namespace throng {

class AudioSystemUnit;
class Collider;
class LevelBase;
class RunningCharacter;

/// Something on the track, on the layer "Trigger", that characters set off by entering it.
class TriggerBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// A character of the player's team enters. AnyTrigger follows.
    virtual void PlayerTeamTrigger(RunningCharacter& character);
    /// A character of any team enters.
    virtual void AnyTrigger(RunningCharacter& /*character*/) {}
    virtual void AnyExit(RunningCharacter& /*character*/) {}
    virtual void DisableTrigger(bool disableObject);

protected:
    void Start() override;
    virtual void CurrentLevelOnOnLevelDisposed();

private:
    Ref<Collider> _triggerCollider;  ///< The object's own, when unset.
    bool _shouldDisableAfterTrigger = false;
    bool _shouldDisableObject = true;  ///< When off, disabling takes only the collider.
    Ref<AudioSystemUnit> _triggerSound;
    HapticType _triggerImpact = HapticType::None;
    bool _shouldUseMulticall = false;
    MulticallInfo _triggerMulticallInfo;

    Ref<LevelBase> _startLevel;
};

}  // namespace throng
