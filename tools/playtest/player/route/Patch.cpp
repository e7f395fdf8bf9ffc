#include "playtest/player/route/Patch.h"

#include "engine/physics/Shape.h"

namespace throng {

namespace {

constexpr float RunnerHeight = 1.7f;
constexpr float SliceLength = 0.8f;
/// A disc is covered by three rectangles, whose corners stand a little out of it. These are shares of its radius.
constexpr Vector2 DiscCover[] = {{1, 0.45f}, {0.8f, 0.8f}, {0.45f, 1}};

Patch Outline(const Bounds& bounds) {
    return {bounds.Min.x, bounds.Max.x, bounds.Min.z, bounds.Max.z};
}

void AddDisc(const Shape& ball, std::vector<Patch>& patches) {
    const float gap = ball.Center.y - Clamp(ball.Center.y, 0.0f, RunnerHeight);
    if (std::abs(gap) >= ball.Radius)
        return;
    const float radius = std::sqrt(ball.Radius * ball.Radius - gap * gap);
    for (const Vector2 share : DiscCover)
        patches.push_back(Patch::At(ball.Center).Grown(radius * share.x, radius * share.y));
}

}  // namespace

Patch Outline(const Shape& shape) {
    return Outline(shape.GetBounds());
}

void AddFootprint(const Shape& shape, std::vector<Patch>& patches) {
    if (!shape.IsBox() && shape.Core == Vector3())
        return AddDisc(shape, patches);

    // A long box that lies askew fills little of its outline, so it is taken in slices.
    Vector3 size = shape.Extents() * 2.0f;
    const int longest = size.x >= std::max(size.y, size.z) ? 0 : (size.y >= size.z ? 1 : 2);
    const Vector3 along = shape.Rotation * glm::mat3(1)[longest];
    const bool isAskew = std::max({std::abs(along.x), std::abs(along.y), std::abs(along.z)}) < 0.999f;
    const float slices = isAskew ? std::ceil(size[longest] / SliceLength) : 1;
    size[longest] /= slices;
    for (float slice = 0; slice < slices; ++slice) {
        const Vector3 center = shape.Center + along * size[longest] * (slice - (slices - 1) / 2);
        const Bounds bounds = Shape::Box(center, shape.Rotation, size).GetBounds();
        if (bounds.Min.y < RunnerHeight && bounds.Max.y > 0)
            patches.push_back(Outline(bounds));
    }
}

}  // namespace throng
