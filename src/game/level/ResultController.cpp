/*
 * Opens the win screen a set time after the level gives this object focus. Focus only schedules
 * the call; ShowWinScreen later checks that the level still stands, picks the skin to work towards
 * and hands it to the screen in its show info.
 */
#include "game/level/ResultController.h"

#include "framework/core/time/DelayManager.h"
#include "framework/levels/CommonLevel.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/screens/ResultWinScreen.h"
#include "game/skins/SkinKinds.h"

namespace throng {

namespace {

// Tries full sets first, then hats, then gloves. The gloves' answer is returned unchecked, so the
// result can be null.
Ref<ISkinReward> PickProgressSkin() {
    if (const Ref<ISkinReward> set = DefaultSkinResourceHandler::Instance().GetProgressSkin())
        return set;
    if (const Ref<ISkinReward> hat = HatsSkinResourceHandler::Instance().GetProgressSkin())
        return hat;
    return GlovesSkinResourceHandler::Instance().GetProgressSkin();
}

}  // namespace

void ResultController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("delayToShowResultScreen", _delayToShowResultScreen);
}

void ResultController::Focus() {
    DelayManager::Instance()->ExecuteInTime(_delayToShowResultScreen, Bind(this, &ResultController::ShowWinScreen));
}

void ResultController::ShowWinScreen() {
    // A replaced level lingers to the end of its frame.
    if (Object().GetComponentInParent<CommonLevel>()->CurrentState() == CommonLevelState::Disposed)
        return;
    const auto info = std::make_shared<FinishWinScreenInfo>();
    info->SetReward(PickProgressSkin());
    ScreensManager::Instance()->ShowScreen<ResultWinScreen>(info);
}

}  // namespace throng
