#pragma once

#include "framework/boot/loading/ILoadingGameController.h"
#include "framework/core/links/ResourceAssetLink.h"
#include "framework/startup/GameEntryPointBase.h"
#include "framework/ui/screens/ScreenInfos.h"

namespace throng {

class AudioListener;
class Canvas;
class Scene;
class ScreenBase;

namespace GameLoading {

class CommonGameSplashScreen;

/// Starts the game: the splash, the loading scene's own steps, the main scene and then its steps, all under one
/// progress bar. It outlives its scene, so the canvas and the listener must not be its children.
class LoadingGameEntryPoint : public GameEntryPointBase<LoadingGameEntryPoint>, public ILoadingGameController {
public:
    /// A loading picture, and the screen that it suits.
    struct LoadingSpriteData {
        float AspectRatio = 0;  ///< Height over width.
        ResourceAssetLink SpriteAsset;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// Shows a screen on the loading scene's canvas. Null when the link does not lead to a screen.
    Ref<ScreenBase> CreateScreen(ResourceAssetLink& screenAsset, const ShowInfoPtr& showInfo);

    float CurrentGameLoadProgress() const { return _currentGameLoadProgress; }
    void SetCurrentGameLoadProgress(float progress);
    /// Shares the way from the present progress to `endValue` among steps of that total weight.
    void RecalculateProgressWeight(float weight, float endValue);

private:
    void OnCreate() override;
    void Start() override;

    void StartLoadingResources();
    Ref<ResourceAssetLink> ChooseLoadingSprite();
    Task<> LoadLoadingSprite();
    Task<> BeginLoading();
    void OnStepFinished(GameInitializeEntityBase& step);
    Routine LoadMainScene();
    void StartMainSteps(float sceneLoadSeconds);
    void OnGameLoaded();
    void AddProgress(float gain) { SetCurrentGameLoadProgress(_currentGameLoadProgress + gain); }

    Ref<CommonGameSplashScreen> _splashScreen;
    Ref<Canvas> _canvas;
    Ref<AudioListener> _currentAudioListener;
    std::string _nextScene;
    float _initializeSceneProgress = 0.1f;  ///< The bar's share for this scene's steps.
    float _sceneLoadingProgress = 0.1f;     ///< Its share for reading the main scene.
    ResourceAssetLink _loadingScreenAsset;
    std::vector<LoadingSpriteData> _loadingSpriteDatas;

    float _currentGameLoadProgress = 0;
    float _progressPerWeight = 0;
    double _loadingTimeStart = 0;
    Ref<Scene> _currentScene;
    Ref<ResourceAssetLink> _loadingSprite;
    std::vector<Task<>> _resourceLoads;
};

}  // namespace GameLoading

}  // namespace throng
