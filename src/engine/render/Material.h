#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>

namespace throng {

enum class Shading { Toy, Unlit };
enum class Blending { Opaque, Transparent, Additive };

/// All of a material but its colours. Materials of one style are drawn together, whatever their colours.
struct MaterialStyle {
    Shading Lighting = Shading::Toy;
    Blending Blend = Blending::Opaque;
    Ref<Texture> Picture;
    Vector2 Tiling{1};
    Vector2 Offset;
    Vector2 Scroll;  ///< Pictures a second.
    float Highlight = 0.35f;
    float Rim = 0.25f;
    float FootShade = 0;      ///< How far the colour turns to the shade at the model's origin.
    float FootHeight = 1;     ///< The height in the model at which that has faded.
    float Emission = 0;       ///< 1 ignores the light.
    bool IsSoftDisc = false;  ///< Fades out from the middle of the picture, with no texture needed.
    bool IsDoubleSided = false;
    bool HasFog = true;
    bool IsAlwaysOnTop = false;

    bool operator==(const MaterialStyle&) const = default;
};

/// How a surface looks. The colour multiplies the mesh's vertex colours and the texture.
class Material final : public Asset, public std::enable_shared_from_this<Material> {
public:
    Material() = default;
    explicit Material(MaterialStyle style, Color color = {}) : Style(std::move(style)), _color(color) {}

    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// The colour of the side away from the light. Without one, a deeper and cooler form of the colour is used.
    const std::optional<Color>& Shade() const { return _shade; }
    void SetShade(std::optional<Color> shade) { _shade = shade; }

    MaterialStyle Style;

private:
    Color _color;
    std::optional<Color> _shade;
};

/// White toy shading: what a renderer with no material uses.
Material& DefaultMaterial();

}  // namespace throng
