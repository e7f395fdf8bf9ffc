#pragma once

#include "framework/skins/looks/CharacterSkinControllerBase.h"
#include "game/characters/CharacterTeam.h"

namespace throng {

class CharacterAnimatorController;
class CharacterBase;
class ISkinReward;

/// Makes a character wear the skins in use, and change with them, from the moment that it is in the player's team.
class PlayerVisualControllerImplementation : public CharacterSkinControllerImplementationBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// Puts on the set and the special attack in use.
    void RefreshSkin();
    void StartLevel();

private:
    void DressFor(CharacterTeam team);
    void WearSet(Ref<ISkinReward> set);
    void Wear(Ref<ISkinReward> skin);
    void LearnSpecialAttack(Ref<ISkinReward> fatality);

    Ref<CharacterAnimatorController> _characterAnimatorController;
    Ref<CharacterBase> _character;
};

}  // namespace throng
