/*
 * Builds the surface of a single shape from a part of a recipe. BuildShape picks the level of
 * detail and the kind of shape; most kinds are then laid out as a grid, in which a profile gives
 * the rows and a ring, outline or circle gives the columns. The rows must be joined before faces
 * or caps are added, because JoinRows takes all vertices so far as part of the grid. Triangles are
 * wound by their normals, so the builders have to get normals right but may list corners in either
 * order.
 */
#include "bake/model/Shapes.h"

#include "bake/model/Outline.h"

#include <algorithm>

namespace throng::model {

namespace {

Outline Moved(Outline outline, Vector2 offset) {
    for (OutlinePoint& point : outline)
        point.Position += offset;
    return outline;
}

Outline Joined(Outline first, const Outline& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Spins a profile of (radius, height) around Y. A part of a turn is centred on +Z.
Surface Revolve(const Outline& profile, int sides, float arc) {
    Surface surface;
    for (const OutlinePoint& point : profile) {
        for (int side = 0; side <= sides; ++side) {
            // Direction(90) is +Z here, as the second coordinate becomes z. An arc of 180 runs
            // from 0 to 180 degrees, half on either side.
            const Vector2 around = Direction(90 + arc * (Fraction(side, sides) - 0.5f));
            const auto spin = [&](Vector2 v) { return Vector3(v.x * around.x, v.y, v.x * around.y); };
            surface.AddVertex(spin(point.Position), spin(point.Normal));
        }
    }
    // A row has one vertex more than there are sides: in a full turn the last one lies on the
    // first and closes the seam. Where the profile touches the axis a row shrinks to a point, and
    // the triangles without area are dropped.
    surface.JoinRows(sides + 1);
    return surface;
}

/// A sphere whose eighths are pulled apart into the corners.
Surface RoundedBox(Vector3 size, float round, int steps) {
    // The rounding can't exceed half the shortest side, or the core would have a negative size.
    const float radius = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 core = size / 2.0f - radius;
    // Without rounding, the points of a corner all lie in one place, and a single step already
    // gives it the two normals that its flat sides need.
    if (radius == 0)
        steps = 1;

    Outline ring;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float from = 90.0f * static_cast<float>(quarter);
        // The signs at 45, 135, 225 and 315 degrees pick the four corners of the core in turn.
        const Vector2 corner = glm::sign(Direction(from + 45)) * Vector2(core.x, core.z);
        // Arcs of radius 0 supply only normals. The radius is applied along the full normal
        // further down, where ring and profile are combined.
        ring = Joined(ring, Moved(TraceArc({}, from, from + 90, steps), corner));
    }
    ring.push_back(ring.front());
    const Outline profile =
        Joined(Moved(TraceArc({}, -90, 0, steps), {0, -core.y}), Moved(TraceArc({}, 0, 90, steps), {0, core.y}));

    Surface surface;
    for (const OutlinePoint& row : profile) {
        for (const OutlinePoint& column : ring) {
            const Vector3 normal(column.Normal.x * row.Normal.x, row.Normal.y, column.Normal.y * row.Normal.x);
            surface.AddVertex(Vector3(column.Position.x, row.Position.y, column.Position.y) + normal * radius, normal);
        }
    }
    const auto rowLength = static_cast<std::uint32_t>(ring.size());
    surface.JoinRows(rowLength);

    // In the first and last rows the normals point straight down and up, so the points of a
    // quarter coincide and the row is just a rectangle. With 2 steps a quarter has 3 points, and
    // the rectangle's corners are at 0, 3, 6 and 9.
    const std::uint32_t quarter = steps + 1;
    for (const std::uint32_t cap : {0u, static_cast<std::uint32_t>(surface.Vertices.size()) - rowLength}) {
        surface.AddTriangle(cap, cap + quarter, cap + 2 * quarter);
        surface.AddTriangle(cap, cap + 2 * quarter, cap + 3 * quarter);
    }
    return surface;
}

Surface Rectangle(Vector2 size) {
    Surface surface;
    for (const Vector2& uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        // V runs against Z: a v of 0 lies at the +Z edge.
        surface.AddVertex({(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, Axis::Up);
        surface.Vertices.back().Uv = uv;
    }
    surface.JoinRows(2);
    return surface;
}

// Replaces each inner corner by a curve that starts where the last one ended and arrives halfway
// to the next corner, or at the very end for the last. Four corners A, B, C, D at 2 steps give 5
// points: two curves that meet in the middle of BC. The path passes through A and D but is only
// pulled towards B and C. The radius in w is blended along with the position. There must be at
// least one corner.
std::vector<Vector4> RoundPath(std::span<const Vector4> corners, int steps) {
    std::vector<Vector4> path{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vector4 from = path.back();
        const Vector4 to = i + 2 == corners.size() ? corners[i + 1] : (corners[i] + corners[i + 1]) / 2.0f;
        for (int step = 1; step <= steps; ++step)
            path.push_back(CutCorner(from, corners[i], to, Fraction(step, steps)));
    }
    // Two corners have no inner one to round, so the tube is a straight piece.
    if (path.size() == 1)
        path.push_back(corners.back());
    return path;
}

/// Sweeps a circle along points of (x, y, z, radius), and closes both ends.
Surface Tube(std::span<const Vector4> corners, Tessellation tessellation) {
    const std::vector<Vector4> path = RoundPath(corners, tessellation.Steps);
    const Outline circle = TraceArc(Vector2(1), 0, 360, tessellation.Sides);
    Surface surface;
    Quaternion frame{1, 0, 0, 0};
    const auto addRing = [&](Vector3 center, float radius, Vector2 normal) {
        for (const OutlinePoint& point : circle) {
            surface.AddVertex(center + frame * Vector3(point.Position * radius, 0),
                              frame * Vector3(point.Normal * normal.x, normal.y));
        }
    };

    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction at a point is taken from its neighbours on both sides, or from the one
        // neighbour at an end.
        const Vector4 span = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        // Each frame is turned on from the one before and not built afresh, so the circles stay
        // lined up and the tube doesn't twist between rings.
        frame = FromToRotation(frame * Axis::Forward, Normalized(Vector3(span))) * frame;
        // A ring of radius 0 at either end closes the tube, as JoinRows then makes a fan out of
        // the row.
        if (i == 0)
            addRing(path[i], 0, {0, -1});
        // The normal leans forward where the tube narrows. If the radius falls by 3 over a length
        // of 4, it is (4, 3) normalized: 0.8 outwards and 0.6 along the tube.
        addRing(path[i], path[i].w, Normalized(Vector2(glm::length(Vector3(span)), -span.w)));
    }
    addRing(path.back(), 0, {0, 1});
    surface.JoinRows(static_cast<std::uint32_t>(circle.size()));
    return surface;
}

void AddFaces(Surface& surface, const Outline& outline, float inset, float halfDepth) {
    std::vector<Vector2> face;
    // The last point only repeats the first, so it is left out. Of the two points of a sharp
    // corner one is enough for a flat face.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        if (glm::distance(outline[i].Position, outline[i + 1].Position) > 1e-6f ||
            outline[i].Miter != outline[i + 1].Miter)
            face.push_back(outline[i].Position - outline[i].Miter * inset);
    }
    // The inset can bring neighbours together on one spot, and the polygon should not hold a point
    // twice in a row.
    face.erase(std::unique(face.begin(), face.end()), face.end());

    const auto triangles = Triangulate(face);
    // Both faces use the same triangles, since AddTriangle turns them to match the normal. The
    // faces have vertices of their own, which keeps their shading apart from that of the rim.
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(surface.Vertices.size());
        for (const Vector2& point : face)
            surface.AddVertex({point, side * halfDepth}, {0, 0, side});
        for (const auto& [a, b, c] : triangles)
            surface.AddTriangle(first + a, first + b, first + c);
    }
}

/// Thickens a polygon of the XY plane along Z.
Surface Extrude(std::vector<Vector2> corners, const Part& part, const CornerStyle& style) {
    // Both the outline, with its outside on the right, and the triangulation need a
    // counter-clockwise polygon.
    if (SignedArea(corners) < 0)
        std::ranges::reverse(corners);
    const Outline outline = TraceOutline(corners, true, style);
    const float halfDepth = part.Depth / 2;
    // A bevel beyond half the depth would make the two bevels overlap.
    const float bevel = std::min(part.Bevel, halfDepth);
    const int steps = bevel > 0 ? style.Steps : 1;
    // The profile holds (offset along the miter, z). With a depth of 2 and a bevel of 0.25 it runs
    // from (-0.25, -1) to (0, -0.75), then from (0, 0.75) to (-0.25, 1). The flat faces are inset
    // by the same 0.25 and so meet its ends.
    const Outline profile = Joined(Moved(TraceArc(Vector2(bevel), -90, 0, steps), {-bevel, bevel - halfDepth}),
                                   Moved(TraceArc(Vector2(bevel), 0, 90, steps), {-bevel, halfDepth - bevel}));

    Surface surface;
    for (const OutlinePoint& row : profile) {
        for (const OutlinePoint& point : outline) {
            surface.AddVertex({point.Position + point.Miter * row.Position.x, row.Position.y},
                              {point.Normal * row.Normal.x, row.Normal.y});
        }
    }
    surface.JoinRows(static_cast<std::uint32_t>(outline.size()));
    AddFaces(surface, outline, bevel, halfDepth);
    return surface;
}

/// `tooth` lists the corners of one tooth: how far along the rim, in teeth, and 0 for a root or 1 for a tip.
std::vector<Vector2> Rim(const Teeth& teeth, std::initializer_list<Vector2> tooth) {
    std::vector<Vector2> corners;
    for (int i = 0; i < teeth.Count; ++i) {
        for (const Vector2& corner : tooth) {
            // Lean is scaled by the height of the corner, so it shifts the tips and leaves the
            // roots where they are.
            const float along = static_cast<float>(i) + corner.x + corner.y * teeth.Lean;
            corners.push_back(Direction(90 + 360 * along / static_cast<float>(teeth.Count)) *
                              Lerp(teeth.Inner, teeth.Outer, corner.y));
        }
    }
    return corners;
}

// Lists the profile from the bottom up, which puts the outside on its right. A part that is
// neither a capsule nor a cone must have a cylinder here.
Outline RodProfile(const Part& part, Tessellation tessellation, const CornerStyle& style) {
    const float end = part.RodLength() / 2;
    if (part.Capsule) {
        // A quarter of the sides for a quarter turn makes the caps as fine as the rod is around.
        const int steps = std::max(1, tessellation.Sides / 4);
        return Joined(Moved(TraceArc(Vector2(part.Capsule->x), -90, 0, steps), {0, -end}),
                      Moved(TraceArc(Vector2(part.Capsule->y), 0, 90, steps), {0, end}));
    }
    const Vector2 radii = part.Cone ? Vector2(*part.Cone, 0) : *part.Cylinder;
    std::vector<Vector2> corners{{0, -end}, {radii.x, -end}, {radii.y, end}, {0, end}};
    // A cone's top radius is 0, so its last two corners coincide and one has to go.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    return TraceOutline(corners, false, style);
}

// The triangles of a curved shape grow with the product of both counts, so each is scaled by the
// root of the share: a quarter of the triangles turns 16 sides into 8. A full turn keeps at least
// 4 sides, unless the finest has fewer.
Tessellation Coarsened(Tessellation finest, float share, float arc) {
    const auto scale = [&](int count) { return RoundToInt(static_cast<float>(count) * std::sqrt(share)); };
    const int fewestSides = std::min(finest.Sides, CeilToInt(arc / 90));
    return {std::max({scale(finest.Sides), fewestSides, 1}), std::max(scale(finest.Steps), 1)};
}

/// A lathe with fewer sides is made wider, or it would sink into what it is wrapped around.
Surface Lathe(const Part& part, const CornerStyle& style, int sides, int finestSides) {
    // The distance from the axis to the middle of a side, for a radius of 1, is the cosine of half
    // the side's angle. Going from 16 sides to 8 gives 0.981 / 0.924, so the lathe is widened by
    // about 6%. The limit of 60 degrees keeps the cosine at 0.5 or more, where a full turn with 2
    // sides would divide by 0.
    const auto innerRadius = [&](int count) { return Direction(std::min(part.Arc * Fraction(1, 2 * count), 60.0f)).x; };
    const float widening = innerRadius(finestSides) / innerRadius(sides);
    Surface surface = Revolve(TraceOutline(part.Lathe, false, style), sides, part.Arc);
    surface.Transform(Placement{.Scale = {widening, 1, widening}}.Matrix());
    return surface;
}

}  // namespace

// The first kind that is set wins, in the order of the checks; what is left is a sphere or a rod.
Surface BuildShape(const Part& part, Tessellation finest, float share) {
    const Tessellation tessellation = Coarsened(finest, share, part.Arc);
    const auto [sides, steps] = tessellation;
    const CornerStyle style{part.Round, steps, part.Crease};

    if (part.Box)
        return RoundedBox(*part.Box, part.Round, steps);
    if (part.Plane)
        return Rectangle(*part.Plane);
    if (!part.Tube.empty())
        return Tube(part.Tube, tessellation);
    if (!part.Polygon.empty())
        return Extrude(part.Polygon, part, style);
    // A tooth of a star is one tip and, half a tooth further, one root.
    if (part.Star)
        return Extrude(Rim(*part.Star, {{0, 1}, {0.5f, 0}}), part, style);
    // The tip takes 0.36 of a tooth's share of the rim and the foot 0.6. With 10 teeth of 36
    // degrees, that is about 13 and 21.6 degrees.
    if (part.Gear)
        return Extrude(Rim(*part.Gear, {{-0.3f, 0}, {-0.18f, 1}, {0.18f, 1}, {0.3f, 0}}), part, style);
    if (!part.Lathe.empty())
        return Lathe(part, style, sides, finest.Sides);
    if (part.Torus) {
        const Outline section = TraceArc(Vector2(part.Torus->y), 0, 360, std::max(3, 3 * steps));
        return Revolve(Moved(section, {part.Torus->x, 0}), sides, part.Arc);
    }

    // A sphere starts as a half circle of radius 1 and gets its radii from the matrix. It needs 2
    // steps or more, as a single one would join the two poles along the axis and leave no surface.
    Surface surface = Revolve(part.Sphere ? TraceArc(Vector2(1), -90, 90, std::max(2, (sides + 1) / 2))
                                          : RodProfile(part, tessellation, style),
                              sides, part.Arc);
    surface.Transform(part.Sphere ? Placement{.Scale = *part.Sphere}.Matrix() : part.RodMatrix());
    return surface;
}

}  // namespace throng::model
