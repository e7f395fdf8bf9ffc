/*
 * Gives a role its character and a set of empty lifecycle steps, so that a derived role overrides
 * just those it needs. A role with fields of its own calls Describe here too, or the character
 * would go undescribed.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "game/characters/RunningCharacter.h"

namespace throng {

/// A character's role, which decides what touching another character means.
class CharacterImplementationBase : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("character", _character);
    }

    void Initialize() override {}
    void Dispose() override {}
    virtual void StartLevel() {}
    virtual void OnTeamChanged(CharacterTeam /*team*/) {}

    Ref<RunningCharacter> Character() const { return _character; }

private:
    Ref<RunningCharacter> _character;
};

}  // namespace throng
