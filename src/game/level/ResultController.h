#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

namespace throng {

/// The part of a level that opens the win screen.
class ResultController : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override;

    void Initialize() override { SwitchActivity(false); }
    void Dispose() override {}
    void SwitchActivity(bool isActive) { Object().SetActive(isActive); }
    /// Shows the win screen after the delay, unless the level has been replaced by then.
    void Focus();

private:
    void ShowWinScreen();

    float _delayToShowResultScreen = 0;  ///< Scaled seconds.
};

}  // namespace throng
