#pragma once

#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

namespace throng {

/// What a camera puts over the picture of the cameras before it.
enum class CameraClear { Sky, Color, Depth };

/// Looks along its object's +Z and fills the screen. Screen points are logical pixels from the bottom left corner.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    /// The enabled camera of least depth that draws a background; null when there is none.
    static Ref<Camera> Main();

    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Half the height of the view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipRange(float nearClip, float farClip);
    /// Cameras draw in order of depth, the least first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    CameraClear Clear() const { return _clear; }
    void SetClear(CameraClear clear) { _clear = clear; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    float Aspect() const;
    const CameraView& View() const;
    bool Sees(const Bounds& bounds) const { return View().Sees(bounds); }

    // The z of a screen or viewport point is its depth in front of the camera. The viewport runs from 0 to 1.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    struct ViewInputs {
        Matrix4 Pose{0};
        Vector4 Lens;
        bool IsOrthographic = false;

        bool operator==(const ViewInputs&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool _isOrthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _minAspect = 0;  ///< On a narrower screen the view grows, so that it stays as wide as at this aspect.
    float _nearClip = 0.3f;
    float _farClip = 500;
    float _depth = 0;
    LayerMask _cullingMask = LayerMask::Everything();
    CameraClear _clear = CameraClear::Sky;
    Color _backgroundColor = Color::Black();

    mutable ViewInputs _viewInputs;
    mutable CameraView _view;
};

}  // namespace throng
