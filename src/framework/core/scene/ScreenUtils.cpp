#include "framework/core/scene/ScreenUtils.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

struct FirstScreen {
    Vector2 Size = CurrentDevice().Screen().PixelSize;
};

}  // namespace

float ScreenUtils::AspectRatio() {
    const Vector2 size = EngineState<FirstScreen>().Size;
    return std::max(size.x, size.y) / std::min(size.x, size.y);
}

}  // namespace throng
