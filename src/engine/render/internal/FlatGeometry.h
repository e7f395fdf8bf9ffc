#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"

namespace throng {

class Sky;

/// A corner of a triangle that is ready to draw: of an overlay, a glyph or the sky.
struct FlatVertex {
    Vector3 Position;
    Vector2 Uv;  ///< For a glyph, in texels.
    PackedColor Tint;
    float Edge = 0;  ///< For a glyph, the value of the distance field at which it ends.
};

/// All shadows, then all outlines, then all fills, so that no glyph's outline covers its neighbour.
void AppendText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld,
                std::vector<FlatVertex>& vertices);
/// A grid that covers the screen, in clip space.
void AppendSky(const Sky& sky, const CameraView& view, float aspect, std::vector<FlatVertex>& vertices);

}  // namespace throng
