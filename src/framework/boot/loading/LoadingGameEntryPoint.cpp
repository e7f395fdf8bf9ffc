/*
 * Drives the start of the game from the splash to the running main scene. While the splash is up,
 * the loading screen and its picture begin to load; once it has hidden, BeginLoading waits for
 * them, shows the loading screen and runs this scene's steps. When those are done, LoadMainScene
 * adds the main scene beside this one and StartMainSteps runs its steps, after which OnGameLoaded
 * unloads the loading scene. All stages add to one progress value, which reaches the loading
 * screen through OnGameLoading.
 */
#include "framework/boot/loading/LoadingGameEntryPoint.h"

#include "engine/audio/AudioListener.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Device.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "framework/boot/loading/CommonGameLoadingScreen.h"
#include "framework/boot/loading/CommonGameSplashScreen.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng::GameLoading {

namespace {

float RealSecondsSince(double start) {
    return static_cast<float>(Time::RealNow() - start);
}

}  // namespace

void LoadingGameEntryPoint::LoadingSpriteData::Describe(Fields& fields) {
    fields("aspectRatio", AspectRatio);
    fields("spriteAsset", SpriteAsset);
}

void LoadingGameEntryPoint::Describe(Fields& fields) {
    GameEntryPointBase::Describe(fields);
    fields("splashScreen", _splashScreen);
    fields("canvas", _canvas);
    fields("currentAudioListener", _currentAudioListener);
    fields("nextScene", _nextScene);
    fields("initializeSceneProgress", _initializeSceneProgress);
    fields("sceneLoadingProgress", _sceneLoadingProgress);
    fields("loadingScreenAsset", _loadingScreenAsset);
    fields("loadingSpriteDatas", _loadingSpriteDatas);
}

Ref<ScreenBase> LoadingGameEntryPoint::CreateScreen(ResourceAssetLink& screenAsset, const ShowInfoPtr& showInfo) {
    const Ref<ScreenBase> original = screenAsset.GetLoadedAssetAs<ScreenBase>();
    if (!original)
        return nullptr;
    const Ref<ScreenBase> screen = Instantiate(original, _canvas->Object());
    screen->Create();
    screen->Initialize(showInfo);
    screen->Show();
    return screen;
}

// The value is stored before the event, so listeners that ask for the current progress get the new
// one.
void LoadingGameEntryPoint::SetCurrentGameLoadProgress(float progress) {
    _currentGameLoadProgress = progress;
    OnGameLoading.Raise(progress);
}

// From 0 to an end of 0.1 with a total weight of 4, each unit is worth 0.025, and a step of weight
// 2 adds 0.05. A total of zero gives 0 and avoids the division.
void LoadingGameEntryPoint::RecalculateProgressWeight(float weight, float endValue) {
    _progressPerWeight = weight > 0 ? (endValue - _currentGameLoadProgress) / weight : 0;
}

void LoadingGameEntryPoint::OnCreate() {
    _loadingTimeStart = Time::RealNow();
    _splashScreen->Create();
}

void LoadingGameEntryPoint::Start() {
    SetCurrentGameLoadProgress(0);
    const auto info = std::make_shared<CommonGameSplashScreenShowInfo>();
    info->ShowCallback = Bind(this, &LoadingGameEntryPoint::StartLoadingResources);
    info->SplashCallback = Bind(this, &LoadingGameEntryPoint::BeginLoading);
    _splashScreen->Initialize(info);
    _splashScreen->Show();
}

// Runs as the splash's ShowCallback. The tasks are kept so that BeginLoading can wait for them.
void LoadingGameEntryPoint::StartLoadingResources() {
    _resourceLoads.push_back(_loadingScreenAsset.LoadAsyncTask());
    _loadingSprite = ChooseLoadingSprite();
    if (_loadingSprite)
        _resourceLoads.push_back(LoadLoadingSprite());
}

// The scale is the screen's width in pixels over the sprite's own width: 1080 over 540 gives 2. An
// asset that is not a sprite is passed over.
Task<> LoadingGameEntryPoint::LoadLoadingSprite() {
    co_await _loadingSprite->LoadAsyncTask();
    // It spans the screen's width, and rasterising it took the loading screen's first frame a frame's time.
    if (const Ref<Sprite> sprite = _loadingSprite->LoadedAsset().As<Sprite>())
        sprite->RasterizeAhead(static_cast<float>(CurrentDevice().Screen().PixelSize.x) / sprite->Size().x);
}

// A screen of 1080 by 1920 has a ratio of about 1.78, so of pictures made for 1.33 and 2.16 the
// second is nearer. On a tie the first in the list wins. The result points into
// _loadingSpriteDatas, and is null if that is empty.
Ref<ResourceAssetLink> LoadingGameEntryPoint::ChooseLoadingSprite() {
    const float screenRatio = 1 / CurrentDevice().Screen().Aspect();
    const auto nearest = std::ranges::min_element(_loadingSpriteDatas, {}, [=](const LoadingSpriteData& candidate) {
        return std::abs(candidate.AspectRatio - screenRatio);
    });
    return nearest == _loadingSpriteDatas.end() ? nullptr : &nearest->SpriteAsset;
}

Task<> LoadingGameEntryPoint::BeginLoading() {
    for (const Task<>& load : _resourceLoads)
        co_await load;
    CreateInitializeEntity();

    const auto info = std::make_shared<CommonGameLoadingScreenShowInfo>();
    info->LoadingGameController = this;
    info->LoadingSprite = _loadingSprite ? _loadingSprite->LoadedAsset().As<Sprite>() : nullptr;
    CreateScreen(_loadingScreenAsset, info);

    // Remembered now because LoadMainScene changes the active scene, and OnGameLoaded must unload
    // this one.
    _currentScene = Scenes().ActiveScene();
    // The subscription and the progress weight must both be in place before StartLoading, since
    // the steps' callbacks rely on them.
    OnLoadedEvent += Bind(this, [this] { StartRoutine(LoadMainScene()); });
    RecalculateProgressWeight(LoadingWeight(), _initializeSceneProgress);
    // Counts the time since OnCreate, splash included, towards the loading time.
    SetLoadingTimeOffset(LoadingTimeOffset() + RealSecondsSince(_loadingTimeStart));
    StartLoading(Bind(this, &LoadingGameEntryPoint::OnStepFinished));
}

void LoadingGameEntryPoint::OnStepFinished(GameInitializeEntityBase& step) {
    AddProgress(_progressPerWeight * step.Weight());
}

Routine LoadingGameEntryPoint::LoadMainScene() {
    co_await NextFrame{};
    const double startTime = Time::RealNow();
    // A GameManager that has been asked for leaves the starting of its steps to whoever asked.
    GameManager::OnStartEvent() += Bind(this, [] { GameManager::Instance()->DummyCall(); });

    const std::shared_ptr<SceneOperation> load = Scenes().LoadAsync(_nextScene, SceneMode::Additive);
    // Holds the scene back until the loop below allows it in.
    load->AllowActivation = false;
    float lastSeen = 0;
    while (!load->IsDone()) {
        // Only the gain since the last look is added. The gains add up to lastSeen, and the rest
        // is added after the loop, so this stage contributes its whole share however the progress
        // jumps.
        AddProgress(_sceneLoadingProgress * (load->Progress() - lastSeen));
        lastSeen = load->Progress();
        // Read while the shaders are prepared, but not built: the menu's first pictures would build them themselves,
        // in one long frame.
        load->AllowActivation =
            lastSeen >= SceneOperation::HeldProgress && !EngineState<RenderWorld>().IsPreparingShaders();
        co_await NextFrame{};
    }

    // This scene stays loaded until OnGameLoaded, so its listener has to be switched off by hand.
    if (_currentAudioListener)
        _currentAudioListener->SetEnabled(false);
    AddProgress(_sceneLoadingProgress * (1 - lastSeen));
    Scenes().SetActiveScene(*Scenes().Find(_nextScene));
    StartMainSteps(RealSecondsSince(startTime));
}

void LoadingGameEntryPoint::StartMainSteps(float sceneLoadSeconds) {
    const Ref<GameManager> game = GameManager::Instance();
    game->AddMainSceneLoadingInfo(sceneLoadSeconds);
    game->OnLoadedEvent += Bind(this, &LoadingGameEntryPoint::OnGameLoaded);
    // The main steps share all that is left of the bar: from 0.2 with a total weight of 16, each
    // unit is worth 0.05.
    RecalculateProgressWeight(game->LoadingWeight(), 1);

    // Before the steps start, for they may all finish inside the call.
    ScreensManager::Instance()->SetActiveEventSystem(false);
    game->StartLoading(Bind(this, &LoadingGameEntryPoint::OnStepFinished));
    OnSceneLoaded.Raise();
}

// The loading scene goes only now, so its canvas stays up while the main steps run. The event
// system that StartMainSteps switched off comes back on here.
void LoadingGameEntryPoint::OnGameLoaded() {
    Scenes().UnloadAsync(_currentScene);
    ScreensManager::Instance()->SetActiveEventSystem(true);
}

}  // namespace throng::GameLoading
