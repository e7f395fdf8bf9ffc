#pragma once

#include "engine/base/Ref.h"
#include "framework/skins/SkinInfo.h"

#include <vector>

namespace throng {

class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
class SkinnedMeshRenderer;

/// The body parts and attachment slots that a skin can fill.
enum class SkinType {
    None,
    FullBody,
    Hat,
    Eyes,
    Mouth,
    Torso,
    Arms,
    Legs,
    Gloves,
    Cape,
    Face,
    Kit,
    GloveRight,
    GloveLeft,
    UpArmR,
    LowArmR,
    HandR,
    UpArmL,
    LowArmL,
    HandL,
    Head,
    Chest,
    Pelvis,
    UpLegR,
    LowLegR,
    FootR,
    UpLegL,
    LowLegL,
    FootL,
    Cloak,
    BodyKit,
    RootKit,
};

/// What one part of the body is to show. An empty mesh or list of materials leaves the part's own.
struct RendererSkinElement {
    SkinType Type = SkinType::None;
    Ref<throng::Mesh> Mesh;
    std::vector<Ref<Material>> Materials;
    Ref<throng::SkinnedMeshRenderer> SkinnedMeshRenderer;  ///< Lends the part the names of its bones, and its bounds.
    bool ShouldDisableRenderer = false;

    void Describe(Fields& fields);
    void ApplyTo(MeshRenderer& part) const;
};

/// A look made of meshes and materials for parts of the body.
class RendererSkinInfo : public SkinInfo {
public:
    std::vector<RendererSkinElement> SkinElements;

    void Describe(Fields& fields) override;

    /// The first element for that part, or null.
    const RendererSkinElement* ElementFor(SkinType type) const;
};

/// A template for an attachment slot; with none, the slot is emptied.
struct ObjectSkinElement {
    SkinType Type = SkinType::None;
    Ref<SceneObject> Template;

    void Describe(Fields& fields);
};

/// A look made of objects that are attached to the body.
class ObjectSkinInfo : public SkinInfo {
public:
    std::vector<ObjectSkinElement> SkinElements;

    void Describe(Fields& fields) override;
};

}  // namespace throng
