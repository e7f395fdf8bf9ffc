#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class CommonProgressionController;
class Image;
class TextUniversal;

/// Show options that name whose experience a screen shows.
struct IProgressionScreenShowInfo {
    Ref<CommonProgressionController> ProgressionController;

    virtual ~IProgressionScreenShowInfo() = default;
};

/// An experience bar that fills or drains through every level that a change crosses, on real time.
class CommonProgressionUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

    void RefreshValue(float newValue, bool shouldAnimate);

private:
    void OnProgressChanged(float value) { RefreshValue(value, IsActiveAndEnabled()); }
    bool IsMaxLevel(int level) const;
    void RefreshForLevel(int level);
    /// Plays the part of the way that lies in the first level, and then the rest.
    void AnimateSegment(float from, float to, float delay);
    void EndSegment(float from, float to);

    float _changeFillDuration = 0;  ///< Seconds for a whole change.
    float _changeFillDelay = 0;
    std::string _defaultLevelTextFormat = " {0}";
    std::string _maxLevelTextFormat;
    std::string _maxNextLevelTextFormat;
    Ref<TextUniversal> _currentLevelText;
    Ref<TextUniversal> _nextLevelText;   ///< Optional.
    Ref<TextUniversal> _experienceText;  ///< Optional.
    std::string _experienceTextFormat = "{0}/{1}";
    Ref<Image> _currentFillBar;
    Ref<Image> _fallingFillBar;  ///< Drawn behind the other: what is about to be won, or has just been lost.
    GameObjectsSwitcher _maxLevelSwitcher;
    bool _isFillableMaxLevel = false;  ///< The last level shows only when the bar has reached it.

    float _currentValue = 0;  ///< The experience that the bar shows.
    Ref<CommonProgressionController> _progressionController;
    Tween _fillTween;
    float _durationPerFullAmount = 0;
};

}  // namespace throng
