/*
 * Lays out a row of level marks for the current location, with optional images for this location
 * and the next at its ends. Create makes the images once; Show fills the row, shrinks it if there
 * are many levels, and rebuilds the layout. The background is sized a frame later, because
 * ResizeBackground reads positions that the layout determines. Marks are kept from one Show to the
 * next and reused.
 */
#include "framework/ui/level/CommonLocationProgressUiController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Objects.h"
#include "framework/core/time/DelayManager.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/ui/level/CommonLocationProgressUiElement.h"
#include "framework/ui/level/CommonLocationUiSideElements.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"

#include <algorithm>

namespace throng {

void CommonLocationProgressUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("currentLocationImagePrefab", _currentLocationImagePrefab);
    fields("nextLocationImagePrefab", _nextLocationImagePrefab);
    fields("progressUiElementPrefab", _progressUiElementPrefab);
    fields("progressElementsRoot", _progressElementsRoot);
    fields("background", _background);
    fields("backgroundContentSizeFitter", _backgroundContentSizeFitter);
    fields("maxNormalELementsCount", _maxNormalELementsCount);
    fields("downScalePerElement", _downScalePerElement);
    fields("fitterAddPerElement", _fitterAddPerElement);
    fields("additionalWidthBackground", _additionalWidthBackground);
}

void CommonLocationProgressUiController::Create() {
    // FitElements works from this original padding on each Show. Adding to the padding read back
    // at that time would make it grow with every call.
    if (_backgroundContentSizeFitter)
        _defaultContentSize = _backgroundContentSizeFitter->HorizontalPadding();
    if (_currentLocationImagePrefab)
        _currentLocationImage = Instantiate(_currentLocationImagePrefab, _progressElementsRoot->Object());
    if (_nextLocationImagePrefab)
        _nextLocationImage = Instantiate(_nextLocationImagePrefab, _progressElementsRoot->Object());
}

void CommonLocationProgressUiController::Show() {
    CommonLocationsSettings& locations = *CommonLevelsManager::Instance()->CurrentLocationsSettings();
    const CommonLocationInfo& current = locations.CurrentLocation();
    ShowMarks(current);
    // Follows ShowMarks, so that marks created just now are among the children that get scaled.
    FitElements(current.LevelCount());
    if (_currentLocationImage)
        _currentLocationImage->Initialize(current);
    if (_nextLocationImage) {
        _nextLocationImage->Initialize(locations.NextLocation());
        // Create made this image before the marks existed, and new marks are added after it, so it
        // is moved to the end again on each Show.
        _nextLocationImage->Object().SetAsLastSibling();
    }
    DelayManager::Instance()->ExecuteInOneFrame(Bind(this, &CommonLocationProgressUiController::ResizeBackground));
    Layout::ForceRebuild(*_progressElementsRoot);
}

void CommonLocationProgressUiController::ShowMarks(const CommonLocationInfo& location) {
    // Only the missing marks are created: with 5 in the pool, a location of 8 levels adds 3. If a
    // location of 6 is shown next, the last 2 are switched off and kept.
    while (std::ssize(_createdElements) < location.LevelCount())
        _createdElements.push_back(Instantiate(_progressUiElementPrefab, _progressElementsRoot->Object()));
    for (int index = 0; index < std::ssize(_createdElements); ++index) {
        const bool isUsed = index < location.LevelCount();
        _createdElements[index]->Object().SetActive(isUsed);
        // A spare mark's index may lie past the end of LevelInfos, so it must not be used for a
        // lookup.
        if (isUsed)
            _createdElements[index]->Initialize(location.LevelInfos[index], index);
    }
}

void CommonLocationProgressUiController::FitElements(int levelCount) {
    // With a limit of 7, a location of 10 levels has an excess of 3. One of 5 has 0 rather than
    // -2, so a short row is not enlarged.
    const auto excess = static_cast<float>(std::max(0, levelCount - _maxNormalELementsCount));
    if (_backgroundContentSizeFitter)
        _backgroundContentSizeFitter->SetHorizontalPadding(_defaultContentSize + _fitterAddPerElement * excess);
    // The end images are children too and shrink with the marks. The scale is worked out from 1,
    // not from the present scale, so a shorter location brings back full size: at 0.05 per
    // element, an excess of 3 gives 0.85 and an excess of 0 gives 1.
    for (const Ref<SceneObject>& child : _progressElementsRoot->Object().Children())
        child->SetLocalScale(Vector3(1 - _downScalePerElement * excess));
}

void CommonLocationProgressUiController::ResizeBackground() {
    // Canvas units throughout, in which the screen counts as ScreenWidth. A missing end mirrors the other.
    float left = _currentLocationImage ? _currentLocationImage->GetRect()->AnchoredPosition().x : 0;
    float right = _nextLocationImage ? _nextLocationImage->GetRect()->AnchoredPosition().x : 0;
    // With only the current image, at x = 100, the right end becomes 1125 - 100 = 1025, and the
    // background spans 925 before the additional width.
    if (_currentLocationImage && !_nextLocationImage)
        right = ScreenWidth - left;
    else if (_nextLocationImage && !_currentLocationImage)
        left = ScreenWidth - right;
    // With neither image both ends are 0, which leaves the additional width alone. The height is
    // kept as it is.
    _background->SetSizeDelta({right - left + _additionalWidthBackground, _background->SizeDelta().y});
}

}  // namespace throng
