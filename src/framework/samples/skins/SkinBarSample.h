#pragma once

#include "framework/ui/screens/ScreenBase.h"

#include <vector>

namespace throng {

class Button;
class ProgressSkinUiTweenController;
class RewardSO;

/// The screen of Samples/SkinBar. Its button, or a finished bar, moves on to the next skin.
class SkinBarSampleScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void Create() override;
    void Show() override;
    void ShowNextSkin();

private:
    Ref<ProgressSkinUiTweenController> _bar;
    Ref<Button> _nextButton;
    std::vector<Ref<RewardSO>> _skins;  ///< After the last comes a bar with no skin.
    std::size_t _shownCount = 0;
};

/// Opens Samples/SkinBar.
class SkinBarSampleStarter : public Component {
private:
    void Start() override;
};

}  // namespace throng
