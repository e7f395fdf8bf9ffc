#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"
#include "engine/render/internal/FlatGeometry.h"

namespace throng {

class Renderer;

/// The top three rows of a transform.
using PoseRows = std::array<Vector4, 3>;

/// What differs between the things of one draw.
struct MeshInstance {
    PoseRows Pose;  ///< A skinned instance has the number of its first bone in the first cell instead.
    Vector4 UvScaleOffset{1, 1, 0, 0};
    PackedColor Tint;
    PackedColor Shade;  ///< Clear for the automatic one.
};

/// What the things of one draw have in common. It holds either a mesh or a font.
struct DrawState {
    const Mesh* Shape = nullptr;
    const Font* Typeface = nullptr;
    int SubMesh = 0;
    bool IsQuad = false;
    bool IsSkinned = false;
    bool IsMirrored = false;
    bool IsFading = false;  ///< Solid, but seen through for now.
    const Texture* Lightmap = nullptr;
    Vector4 LightmapScaleOffset;
    MaterialStyle Style;

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    const DrawState* State = nullptr;
    int Level = 0;
    int First = 0;  ///< An instance; for a text, a vertex.
    int Count = 0;
    float Farthest = -INFINITY;  ///< The greatest depth that one of its things reaches.
};

/// Turns the renderers of one view into few draws: solid things by state and from near to far, then blended ones from
/// far to near. It keeps its memory from frame to frame, and what it gives holds until the next Begin.
class SceneBatcher final : private DrawList {
public:
    void Begin(const CameraView& view);
    void Add(Renderer& renderer, float alpha = 1);
    /// Things that end before the fog's start are drawn apart from the rest of their state, so that they can leave
    /// the fog out.
    void Finish(const QualityLevel& quality, float fogStart = INFINITY);

    std::span<const DrawBatch> Batches() const { return _batches; }
    std::span<const MeshInstance> Instances() const { return _sortedInstances; }
    std::span<const FlatVertex> TextVertices() const { return _sortedText; }
    std::span<const PoseRows> Bones() const { return _bones; }

private:
    enum class Queue { Solid, Blended, OnTop };

    struct Group {
        DrawState State;
        float Reach = INFINITY;  ///< The least depth at which one of its things ends.
    };

    struct Item {
        Queue Stage = Queue::Solid;
        int Order = 0;
        float Depth = 0;
        int GroupIndex = 0;
        int RoughGroup = -1;  ///< Brings the roughly sorted items of one depth and group together.
        int Level = 0;
        int Sequence = 0;
        int First = 0;
        int Count = 1;
        float ScreenShare = 0;
        float Farthest = 0;
    };

    /// The renderer that is submitting.
    struct Source {
        int Order = 0;
        float Depth = 0;
        float Radius = 0;
        float Farthest = 0;  ///< Not rounded as the depth is when sorted roughly.
        float Alpha = 1;
        const Texture* Lightmap = nullptr;
        Vector4 LightmapScaleOffset;
        bool IsSortedRoughly = false;
    };

    const CameraView& View() const override { return _view; }
    void AddMesh(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& localToWorld,
                 std::span<const Matrix4> skin) override;
    void AddMesh(const Mesh& mesh, const Material& material, const Matrix4& localToWorld, Color tint) override;
    void AddQuad(const Material& material, Vector3 center, Vector3 right, Vector3 up, Color tint,
                 const Rect& uv) override;
    void AddText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld,
                 bool isAlwaysOnTop) override;
    void SortRoughly() override;

    void AddInstance(DrawState state, MeshInstance instance, const Material& material, Color tint, float screenShare);
    Item& AddItem(const DrawState& state);
    float ScreenShareOf(const Mesh& mesh, const Matrix4& localToWorld) const;
    void FitLevels(const QualityLevel& quality);
    int ChooseLevels(float trianglesPerScreen);
    bool DrawsBefore(const Item& a, const Item& b) const;
    bool IsInFog(const Item& item) const { return item.Farthest >= _fogStart; }
    void AppendToBatches(const Item& item);

    CameraView _view;
    float _fogStart = INFINITY;
    Source _source;
    std::vector<Group> _groups;
    std::size_t _lastGroup = 0;
    std::vector<Item> _items;
    std::vector<MeshInstance> _instances;
    std::vector<FlatVertex> _text;
    std::vector<PoseRows> _bones;

    std::vector<DrawBatch> _batches;
    std::vector<MeshInstance> _sortedInstances;
    std::vector<FlatVertex> _sortedText;
};

}  // namespace throng
