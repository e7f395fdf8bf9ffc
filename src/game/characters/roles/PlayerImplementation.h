#pragma once

#include "game/characters/roles/CharacterImplementationBase.h"

namespace throng {

class PlayerVisualControllerImplementation;

/// The role of members and of those who may become one: it recruits the figures that it touches.
class PlayerImplementation : public CharacterImplementationBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;

private:
    void Recruit(RunningCharacter& them) { Character()->RecruitCharacter(them); }

    Ref<PlayerVisualControllerImplementation> _playerVisualControllerImplementation;
};

}  // namespace throng
