#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/device/settings/TweenInfo.h"

namespace throng {

class LevelBase;

/// A timed boost: the crowd runs by itself, faster, under a wider view.
class LevelBoostController : public Component, public IInitable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    /// A boost during a boost starts the time again.
    void Activate(float time);

private:
    void Deactivate();
    void SwitchActivity(bool isActive);

    Ref<LevelBase> _level;
    TweenInfo _boostFovSwitchInfo;
    TweenInfo _returnFovSwitchInfo;  ///< Its value is the field of view that the level starts with.
    Ref<SceneObject> _boostEffect;

    RoutineHandle _boostEnd;
};

}  // namespace throng
