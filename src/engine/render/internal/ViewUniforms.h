#pragma once

#include "engine/render/CameraView.h"

namespace throng {

struct Environment;
class Sky;

/// What all shaders know about the view, its light and its fog. The layout is that of their View block.
struct ViewUniforms {
    Matrix4 WorldToClip{1};
    Vector4 Eye;  ///< A point, or with w = 0 the direction towards the eye.
    Vector4 Up;
    Vector4 Depth;  ///< The plane from which depth is measured.
    Vector4 ToLight;
    Vector4 Glint;  ///< The normal that shows the highlight, as the eye sees it.
    Vector4 LightColor{1};
    Vector4 AmbientAbove{1};
    Vector4 AmbientAround{1};
    Vector4 AmbientBelow{1};
    Vector4 FogColor;
    Vector4 FogCurve;  ///< The scale and offset of depth, and 1 where it is squared.

    static ViewUniforms ForWorld(const CameraView& view, const Environment& environment);
    /// Lit from over the viewer's shoulder, wherever the view points.
    static ViewUniforms ForOverlay(const CameraView& view);
};

const Sky& SkyOf(const Environment& environment);

}  // namespace throng
