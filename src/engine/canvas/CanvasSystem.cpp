/*
 * Keeps the list of root canvases and takes them through each frame: they are fitted in the input
 * phase, fitted again just before queued layouts are rebuilt, and painted when the overlay of the
 * system's own camera is drawn. Contents are gathered into one shared object, so a reference from
 * Collect shows the new contents after the next call.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

namespace throng {

namespace {

/// Above any camera of the world.
constexpr float CameraDepth = 1000;
/// How far models may reach before and behind the canvases.
constexpr float ModelRoom = 2000;

}  // namespace

CanvasSystem::CanvasSystem() {
    Engine::Current().On(FramePhase::Input) += Bind(this, &CanvasSystem::FitToScreen);
    Engine::Current().On(FramePhase::Layout) += Bind(this, &CanvasSystem::LayOut);
    EngineState<RenderWorld>().OnDrawOverlay += Bind(this, &CanvasSystem::Draw);
}

void CanvasSystem::Track(Canvas& canvas) {
    const Ref<Canvas> tracked = canvas;
    if (!canvas.IsRoot())
        std::erase(_roots, tracked);
    else if (std::ranges::find(_roots, tracked) == _roots.end())
        _roots.push_back(tracked);
}

Ref<Camera> CanvasSystem::GetCamera() {
    if (!_camera) {
        const Ref<SceneObject> object = CreateObject("CanvasCamera");
        KeepAcrossScenes(*object);
        // The camera stands 2000 behind the origin and its range is 4000 long, so it covers depths
        // from -2000 to 2000 around the canvases.
        object->SetPosition(-Axis::Forward * ModelRoom);
        _camera = object->AddComponent<Camera>();
        _camera->SetOrthographic(true);
        _camera->SetClipRange(0, 2 * ModelRoom);
        _camera->SetDepth(CameraDepth);
        _camera->SetClear(CameraClear::Depth);
        _camera->SetCullingMask({});
    }
    // Set on every call, not only on creation, so that the view follows a changed screen size.
    _camera->SetOrthographicSize(UiSpace::Size().y / 2);
    return _camera;
}

void CanvasSystem::FitToScreen() {
    std::erase(_roots, nullptr);
    // By index, since a resized rect tells components that may add canvases.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (_roots[i])
            _roots[i]->GetRectTransform().Place();
    }
}

const CanvasContents& CanvasSystem::Collect(CanvasContents::Faded faded) {
    _contents.Collect(_roots, faded);
    return _contents;
}

void CanvasSystem::LayOut() {
    // Makes sure that the camera exists, since Draw paints nothing without it.
    GetCamera();
    FitToScreen();
    Layout::RebuildQueued();
}

void CanvasSystem::Draw(OverlayList& list) {
    if (_camera && list.GetCamera() == _camera)
        _painter.Paint(Collect(CanvasContents::Faded::Skip), list);
}

}  // namespace throng
