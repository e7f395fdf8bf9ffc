#pragma once

#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <optional>

namespace throng {

class Image;
class LevelBase;
class RectTransform;
class Text;

/// The bar that fills as the crowd runs, with the level's number on a plate that widens to hold it.
class LevelProgressUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;

private:
    struct Design {
        float Width = 0;
        float X = 0;
    };

    void RefreshProgress();
    void FitBackground(int levelNumber);

    Ref<Image> _progressBar;
    Ref<Text> _levelText;
    GameObjectsSwitcher _defaultLevelObjects;  ///< On for normal levels.
    Ref<RectTransform> _levelTextBackground;
    float _pixelToDigit = 40;
    int _startDigitCount = 2;  ///< What the plate holds as it is designed.
    int _digitCountLimit = 4;
    bool _leftOrientation = true;  ///< The plate grows to the left.

    Ref<LevelBase> _currentLevel;
    std::optional<Design> _design;
};

}  // namespace throng
