#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

namespace throng {

class BonusTarget;
class FinishBonusChunk;

/// Lays out a finish's track of multiplier markers, a chunk at a time, ahead of whatever advances over it.
class BonusControllerBase : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override {}
    virtual void StartBonus() {}
    virtual void FinishBonus() {}

    /// Adds a chunk if there is none, or that world Z is past the newest one's middle.
    void TryCreateChunk(float position);
    /// Marks the markers that this world Z has reached.
    void RefreshBonuses(float position);

    /// The value of the last marker reached.
    float CurrentBonus() const { return _currentBonus; }
    float ChunkSize() const;
    Ref<SceneObject> BonusesRoot() const { return _bonusesRoot; }
    const std::vector<Ref<BonusTarget>>& CreatedBonuses() const { return _createdBonuses; }

private:
    void CreateBonuses(float start, float end);
    float NextXOffset();

    std::vector<Ref<FinishBonusChunk>> _chunkPrefabs;
    Ref<BonusTarget> _bonusPrefab;
    Ref<SceneObject> _bonusesRoot;
    float _startBonusPosition = 0;  ///< The first marker's local Z.
    float _minBonusValue = 0;
    float _stepBonusValue = 0;
    float _distanceBetweenBonuses = 0;
    float _stepOffsetByX = 0;
    float _maxOffsetByX = 0;
    float _maxProgressDistance = 100;  ///< The length over which the markers' colours run their course.

    std::vector<Ref<BonusTarget>> _createdBonuses;
    Ref<FinishBonusChunk> _lastChunk;
    float _lastChunkPosition = 0;
    float _currentXOffset = 0;
    float _xOffsetDirection = 1;
    float _currentBonusValue = 0;
    float _currentBonusPosition = 0;
    int _lastRefreshedIndex = -1;
    float _currentBonus = 1;
};

/// The markers of a finish that has none.
class DummyBonusController : public BonusControllerBase {
public:
    void Initialize() override {}
};

/// The chest finish has no markers either.
class ChestBonusController : public DummyBonusController {};

}  // namespace throng
