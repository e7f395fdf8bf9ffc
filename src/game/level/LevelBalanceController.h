#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

namespace throng {

class BossBalanceSettings;
class LevelBase;

/// Makes the level's boss, if its finish has one, as strong as the player's progress calls for.
class LevelBalanceController : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override {}

private:
    Ref<LevelBase> _level;
    Ref<BossBalanceSettings> _bossBalance;
};

}  // namespace throng
