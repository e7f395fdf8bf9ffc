#pragma once

#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Button;
class RewardSO;

/// A button whose reward flies to its panel as homing particles.
class HomingSampleScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Create() override;

private:
    void Collect();

    Ref<RewardSO> _reward;
    Ref<Button> _collectButton;
    Ref<SceneObject> _source;
};

}  // namespace throng
