/*
 * Builds a track of chunks with value markers and lights the markers up as a position passes them.
 * Initialize() resets the running positions, TryCreateChunk() then extends the track by one chunk
 * a call and fills it through CreateBonuses(), and RefreshBonuses() walks the same markers in the
 * order of their creation, which is also their order along Z.
 */
#include "game/finishes/bonus/BonusControllerBase.h"

#include "engine/scene/Objects.h"
#include "framework/core/collections/ListUtills.h"
#include "game/finishes/bonus/BonusTarget.h"
#include "game/finishes/bonus/FinishBonusChunk.h"

namespace throng {

void BonusControllerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("chunkPrefabs", _chunkPrefabs);
    fields("bonusPrefab", _bonusPrefab);
    fields("bonusesRoot", _bonusesRoot);
    fields("startBonusPosition", _startBonusPosition);
    fields("minBonusValue", _minBonusValue);
    fields("stepBonusValue", _stepBonusValue);
    fields("distanceBetweenBonuses", _distanceBetweenBonuses);
    fields("stepOffsetByX", _stepOffsetByX);
    fields("maxOffsetByX", _maxOffsetByX);
    fields("maxProgressDistance", _maxProgressDistance);
    // RefreshBonuses() divides by this distance.
    fields.Require(_maxProgressDistance > 0, "maxProgressDistance must be above 0", "maxProgressDistance");
}

void BonusControllerBase::Initialize() {
    _currentBonusValue = _minBonusValue;
    _currentBonusPosition = _startBonusPosition;
    // Half a chunk back, so that the first chunk of length 20 is centred at 10 and begins at 0.
    _lastChunkPosition = -ChunkSize() / 2;
    _lastRefreshedIndex = -1;
}

float BonusControllerBase::ChunkSize() const {
    // The first prefab's length stands for all of them, so prefabs of differing lengths would
    // leave gaps or overlaps. An empty list throws here.
    return _chunkPrefabs.at(0)->Size();
}

void BonusControllerBase::TryCreateChunk(float position) {
    if (_lastChunk && position <= _lastChunk->Object().Position().z)
        return;
    _lastChunkPosition += ChunkSize();
    _lastChunk = Instantiate(ListUtills::GetRandomElement(_chunkPrefabs), _bonusesRoot);
    _lastChunk->Object().SetLocalPosition({0, 0, _lastChunkPosition});
    // Markers run one half chunk past the new chunk's end: with length 20, the first batch ends at
    // 30 and the next at 50.
    CreateBonuses(_currentBonusPosition, _lastChunkPosition + ChunkSize());
}

void BonusControllerBase::CreateBonuses(float start, float end) {
    const int count = _distanceBetweenBonuses > 0 ? RoundToInt((end - start) / _distanceBetweenBonuses) : 0;
    const float height = _bonusPrefab->Object().LocalPosition().y;
    for (int i = 0; i < count; ++i) {
        const Ref<BonusTarget> marker = Instantiate(_bonusPrefab, _bonusesRoot);
        marker->Object().SetLocalPosition(
            {NextXOffset(), height, start + static_cast<float>(i) * _distanceBetweenBonuses});
        marker->SetValue(_currentBonusValue);
        marker->SetProgress(0, /*isDefault=*/true, i % 2);
        marker->Object().SetParent(_lastChunk->BonusesRoot());
        _createdBonuses.push_back(marker);
        _currentBonusValue += _stepBonusValue;
    }
    // The next batch starts at the end of the range, not one distance after the last marker. A
    // range of 30 at distance 8 gives 4 markers, at 0, 8, 16 and 24, and the next stands at 30.
    _currentBonusPosition = end;
}

float BonusControllerBase::NextXOffset() {
    // Zigzags across the track: with step 1 and maximum 2 the offsets run 1, 2, 1, 0, -1, -2, -1.
    if (std::abs(_currentXOffset) >= _maxOffsetByX)
        _xOffsetDirection = -_xOffsetDirection;
    _currentXOffset += _stepOffsetByX * _xOffsetDirection;
    return _currentXOffset;
}

void BonusControllerBase::RefreshBonuses(float position) {
    for (int i = _lastRefreshedIndex + 1; i < std::ssize(_createdBonuses); ++i) {
        BonusTarget& marker = *_createdBonuses[i];
        const float edge = marker.Object().Position().z - _distanceBetweenBonuses / 2;
        if (position <= edge)
            return;
        const float first = _createdBonuses.front()->Object().Position().z;
        // With the first marker at 0, a distance of 4 and a length of 100, the marker at 12 is
        // reached past 10 and gets 0.1.
        marker.SetProgress((edge - first) / _maxProgressDistance, /*isDefault=*/false, 0);
        _lastRefreshedIndex = i;
        _currentBonus = marker.Value();
    }
}

}  // namespace throng
