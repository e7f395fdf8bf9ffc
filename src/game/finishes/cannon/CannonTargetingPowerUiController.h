#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Button;
class Image;
class RectTransform;

/// The power bar of the targeting screen. An animation swings its fill, and a tap takes the fill of that moment.
class CannonTargetingPowerUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

    float Progress() const;

protected:
    void LateUpdate() override;

private:
    void Shoot() { _completeCallback(Progress()); }

    Ref<Image> _progressImage;
    Ref<RectTransform> _barRect;
    Ref<RectTransform> _targetRect;  ///< The pointer beside the bar, anchored at its foot.
    Ref<Button> _shootButton;

    Action<float> _completeCallback;
};

}  // namespace throng
