#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Image;
class RectTransform;
class SwitchableUiElementBase;

/// Paints a strip behind the banner. Its parent must fill the screen.
class BannerUiBackground : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Initialize();
    void Refresh();

    Ref<SwitchableUiElementBase> _switchable;
    Ref<Image> _image;
    Ref<RectTransform> _rectTransform;
};

}  // namespace throng
