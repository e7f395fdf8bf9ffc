#include "game/startup/LocalGameInitializeEntity.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/effects/EffectsManager.h"
#include "framework/services/debug/MarketingManager.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/level/LevelsManager.h"
#include "game/level/OwedResultReward.h"
#include "game/screens/ChestRoomScreen.h"
#include "game/screens/ResultLoseScreen.h"
#include "game/screens/ResultWinScreen.h"
#include "game/screens/UniversalScreen.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/shop/ShopScreens.h"

namespace throng {

namespace {

void CreateServices() {
    EffectsManager::Instance().DummyCall();
    KeysCurrencyHandler::Instance().DummyCall();
    ChestRoomManager::Instance().Initialize();
    GameManager::Instance()->GetConfig<CharacterColorSettings>()->Initialize();
    OwedResultReward::PayLeftOver();
}

/// Made behind the loading screen, so that their first show does not stutter.
void CreateScreens() {
    ScreensManager& screens = *ScreensManager::Instance();
    screens.GetScreen<ResultWinScreen>();
    screens.GetScreen<ResultLoseScreen>();
    screens.GetScreen<ChestRoomScreen>();
    screens.GetScreen<UniversalScreen>();
    screens.GetScreen<SetsShopScreen>();
    screens.GetScreen<HairsShopScreen>();
}

}  // namespace

void LocalGameInitializeEntity::Describe(Fields& fields) {
    GameInitializeEntityBase::Describe(fields);
    fields("mainAudioName", _mainAudioName);
}

Task<> LocalGameInitializeEntity::Load() {
    CreateServices();
    CreateScreens();
    co_await LevelsManager::Instance()->FirstCreateLevel();
    if (CurrentDevice().IsDebug())
        Marketing::MarketingManager::Instance()->DummyCall();
    GameManager::Instance()->OnLoadedEvent += Bind(this, &LocalGameInitializeEntity::PlayMusic);
    co_await GameInitializeEntityBase::Load();
}

void LocalGameInitializeEntity::PlayMusic() {
    MusicAudioSystem::Instance()->Play(_mainAudioName);
}

}  // namespace throng
