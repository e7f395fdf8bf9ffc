#pragma once

#include "framework/skins/looks/CharacterSkinControllerBase.h"

namespace throng {

class CharacterAnimatorController;
class CharacterBase;
class ISkinReward;

/// Makes a character of the player's team wear the skins in use, and change with them.
class PlayerVisualControllerImplementation : public CharacterSkinControllerImplementationBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// Puts on the set and the special attack in use.
    void RefreshSkin();
    void StartLevel();

private:
    void WearSet(Ref<ISkinReward> set);
    void Wear(Ref<ISkinReward> skin);
    void LearnSpecialAttack(Ref<ISkinReward> fatality);

    Ref<CharacterAnimatorController> _characterAnimatorController;
    Ref<CharacterBase> _character;
};

}  // namespace throng
