/*
 * Shows a skin on preview characters and takes one answer: a watched video, which collects the
 * skin, or a skip. Initialize takes the data and starts the wait for an answer, Show attaches the
 * buttons, and the first valid answer clears _isAwaitingAnswer, so collecting and skipping exclude
 * each other. Both ways end in Finish, which may close the popup and later reports completion.
 * Hide clears the reward but keeps _showInfo, which that late callback still needs.
 */
#include "framework/shop/progress/CommonProgressSkinScreen.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/time/DelayManager.h"
#include "framework/skins/ISkinReward.h"
#include "framework/skins/SkinInfo.h"
#include "framework/skins/looks/CharacterSkinControllerBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/texts/TextUniversal.h"

#include <utility>

namespace throng {

void CommonProgressSkinScreen::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("characterSkinControllers", _characterSkinControllers);
    fields("getButton", _getButton);
    fields("skipButton", _skipButton);
    fields("addSkinAdPlacement", _addSkinAdPlacement);
    fields("invokeDelay", _invokeDelay);
    fields("shouldHideAfterComplete", _shouldHideAfterComplete);
    fields("hideDelay", _hideDelay);
    fields("shouldDisableOtherSkins", _shouldDisableOtherSkins);
    fields("newSkinText", _newSkinText);
    fields("skinNameText", _skinNameText);
    fields("illustrationImage", _illustrationImage);
    fields("uiInfos", _uiInfos);
    fields("collectedSwitcher", _collectedSwitcher);
}

void CommonProgressSkinScreen::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    // Data of another type, or none at all, gives null here. No answer is awaited then, and
    // neither button has an effect.
    _showInfo = std::dynamic_pointer_cast<CommonProgressSkinScreenInfo>(data);
    _reward = _showInfo ? _showInfo->Reward : nullptr;
    _isAwaitingAnswer = bool(_showInfo);
    _collectedSwitcher.SwitchActivity(false);
    if (!_reward)
        return;

    for (const Ref<CharacterSkinControllerBase>& preview : _characterSkinControllers) {
        preview->ClearSkin();
        preview->Initialize();
        preview->SetSkin(_reward->GetSkinInfo(), _shouldDisableOtherSkins);
    }
    for (const ProgressSkinInfo& info : _uiInfos)
        info.ApplyData(_reward->SkinType(), _newSkinText, _illustrationImage);
    if (_skinNameText)
        _skinNameText->SetText(_reward->GetText());
}

void CommonProgressSkinScreen::Show() {
    PopupBase::Show();
    // AddUnique keeps a single subscription for each button, even if Show runs again without a
    // Hide between.
    _getButton->OnClick.AddUnique(Bind(this, &CommonProgressSkinScreen::OnGetClicked));
    _skipButton->OnClick.AddUnique(Bind(this, &CommonProgressSkinScreen::OnSkipClicked));
}

void CommonProgressSkinScreen::Hide() {
    PopupBase::Hide();
    for (const Ref<CharacterSkinControllerBase>& preview : _characterSkinControllers)
        preview->Dispose();
    _getButton->OnClick -= Bind(this, &CommonProgressSkinScreen::OnGetClicked);
    _skipButton->OnClick -= Bind(this, &CommonProgressSkinScreen::OnSkipClicked);
    _reward = nullptr;
    _isAwaitingAnswer = false;
}

void CommonProgressSkinScreen::FinishCallback() {
    // The local copy keeps the info alive while its callback runs, even if the callback
    // initializes this popup again and so replaces _showInfo.
    if (const auto info = _showInfo)
        info->CompleteCallback();
}

void CommonProgressSkinScreen::CollectReward() {
    _showInfo->CollectCallback();
}

void CommonProgressSkinScreen::PreFinishCallback() {
    if (_shouldHideAfterComplete)
        ClosePopup();
}

void CommonProgressSkinScreen::OnGetClicked() {
    // The flag is only read here, not cleared, so a player who breaks off the video can still try
    // again or skip.
    if (_isAwaitingAnswer)
        AdvertisementManager::Instance().ShowVideo(Bind(this, &CommonProgressSkinScreen::OnVideoEnded),
                                                   _addSkinAdPlacement);
}

void CommonProgressSkinScreen::OnVideoEnded(bool isWatched) {
    // The order matters: an unwatched video returns before the exchange and leaves the answer
    // open. A second video result, or one that arrives after Hide, finds the flag false and is
    // dropped.
    if (!isWatched || !std::exchange(_isAwaitingAnswer, false))
        return;
    CollectReward();
    _collectedSwitcher.SwitchActivity(true);
    DelayManager::Instance()->ExecuteInTimeUnscaled(_hideDelay, Bind(this, &CommonProgressSkinScreen::Finish));
}

void CommonProgressSkinScreen::OnSkipClicked() {
    if (!std::exchange(_isAwaitingAnswer, false))
        return;
    ScreensManager::Instance()->BlockUi();
    _showInfo->SkipCallback();
    Finish();
}

// With a _hideDelay of 1 and an _invokeDelay of 0.5, the completion callback comes about 1.5 real
// seconds after a watched video, but 0.5 after a skip.
void CommonProgressSkinScreen::Finish() {
    PreFinishCallback();
    const Action<> moveOn = Bind(this, [this] {
        ScreensManager::Instance()->UnBlockUi();
        FinishCallback();
    });
    DelayManager::Instance()->ExecuteInTimeUnscaled(_invokeDelay, moveOn);
}

}  // namespace throng
