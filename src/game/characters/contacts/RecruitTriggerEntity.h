#pragma once

#include "engine/scene/Component.h"

namespace throng {

class CharacterCollisionController;

/// A trigger by which other characters find this one.
class RecruitTriggerEntity : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<CharacterCollisionController> GetCharacterCollisionController() const { return _characterCollisionController; }
    void SwitchAvailability(bool isAvailable);

private:
    Ref<CharacterCollisionController> _characterCollisionController;
    Ref<Collider> _triggerCollider;
};

}  // namespace throng
