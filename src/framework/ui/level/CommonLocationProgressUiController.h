#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <vector>

namespace throng {

class CommonLocationInfo;
class CommonLocationProgressUiElementBase;
class CommonLocationUiSideElement;
class CustomContentSizeFitter;
class RectTransform;

/// Shows the way through the current location: a mark for each level, between this location and the next.
class CommonLocationProgressUiController : public Component, public IScreenComponent {
public:
    static constexpr float ScreenWidth = 1125;

    void Describe(Fields& fields) override;

    void Create() override;
    void Show() override;

private:
    void ShowMarks(const CommonLocationInfo& location);
    void FitElements(int levelCount);
    void ResizeBackground();

    Ref<CommonLocationUiSideElement> _currentLocationImagePrefab;  ///< Optional, like the next.
    Ref<CommonLocationUiSideElement> _nextLocationImagePrefab;
    Ref<CommonLocationProgressUiElementBase> _progressUiElementPrefab;
    Ref<RectTransform> _progressElementsRoot;
    Ref<RectTransform> _background;
    Ref<CustomContentSizeFitter> _backgroundContentSizeFitter;  ///< Optional.
    int _maxNormalELementsCount = 0;                            ///< With more levels than this, everything shrinks.
    float _downScalePerElement = 0;
    float _fitterAddPerElement = 0;
    float _additionalWidthBackground = 0;

    std::vector<Ref<CommonLocationProgressUiElementBase>> _createdElements;
    Ref<CommonLocationUiSideElement> _currentLocationImage;
    Ref<CommonLocationUiSideElement> _nextLocationImage;
    float _defaultContentSize = 0;
};

}  // namespace throng
