/*
 * Runs the rate popup from choosing a star to the store or the closing. Create builds the stars
 * once, and Show resets the choice, subscribes to the buttons and stars and tells RateManager of
 * the show. A star click records the index that OnRateClicked later turns into a number of stars.
 * Hide undoes the subscriptions and stops the hint's fade.
 */
#include "framework/services/rate/RatePopup.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiTweens.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Objects.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/services/rate/RateManager.h"
#include "framework/services/rate/RateStarUiElement.h"

namespace throng {

void RatePopup::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("rateButton", _rateButton);
    fields("notRateButton", _notRateButton);
    fields("starTemplate", _starTemplate);
    fields("starRoot", _starRoot);
    fields("starsCount", _starsCount);
    fields("minStarsCountToCompleteRate", _minStarsCountToCompleteRate);
    fields("rateSwitcher", _rateSwitcher);
    fields("notRatedCanvasGroup", _notRatedCanvasGroup);
    fields("timeToShowNotRated", _timeToShowNotRated);
}

void RatePopup::Create() {
    // The stars come first, so that the popup finds their click feedback among its parts.
    for (int number = 1; number <= _starsCount; ++number) {
        const Ref<RateStarUiElement> star = Instantiate(_starTemplate, _starRoot);
        star->Object().SetName(fmt::format("Star{}", number));
        _starUiElements.push_back(star);
    }
    PopupBase::Create();
}

void RatePopup::Show() {
    // A second call while the popup is open would count one more show and drop the star already
    // chosen.
    if (IsActive())
        return;
    PopupBase::Show();
    _rateButton->OnClick.AddUnique(Bind(this, &RatePopup::OnRateClicked));
    _notRateButton->OnClick.AddUnique(Bind(this, &RatePopup::OnNotRateClicked));
    for (const Ref<RateStarUiElement>& star : _starUiElements) {
        star->Initialize();
        star->OnStarClicked.AddUnique(Bind(this, &RatePopup::OnStarClicked));
    }
    // _currentRate keeps its old value, which does no harm: OnRateClicked reads it only after a
    // new star click has set _isRated.
    _isRated = false;
    _rateSwitcher.SwitchActivity(false);
    _notRatedCanvasGroup->SetAlpha(0);
    RateManager::Instance().RememberShow();
}

void RatePopup::Hide() {
    PopupBase::Hide();
    _rateButton->OnClick.RemoveOwner(*this);
    _notRateButton->OnClick.RemoveOwner(*this);
    for (const Ref<RateStarUiElement>& star : _starUiElements)
        star->OnStarClicked.RemoveOwner(*this);
    _showNotRatedTweener.Kill();
}

void RatePopup::CloseButtonClicked() {
    PopupBase::CloseButtonClicked();
    RateManager::Instance().InvokeRateEvent(AnalyticsKeys::RateUs::Values::CloseMark);
}

void RatePopup::OnStarClicked(RateStarUiElement& star) {
    _isRated = true;
    _rateSwitcher.SwitchActivity(true);
    _currentRate =
        static_cast<int>(std::ranges::find(_starUiElements, Ref<RateStarUiElement>(star)) - _starUiElements.begin());
    // Fills the clicked star and those before it: a click on the third gives index 2, so 0, 1 and
    // 2 are filled.
    for (int index = 0; index < std::ssize(_starUiElements); ++index)
        _starUiElements[index]->Refresh(index <= _currentRate);
}

void RatePopup::OnRateClicked() {
    if (!_isRated)
        return;
    RateManager& rating = RateManager::Instance();
    const int stars = _currentRate + 1;
    rating.InvokeRateEvent(stars);
    // With the default minimum of 5, four stars only mark the game as rated, while five open the
    // store. TryRateApp is forced because the player has just asked for it, and it marks the game
    // as rated itself.
    if (stars < _minStarsCountToCompleteRate)
        rating.RememberRate();
    else
        rating.TryRateApp(true);
    ClosePopup();
}

void RatePopup::OnNotRateClicked() {
    // More presses during the fade let it run on instead of starting it again.
    if (!_showNotRatedTweener.IsActive())
        _showNotRatedTweener = Tweens::Fade(_notRatedCanvasGroup, 1, _timeToShowNotRated).SetUnscaled();
}

}  // namespace throng
