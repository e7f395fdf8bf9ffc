#pragma once

#include "engine/canvas/UiComponent.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Image;

/// Gives an image's rect the proportions of its sprite, keeping either its width or its height.
class ImageScaler : public UiComponent, public IScreenComponent {
public:
    enum class ScaleType { Width, Height };

    void Describe(Fields& fields) override;

    void Create() override { Refresh(); }
    void Refresh();

protected:
    /// The size whose width or height is kept.
    virtual Vector2 DefaultSize() const;

private:
    void OnRectSizeChanged() override { Refresh(); }

    Ref<Image> _image;
    ScaleType _scaleType = ScaleType::Width;
    Ref<RectTransform> _rectTransform;
    bool _isResizing = false;
};

/// An ImageScaler that takes the screen's width or height, in logical pixels.
class ScreenSizeImageScaler : public ImageScaler {
protected:
    Vector2 DefaultSize() const override;
};

}  // namespace throng
