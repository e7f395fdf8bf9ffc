#pragma once

#include "engine/base/Enum.h"
#include "engine/render/internal/GlObject.h"

#include <map>

namespace throng {

/// The locations that the shaders' inputs have.
namespace Attribute {
enum : GLuint { Position, Normal, Uv, Tint, Bones, Weights, Row0, Row1, Row2, Color, Shade, UvRect };
/// Flat shapes have no normal, and use its place.
inline constexpr GLuint Edge = Normal;
}  // namespace Attribute

namespace TextureUnit {
enum : GLuint { Picture, Bones, Lightmap };
}

/// Each feature is a macro in the shader sources, so that a pixel pays only for what it uses.
enum class ShaderFeatures {
    None = 0,
    Flat = 1,  ///< Ready-made triangles, in place of instances of a mesh.
    Toy = 2,
    Skinned = 4,
    Textured = 8,
    SoftDisc = 16,
    Blended = 32,
    LinearFog = 64,
    ExponentialFog = 128,
    Lightmapped = 256,
    Glyphs = 512,
    Cutout = 1024,
    Gloss = 2048,  ///< Highlight and rim, the only part of toy shading that is done for each pixel.
};
constexpr bool IsFlags(ShaderFeatures) {
    return true;
}

/// A linked program and the places of its uniforms.
class ShaderProgram {
public:
    /// Throws with the driver's message.
    explicit ShaderProgram(ShaderFeatures features);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    GLuint Name = 0;
    GLint Gloss = -1;
    GLint Surface = -1;
    GLint UvTransform = -1;
    GLint LightmapTransform = -1;
};

/// Builds programs as they are first needed.
class ShaderLibrary {
public:
    const ShaderProgram& Use(ShaderFeatures features);
    bool Has(ShaderFeatures features) const { return _programs.contains(features); }

private:
    std::map<ShaderFeatures, ShaderProgram> _programs;
};

}  // namespace throng
