/*
 * Declares the loading screen and the show info that links it to a source of progress and a
 * picture.
 */
#pragma once

#include "framework/boot/loading/ILoadingGameController.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Image;
class ImageScaler;
class ProgressUiElementBase;
class Sprite;

namespace GameLoading {

struct CommonGameLoadingScreenShowInfo : ScreenBaseShowInfo {
    // Must be set, for Initialize subscribes to it without a check.
    Ref<ILoadingGameController> LoadingGameController;
    // May be null; the image is then switched off.
    Ref<Sprite> LoadingSprite;
};

/// A picture, and a progress display that only moves forward.
class CommonGameLoadingScreen : public ScreenBase {
public:
    void Describe(Fields& fields) override;

    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

    float CurrentProgress() const { return _currentProgress; }
    /// Ignores anything but a gain.
    void SetCurrentProgress(float progress);
    // Takes the same path as the controller's events, so a lower value is ignored here too.
    void RefreshProgress(float progress) { SetCurrentProgress(progress); }

protected:
    void Hide() override;

private:
    std::vector<Ref<ProgressUiElementBase>> _progressElements;
    Ref<Image> _loadingSprite;
    Ref<ImageScaler> _loadingSpriteScaler;
    Ref<ILoadingGameController> _controller;
    // -1 means that nothing has been shown yet.
    float _currentProgress = -1;
};

}  // namespace GameLoading

}  // namespace throng
