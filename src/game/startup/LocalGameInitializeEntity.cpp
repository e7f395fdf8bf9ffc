#include "game/startup/LocalGameInitializeEntity.h"

#include "engine/device/Device.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Routine.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/effects/EffectsManager.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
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

template <class Screen>
void CreateScreen() {
    ScreensManager::Instance()->GetScreen<Screen>();
}

/// Made behind the loading screen, so that their first show does not stutter, and one a frame, so that neither does
/// the loading screen.
Task<> CreateScreens() {
    for (void (*create)() :
         {&CreateScreen<ResultWinScreen>, &CreateScreen<ResultLoseScreen>, &CreateScreen<ChestRoomScreen>,
          &CreateScreen<UniversalScreen>, &CreateScreen<SetsShopScreen>, &CreateScreen<HairsShopScreen>}) {
        create();
        co_await After(NextFrame{});
    }
}

/// The first level's templates and models are read a few a frame while the screens are made, so that the frame that
/// builds the level finds most of them read: it read them all itself, 35 to 50 ms. Nothing waits for the reading, so
/// the start takes as many frames as before, and whatever is still unread when the level is built is read then.
void ReadFirstLevelAhead() {
    // About 10 ms of a frame, beside a screen's making.
    constexpr int readsEachFrame = 6;
    const ResourceAssetLink& level = GameManager::Instance()
                                         ->GetConfig<CommonLocationsSettings>()
                                         ->CurrentLocation()
                                         .CurrentLevel()
                                         .LevelPrefabAsset;
    if (level.IsResource())
        Assets().LoadPartsInSteps(level.ResourcePath(), readsEachFrame);
}

}  // namespace

void LocalGameInitializeEntity::Describe(Fields& fields) {
    GameInitializeEntityBase::Describe(fields);
    fields("mainAudioName", _mainAudioName);
}

Task<> LocalGameInitializeEntity::Load() {
    CreateServices();
    ReadFirstLevelAhead();
    co_await After(NextFrame{});
    co_await CreateScreens();
    co_await LevelsManager::Instance()->FirstCreateLevel();
    if (CurrentDevice().IsDebug())
        Marketing::MarketingManager::Instance()->DummyCall();
    GameManager::Instance()->OnLoadedEvent += Bind(this, &LocalGameInitializeEntity::PlayMusic);
    GameManager::Instance()->OnLoadedEvent += Bind(this, &LocalGameInitializeEntity::ReopenChestRoom);
    co_await GameInitializeEntityBase::Load();
}

void LocalGameInitializeEntity::PlayMusic() {
    MusicAudioSystem::Instance()->Play(_mainAudioName);
}

/// Over the first menu, as the room was left open: what its keys paid for is there, and the player leaves it to the
/// menu. Its prizes come from the same openings, never from new ones.
void LocalGameInitializeEntity::ReopenChestRoom() {
    if (!ChestRoomManager::IsVisitCutShort())
        return;
    const Ref<ChestRoomScreen> room = ScreensManager::Instance()->ShowPopup<ChestRoomScreen>();
    room->OnComplete += Bind(room, [] { ScreensManager::Instance()->HidePopup<ChestRoomScreen>(); });
}

}  // namespace throng
