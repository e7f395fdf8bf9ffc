#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

/// The one screen of a reward sample. Each sample has its own template of this name.
class RewardSampleScreen : public ScreenBase {};

/// Opens a reward sample.
class RewardSample : public Component {
protected:
    void Start() override;
    virtual ShowInfoPtr ScreenInfo() const { return nullptr; }
};

}  // namespace throng
