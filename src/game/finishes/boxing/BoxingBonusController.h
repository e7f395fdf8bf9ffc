#pragma once

#include "game/finishes/bonus/BonusControllerBase.h"

namespace throng {

class AudioSystemUnit;
class FinishBoxingController;

/// The track behind the ring, whose markers light up as the boss flies over them.
class BoxingBonusController : public BonusControllerBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override { FinishBonus(); }
    void StartBonus() override { _shouldCheckPosition = true; }
    void FinishBonus() override { _shouldCheckPosition = false; }

protected:
    void Update() override;

private:
    Ref<FinishBoxingController> _finishBoxingController;
    float _bonusesRootOffset = 20;  ///< From this object to the start of the track.
    Ref<AudioSystemUnit> _markerSound;
    bool _shouldCheckPosition = false;
};

}  // namespace throng
