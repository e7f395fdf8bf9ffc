/*
 * Measures a piece of track by its collider and can line its meshes up with it.
 */
#include "game/finishes/bonus/FinishBonusChunk.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace throng {

void FinishBonusChunk::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sizeCollider", _sizeCollider);
    fields("bonusesRoot", _bonusesRoot);
}

float FinishBonusChunk::Size() const {
    return _sizeCollider->Size().z;
}

void FinishBonusChunk::CentringTiles() {
    const std::vector<Ref<MeshRenderer>> tiles = Object().GetComponentsInChildren<MeshRenderer>();
    float meanZ = 0;
    // Averages the tiles' positions, not their bounds: tiles at 2, 4 and 6 average 4, so a
    // collider at 5 shifts them by 1. Without tiles neither loop runs.
    for (const Ref<MeshRenderer>& tile : tiles)
        meanZ += tile->Object().Position().z / static_cast<float>(tiles.size());
    const Vector3 shift = Axis::Forward * (_sizeCollider->Object().Position().z - meanZ);
    for (const Ref<MeshRenderer>& tile : tiles)
        tile->Object().SetPosition(tile->Object().Position() + shift);
}

}  // namespace throng
