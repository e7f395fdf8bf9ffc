#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/screens/PopupBase.h"

namespace throng {

class CanvasGroup;
class RateStarUiElement;

/// Asks for a number of stars. Only a top rating leads on to the store.
class RatePopup : public PopupBase {
public:
    void Describe(Fields& fields) override;

    void Create() override;
    void Show() override;

protected:
    void Hide() override;
    void CloseButtonClicked() override;

private:
    void OnStarClicked(RateStarUiElement& star);
    void OnRateClicked();
    void OnNotRateClicked();

    Ref<Button> _rateButton;
    Ref<Button> _notRateButton;  ///< Takes the other's place until a star is chosen.
    Ref<RateStarUiElement> _starTemplate;
    Ref<SceneObject> _starRoot;
    int _starsCount = 5;
    int _minStarsCountToCompleteRate = 5;
    GameObjectsSwitcher _rateSwitcher;      ///< On once a star is chosen.
    Ref<CanvasGroup> _notRatedCanvasGroup;  ///< The hint to choose one.
    float _timeToShowNotRated = 0;

    bool _isRated = false;
    int _currentRate = 0;  ///< The chosen star's index.
    Tween _showNotRatedTweener;
    std::vector<Ref<RateStarUiElement>> _starUiElements;
};

}  // namespace throng
