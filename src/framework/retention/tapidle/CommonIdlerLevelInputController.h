#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/device/GameImpactInfo.h"
#include "framework/levels/ILevelComponent.h"

namespace throng {

class CommonClickableGameElementsController;
class CommonInputReader;

namespace Idle {

/// Turns a press on the play area that misses every clickable element into a tap.
class CommonIdlerLevelInputController : public Component, public ILevelComponent, public IFullInititable {
public:
    Event<> OnTapEvent;
    Event<bool> OnTapperActivityChanged;

    void Describe(Fields& fields) override;
    void Initialize() override {}
    void StartLevel() override;
    void FinishLevel(const CommonLevelFinishInfo&) override { Dispose(); }
    void Dispose() override;

    /// True from a tap until the player has paused for a while.
    bool IsTapperActive() const { return _isTapperActive; }
    void SetIsTapperActive(bool isActive);

private:
    void NoteTouch(Vector2) { _isTouchInputArea = true; }
    void NoteMiss() { _isMissOnGameElement = true; }
    void DetectTap();
    void HandleTap();

    Ref<CommonClickableGameElementsController> _clickableGameElementsController;
    Ref<CommonInputReader> _inputReader;
    float _delayDisableTapper = 0;  ///< Scaled seconds. With 0 the tapper stays active.
    GameImpactInfo _tapImpact;

    bool _isTouchInputArea = false;
    bool _isMissOnGameElement = false;
    bool _isTapperActive = false;
    RoutineHandle _pendingDisable;
};

}  // namespace Idle

}  // namespace throng
