/*
 * Builds the meshes of a recipe, one surface for each detail level. Each mesh is a group of parts:
 * the builder expands a part into its copies, builds each at all levels, transforms it and appends
 * it to the group, recursing where a part is itself a group. One builder serves the whole recipe,
 * so its triangle count runs across meshes, and it sees the model grow, which lets a part reuse
 * meshes finished earlier.
 */
#include "bake/model/Model.h"

#include "bake/model/Budget.h"
#include "bake/model/FieldMesher.h"
#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace throng::model {

namespace {

// Tints multiply, so a reused mesh keeps its own colours underneath. A style with a joint binds
// the vertices wholly to it; one without leaves earlier bindings as they are.
void Paint(Surface& surface, const Style& style) {
    for (Vertex& vertex : surface.Vertices) {
        vertex.Tint = vertex.Tint * style.Tint;
        if (style.Joint) {
            vertex.Joints = {*style.Joint, 0, 0, 0};
            vertex.Weights = {1, 0, 0, 0};
        }
    }
}

// With bounds from y = 0 to 2, a vertex at 0.5 gets a quarter of its own tint and three quarters
// of the bottom colour.
void FadeDownwards(Surface& surface, Color bottom) {
    const Bounds bounds = surface.GetBounds();
    for (Vertex& vertex : surface.Vertices)
        vertex.Tint = Lerp(bottom, vertex.Tint, InverseLerp(bounds.Min.y, bounds.Max.y, vertex.Position.y));
}

/// Turns lists of parts into surfaces, at every detail level at once.
class PartBuilder {
public:
    // Keeps a view of the recipe's levels and a reference to the model, so both must outlive the
    // builder.
    PartBuilder(const Recipe& recipe, const Model& model) : _shares(recipe.Levels), _rig(recipe.Nodes), _model(model) {}

    DetailLevels BuildGroup(std::span<const Part> parts, const Style& style) {
        DetailLevels group(_shares.size());
        for (const Part& part : parts) {
            for (const PartCopy& copy : CopiesOf(part, style, _rig))
                AddCopy(group, part, copy);
        }
        return group;
    }

private:
    void AddCopy(DetailLevels& group, const Part& part, const PartCopy& copy) {
        // Built anew for each copy, because each has its own look.
        DetailLevels levels = BuildPart(part, copy.Look);
        // A close-up part goes into the finest level only. The index fits the group, as reused
        // meshes were made with the same shares.
        for (std::size_t level = 0; level < (part.CloseUp ? 1 : levels.size()); ++level) {
            Surface& surface = levels[level];
            if (part.Flat)
                surface.Flatten();
            surface.Transform(copy.Matrix);
            // After the transform, so the fade runs along the group's Y axis rather than the
            // part's own.
            if (part.Fade)
                FadeDownwards(surface, *part.Fade);
            group[level].Append(surface);
        }
    }

    // Groups return uncounted, because their parts were counted when they were built. Blends skip
    // Paint: their style goes into the field instead.
    DetailLevels BuildPart(const Part& part, const Style& style) {
        if (!part.Parts.empty())
            return BuildGroup(part.Parts, style);
        if (!part.Blend.empty())
            return Counted(BuildBlend(part, style));

        DetailLevels levels;
        if (part.Use.IsNull()) {
            for (const float share : _shares)
                levels.push_back(BuildShape(part, style.Cut, share));
        } else {
            levels = _model.FindMesh(part.Use).Levels;
        }
        for (Surface& surface : levels)
            Paint(surface, style);
        return Counted(std::move(levels));
    }

    /// Counts what each shape adds, so that a model over the ceiling stops as soon as it passes it.
    DetailLevels Counted(DetailLevels levels) {
        for (const Surface& surface : levels)
            _triangles += surface.TriangleCount();
        if (_triangles > MostTrianglesInAModel) {
            throw std::runtime_error(
                fmt::format("the model has more than {} triangles over its meshes and levels: give "
                            "its parts fewer sides, steps, copies or blend triangles",
                            MostTrianglesInAModel));
        }
        return levels;
    }

    // Each level is cut from the same dense surface, not from the level before. With 400
    // triangles, a share of 0.25 asks for at most 100.
    DetailLevels BuildBlend(const Part& part, const Style& style) const {
        const DistanceField field(part.Blend, style, _rig);
        const Surface dense = MeshField(field, part.Triangles);
        DetailLevels levels;
        for (const float share : _shares)
            levels.push_back(Simplify(dense, RoundToInt(static_cast<float>(part.Triangles) * share), field, _rig));
        return levels;
    }

    std::span<const float> _shares;
    Rig _rig;
    const Model& _model;
    // Summed over meshes, levels and copies, and never reset.
    std::size_t _triangles = 0;
};

// Gives ModelMesh::IsSkinned what it depends on: a first vertex that exists and speaks for all the
// others in its surface.
void Finish(Surface& surface, const DataNode& parts) {
    if (surface.Indices.empty())
        parts.Fail("the mesh has no triangles at one of its levels");
    surface.Compact();
    const auto isSkinned = [](const Vertex& vertex) { return vertex.Weights.x > 0; };
    if (std::ranges::any_of(surface.Vertices, isSkinned) && !std::ranges::all_of(surface.Vertices, isSkinned))
        parts.Fail("either every part of a mesh has a bone, or none has");
}

}  // namespace

// The reference lasts only until another mesh is added to Meshes, so BuildPart copies the levels.
const ModelMesh& Model::FindMesh(const DataNode& name) const {
    const auto mesh = std::ranges::find(Meshes, name.AsText(), &ModelMesh::Name);
    if (mesh == Meshes.end())
        name.FailExpecting("the name of a mesh that is defined before it is used");
    return *mesh;
}

Model BuildModel(const DataNode& recipeData) {
    const auto recipe = FromData<Recipe>(recipeData);
    Model model{.Nodes = recipe.Nodes};
    PartBuilder builder(recipe, model);
    for (const auto& [name, parts] : recipe.Meshes.Entries()) {
        DetailLevels levels = builder.BuildGroup(FromData<std::vector<Part>>(parts), {});
        for (Surface& surface : levels)
            Finish(surface, parts);
        // Added only once finished, so a mesh cannot use itself.
        model.Meshes.push_back({name, std::move(levels)});
        // A recipe without nodes gets a root node for each mesh, under the same name.
        if (recipe.Nodes.empty())
            model.Nodes.push_back({.Name = name, .MeshName = name});
    }
    return model;
}

}  // namespace throng::model
