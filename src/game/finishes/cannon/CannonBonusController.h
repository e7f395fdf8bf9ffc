#pragma once

#include "game/finishes/bonus/BonusControllerBase.h"

namespace throng {

class FinishCannonController;

/// The track in front of the cannon, which grows ahead of the flier.
class CannonBonusController : public BonusControllerBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

private:
    void OnFlighterMoving(Vector3 position) { TryCreateChunk(position.z); }

    Ref<FinishCannonController> _cannonController;
};

}  // namespace throng
