/*
 * Cycles one screen through a list of skins. The starter calls ShowNextSkin, which shows the
 * screen with fresh info; the button and the finished bar call it again, so the screen is shown
 * anew for the next skin.
 */
#include "framework/samples/skins/SkinBarSample.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/shop/progress/ProgressSkinInfo.h"
#include "framework/shop/progress/ProgressSkinUiTweenController.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

namespace {

struct SkinBarSampleInfo : ScreenBaseShowInfo, IUiProgressSkinInfo {
    Ref<ISkinReward> Skin;

    Ref<ISkinReward> Reward() const override { return Skin; }
};

}  // namespace

void SkinBarSampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("bar", _bar);
    fields("nextButton", _nextButton);
    fields("skins", _skins);
}

void SkinBarSampleScreen::Create() {
    ScreenBase::Create();
    _nextButton->OnClick += Bind(this, &SkinBarSampleScreen::ShowNextSkin);
}

void SkinBarSampleScreen::Show() {
    ScreenBase::Show();
    // Show runs again for the next skin, so AddUnique prevents a finished bar from advancing
    // several steps.
    _bar->OnFinishCompletelyEvent.AddUnique(Bind(this, &SkinBarSampleScreen::ShowNextSkin));
}

void SkinBarSampleScreen::ShowNextSkin() {
    // The extra slot is the turn without a skin. With three skins the index runs 0, 1, 2, 3 and
    // back to 0, and 3 leaves Skin null. An empty list gives 0 each time, again with no skin.
    const std::size_t index = _shownCount++ % (_skins.size() + 1);
    const auto info = std::make_shared<SkinBarSampleInfo>();
    if (index < _skins.size())
        info->Skin = _skins[index].As<ISkinReward>();
    ScreensManager::Instance()->ShowScreen<SkinBarSampleScreen>(info);
}

void SkinBarSampleStarter::Start() {
    AdvertisementManager::Instance().DummyCall();
    ScreensManager::Instance()->GetScreen<SkinBarSampleScreen>()->ShowNextSkin();
}

}  // namespace throng
