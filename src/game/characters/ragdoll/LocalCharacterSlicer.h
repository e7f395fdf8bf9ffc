#pragma once

#include "engine/base/Event.h"
#include "engine/slicing/SliceableCharacter.h"
#include "framework/core/time/MulticallLockerManager.h"

#include <limits>

namespace throng {

class EffectSpawner;
class Sound3dSfxSource;

/// Lets blades cut a character a few times. The first cut kills it, and the halves fall in a spray of paint.
class LocalCharacterSlicer : public SliceableCharacter {
public:
    Event<> OnCharacterSlicerDead;

    void Describe(Fields& fields) override;
    void Slice(const Plane& plane, int sliceId, Action<const SliceResult&> onFinished) override;
    bool IsDead() const override { return _isDead; }
    void SwitchActivity(bool isActive);

    Ref<EffectSpawner> BloodEffect() const { return _bloodEffect; }

protected:
    std::optional<SliceRequest> PrepareData(const Plane& plane) override;
    void OnSliceFinished(const SliceResult& result) override;

private:
    bool IsRepeat(int sliceId) const;
    void SetDead();
    void HandStateTo(LocalCharacterSlicer& half) const;
    void Bleed(const SliceResult& result);
    void SpawnBlood(const SlicedSide& side);

    float _delayBetweenSlices = 1;  ///< Seconds between cuts that carry no identifier.
    int _maxSliceCount = 3;         ///< Cuts left.
    bool _convertToRagdoll = true;
    float _partingSpeed = 0;  ///< At which each half leaves the cut.
    Ref<EffectSpawner> _bloodEffect;
    Vector3 _prefubDirection = Axis::Up;   ///< The axis of the effect that is turned out of the cut.
    bool _alignPrefSize = false;           ///< Undoes the scale of the effect's parent.
    float _delayBetweenSpawnBlood = 0.1f;  ///< Real seconds.
    Ref<Sound3dSfxSource> _sound3dSfxSource;
    MulticallInfo _soundsLockerInfo;
    Ref<SliceableMarker> _adderSliceable;

    int _sliceId = 0;
    Vector3 _sliceNormal;
    double _lastSliceTime = std::numeric_limits<float>::lowest();
    double _bloodPauseEnd = 0;  ///< In real time.
    bool _isDead = false;
};

}  // namespace throng
