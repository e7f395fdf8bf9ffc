/*
 * Gathers what renderers submit for one view and orders it into batches that each need one state
 * and level. Begin empties the lists, Add lets a renderer call back into the private drawing
 * functions, and Finish picks levels of detail, sorts and builds the batches. Items refer to
 * groups, instances and text vertices by index, since those lists grow while things are added. The
 * renderer being added passes its depth, opacity and lightmap to them through _source.
 */
#include "engine/render/internal/SceneBatcher.h"

#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace throng {

namespace {

/// A mesh as tall as the screen may have this many triangles, and a smaller one its share of them.
constexpr float TrianglesPerScreen = 12000;
// Each step halves the range, so ten leave 1/1024 of it: about 12 triangles per screen out of
// 12000.
constexpr int BudgetSearchSteps = 10;
/// In world units.
constexpr float RoughDepthStep = 3;

// The matrix is stored by columns, so it is transposed to reach its rows. The fourth is dropped,
// being 0, 0, 0, 1 for an affine transform.
PoseRows RowsOf(const Matrix4& matrix) {
    const Matrix4 rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

// A negative determinant means that the triangles' winding flips: scaling by -1 on one axis
// mirrors, on two axes it does not.
bool Mirrors(const Matrix4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

int SubMeshCount(const Mesh& mesh) {
    return mesh.Levels().empty() ? 0 : static_cast<int>(mesh.Levels().front().SubMeshes.size());
}

}  // namespace

void SceneBatcher::Begin(const CameraView& view) {
    _view = view;
    _groups.clear();
    _items.clear();
    _instances.clear();
    _text.clear();
    _bones.clear();
    _batches.clear();
    _sortedInstances.clear();
    _sortedText.clear();
}

void SceneBatcher::Add(Renderer& renderer, float alpha) {
    const Bounds bounds = renderer.WorldBounds();
    // This also drops bounds that are not numbers, which could not be sorted.
    if (!_view.Sees(bounds) || !std::isfinite(glm::length(bounds.Size())))
        return;
    const float depth = _view.DepthOf(bounds.Center());
    const float radius = glm::length(bounds.Extents());
    // Replacing the whole source also clears the lightmap and the rough sorting that the previous
    // renderer left.
    _source = {renderer.SortingOrder(), depth, radius, depth + radius, alpha};
    const LightmapPlace& place = renderer.Lightmap();
    if (place.Index >= 0 && place.Index < std::ssize(CurrentEnvironment().Lightmaps)) {
        _source.Lightmap = CurrentEnvironment().Lightmaps[place.Index].Colors.Get();
        _source.LightmapScaleOffset = place.ScaleOffset;
    }
    RunGuarded(renderer.Object(), [&] { renderer.Submit(*this); });
}

// The order matters: levels and the fog's start are both sorting keys, and batches merge only
// neighbours in the sorted list.
void SceneBatcher::Finish(const QualityLevel& quality, float fogStart) {
    _fogStart = fogStart;
    FitLevels(quality);
    std::ranges::sort(_items, [this](const Item& a, const Item& b) { return DrawsBefore(a, b); });
    for (const Item& item : _items)
        AppendToBatches(item);
}

void SceneBatcher::AddMesh(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& localToWorld,
                           std::span<const Matrix4> skin) {
    MeshInstance instance{.Pose = RowsOf(localToWorld)};
    if (!skin.empty()) {
        // Read before this skin is appended: after a first skin of 20 bones, the next instance
        // gets 20.
        instance.Pose[0].x = static_cast<float>(_bones.size());
        std::ranges::transform(skin, std::back_inserter(_bones), RowsOf);
    }
    DrawState state{.Shape = &mesh, .IsSkinned = !skin.empty(), .IsMirrored = Mirrors(localToWorld)};
    const float screenShare = ScreenShareOf(mesh, localToWorld);
    for (; state.SubMesh < SubMeshCount(mesh); ++state.SubMesh) {
        // The last material serves the remaining submeshes: two materials over four submeshes are
        // used as 0, 1, 1, 1.
        const Material* material =
            materials.empty() ? nullptr : materials[std::min<std::size_t>(state.SubMesh, materials.size() - 1)].Get();
        AddInstance(state, instance, material ? *material : DefaultMaterial(), Color::White(), screenShare);
    }
}

void SceneBatcher::AddMesh(const Mesh& mesh, const Material& material, const Matrix4& localToWorld, Color tint) {
    for (int subMesh = 0; subMesh < SubMeshCount(mesh); ++subMesh)
        AddInstance({.Shape = &mesh, .SubMesh = subMesh, .IsMirrored = Mirrors(localToWorld)},
                    {.Pose = RowsOf(localToWorld)}, material, tint, ScreenShareOf(mesh, localToWorld));
}

void SceneBatcher::AddQuad(const Material& material, Vector3 center, Vector3 right, Vector3 up, Color tint,
                           const Rect& uv) {
    const Matrix4 pose(Vector4(right, 0), Vector4(up, 0), Vector4(glm::cross(right, up), 0), Vector4(center, 1));
    AddInstance({.Shape = &QuadMesh(), .IsQuad = true}, {.Pose = RowsOf(pose), .UvScaleOffset = {uv.Size(), uv.Min}},
                material, tint, 0);
}

void SceneBatcher::AddText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld,
                           bool isAlwaysOnTop) {
    Item& item =
        AddItem({.Typeface = &layout.GetFont(),
                 .Style = {.Blend = Blending::Transparent, .IsDoubleSided = true, .IsAlwaysOnTop = isAlwaysOnTop}});
    TextPaint faded = paint;
    faded.Fill.a *= _source.Alpha;
    item.First = static_cast<int>(_text.size());
    AppendText(layout, faded, localToWorld, _text);
    item.Count = static_cast<int>(_text.size()) - item.First;
}

// Rounds the depth down to a multiple of 3, so 7.5 and 8.9 both become 6 and can be ordered by
// group. It affects only what the renderer adds afterwards, as each item copies the depth.
void SceneBatcher::SortRoughly() {
    _source.IsSortedRoughly = true;
    _source.Depth = std::floor(_source.Depth / RoughDepthStep) * RoughDepthStep;
}

void SceneBatcher::AddInstance(DrawState state, MeshInstance instance, const Material& material, Color tint,
                               float screenShare) {
    const bool isSolid = material.Style.Blend == Blending::Opaque;
    Color color = material.GetColor() * tint;
    // A solid material's own alpha is ignored, and only the renderer's fades it. A blended colour
    // of alpha 0.5 in a renderer at 0.5 comes to 0.25.
    color.a = (isSolid ? 1 : color.a) * _source.Alpha;
    if (color.a <= 0)
        return;
    instance.Tint = PackedColor::From(color);
    // Alpha is forced to 1 because a clear shade stands for the automatic one.
    instance.Shade = PackedColor::From(material.Shade() ? (*material.Shade() * tint).WithAlpha(1) : Color::Clear());
    state.Style = material.Style;
    state.IsFading = isSolid && color.a < 1;
    state.Lightmap = _source.Lightmap;
    state.LightmapScaleOffset = _source.LightmapScaleOffset;

    Item& item = AddItem(state);
    item.First = static_cast<int>(_instances.size());
    item.ScreenShare = screenShare;
    _instances.push_back(instance);
}

SceneBatcher::Item& SceneBatcher::AddItem(const DrawState& state) {
    // Tries the group used last before searching them all. That index outlives Begin, hence the
    // range check. Equal states must share one group, as batches compare states by address.
    if (_lastGroup >= _groups.size() || _groups[_lastGroup].State != state)
        _lastGroup = std::ranges::find(_groups, state, &Group::State) - _groups.begin();
    if (_lastGroup == _groups.size())
        _groups.push_back({state});
    Group& group = _groups[_lastGroup];
    group.Reach = std::min(group.Reach, _source.Depth + _source.Radius);

    const Queue byBlending = state.Style.Blend == Blending::Opaque ? Queue::Solid : Queue::Blended;
    return _items.emplace_back(Item{.Stage = state.Style.IsAlwaysOnTop ? Queue::OnTop : byBlending,
                                    .Order = _source.Order,
                                    .Depth = _source.Depth,
                                    .GroupIndex = static_cast<int>(_lastGroup),
                                    .RoughGroup = _source.IsSortedRoughly ? static_cast<int>(_lastGroup) : -1,
                                    .Sequence = static_cast<int>(_items.size()),
                                    .Farthest = _source.Farthest});
}

float SceneBatcher::ScreenShareOf(const Mesh& mesh, const Matrix4& localToWorld) const {
    const Bounds& bounds = mesh.LocalBounds();
    // The lengths of the first three columns are the scales along the axes, whatever the rotation.
    const Vector3 size = bounds.Size() * Vector3(glm::length(localToWorld[0]), glm::length(localToWorld[1]),
                                                 glm::length(localToWorld[2]));
    return _view.ScreenShare(localToWorld * Vector4(bounds.Center(), 1), std::max({size.x, size.y, size.z}));
}

/// Searches closely for the most detail within the budget, so that few things change their level from frame to frame.
void SceneBatcher::FitLevels(const QualityLevel& quality) {
    // If the finest choice is over budget, bisects between a detail that fits and one that does
    // not. Should nothing fit, `fitting` stays 0, which gives the coarsest levels.
    float tooFine = TrianglesPerScreen * quality.DetailBias;
    if (ChooseLevels(tooFine) <= quality.TriangleBudget)
        return;
    float fitting = 0;
    for (int step = 0; step < BudgetSearchSteps; ++step) {
        const float middle = (fitting + tooFine) / 2;
        (ChooseLevels(middle) <= quality.TriangleBudget ? fitting : tooFine) = middle;
    }
    // The last step may have tried a detail that was too fine, so the levels are set once more.
    ChooseLevels(fitting);
}

/// Returns the number of triangles that the chosen levels come to.
int SceneBatcher::ChooseLevels(float trianglesPerScreen) {
    std::size_t indexCount = 0;
    for (Item& item : _items) {
        const DrawState& state = _groups[item.GroupIndex].State;
        if (!state.Shape)
            continue;
        const std::vector<MeshData>& levels = state.Shape->Levels();
        const int allowed = ToInt(item.ScreenShare * trianglesPerScreen);
        item.Level = 0;
        // With a share of 0.1 at 12000, 1200 triangles are allowed: of levels with 5000, 2000 and
        // 800, the third is taken. A coarser level that lacks this submesh is never entered.
        while (item.Level + 1 < std::ssize(levels) && levels[item.Level].TriangleCount() > allowed &&
               state.SubMesh < std::ssize(levels[item.Level + 1].SubMeshes))
            ++item.Level;
        indexCount += levels[item.Level].SubMeshes[state.SubMesh].size();
    }
    return static_cast<int>(indexCount / 3);
}

bool SceneBatcher::DrawsBefore(const Item& a, const Item& b) const {
    if (a.Stage != b.Stage)
        return a.Stage < b.Stage;
    // The depths are swapped between the sides to put the farthest first, within one sorting
    // order. The sequence settles ties, so equal items keep the order in which they were added.
    if (a.Stage != Queue::Solid)
        return std::tie(a.Order, b.Depth, a.RoughGroup, a.Sequence) <
               std::tie(b.Order, a.Depth, b.RoughGroup, b.Sequence);
    // What ends nearest comes first: the crowd before the ground that it hides. Of one state, what ends before the fog
    // comes before the rest, which keeps it in a draw of its own.
    const bool aIsInFog = IsInFog(a);
    const bool bIsInFog = IsInFog(b);
    return std::tie(_groups[a.GroupIndex].Reach, a.GroupIndex, a.Level, aIsInFog, a.Depth, a.Sequence) <
           std::tie(_groups[b.GroupIndex].Reach, b.GroupIndex, b.Level, bIsInFog, b.Depth, b.Sequence);
}

void SceneBatcher::AppendToBatches(const Item& item) {
    // The batch may keep this pointer because no group is added after sorting starts; the next
    // Begin ends its validity.
    const DrawState& state = _groups[item.GroupIndex].State;
    if (_batches.empty() || _batches.back().State != &state || _batches.back().Level != item.Level ||
        (_batches.back().Farthest >= _fogStart) != IsInFog(item))
        _batches.push_back(
            {&state, item.Level, static_cast<int>(state.Shape ? _sortedInstances.size() : _sortedText.size())});
    _batches.back().Count += item.Count;
    _batches.back().Farthest = std::max(_batches.back().Farthest, item.Farthest);
    // Copying in sorted order makes each batch one unbroken range: three merged meshes at the
    // start give First 0 and Count 3.
    if (state.Shape)
        _sortedInstances.push_back(_instances[item.First]);
    else
        _sortedText.insert(_sortedText.end(), _text.begin() + item.First, _text.begin() + item.First + item.Count);
}

}  // namespace throng
