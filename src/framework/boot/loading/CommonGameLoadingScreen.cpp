/*
 * Shows the loading picture and passes progress on to its display elements. Initialize subscribes
 * to the controller in the show info, Show puts the display at zero, and Hide ends the
 * subscription.
 */
#include "framework/boot/loading/CommonGameLoadingScreen.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Texture.h"
#include "framework/ui/elements/ProgressUiElements.h"
#include "framework/ui/layout/ImageScaler.h"

namespace throng::GameLoading {

void CommonGameLoadingScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("progressElements", _progressElements);
    fields("loadingSprite", _loadingSprite);
    fields("loadingSpriteScaler", _loadingSpriteScaler);
}

void CommonGameLoadingScreen::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    // Below any real progress, so that the 0 from Show counts as a gain and reaches the elements.
    _currentProgress = -1;
    const auto info = std::dynamic_pointer_cast<CommonGameLoadingScreenShowInfo>(data);
    if (!info)
        return;

    _controller = info->LoadingGameController;
    _controller->OnGameLoading.AddUnique(Bind(this, &CommonGameLoadingScreen::SetCurrentProgress));
    if (_loadingSprite) {
        _loadingSprite->SetSprite(info->LoadingSprite);
        // An image with no sprite would draw a plain rectangle.
        _loadingSprite->SetEnabled(bool(info->LoadingSprite));
    }
    // Comes after the new sprite is set, so the scaler works with the picture now in use.
    if (_loadingSpriteScaler)
        _loadingSpriteScaler->Refresh();
}

void CommonGameLoadingScreen::Show() {
    ScreenBase::Show();
    SetCurrentProgress(0);
}

void CommonGameLoadingScreen::Hide() {
    ScreenBase::Hide();
    if (_controller)
        _controller->OnGameLoading -= Bind(this, &CommonGameLoadingScreen::SetCurrentProgress);
}

// At 0.3, a report of 0.2 is dropped and 0.35 is applied. The negated comparison also drops NaN,
// which is greater than nothing.
void CommonGameLoadingScreen::SetCurrentProgress(float progress) {
    if (!(progress > _currentProgress))
        return;
    _currentProgress = progress;
    for (const Ref<ProgressUiElementBase>& element : _progressElements)
        element->ApplyProgress(progress);
}

}  // namespace throng::GameLoading
