/*
 * Keeps a character of the Player team dressed in the skins in use. Initialize listens for team
 * changes and also tries the present team at once. DressFor lets only the Player team through,
 * then listens to the four skin handlers and calls RefreshSkin. Later changes of skin arrive
 * through those events and end in the visual controller, the character's colour or the animator.
 */
#include "game/characters/looks/PlayerVisualControllerImplementation.h"

#include "game/characters/CharacterBase.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/looks/CharacterVisualController.h"
#include "game/skins/SkinKinds.h"

namespace throng {

void PlayerVisualControllerImplementation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("characterAnimatorController", _characterAnimatorController);
    fields("character", _character);
}

void PlayerVisualControllerImplementation::Initialize() {
    const auto looks = SkinController().As<CharacterVisualController>();
    if (!looks)
        return;
    _character->OnTeamChanged.AddUnique(Bind(this, &PlayerVisualControllerImplementation::DressFor));
    DressFor(looks->Team());
}

void PlayerVisualControllerImplementation::DressFor(CharacterTeam team) {
    using Self = PlayerVisualControllerImplementation;
    if (team != CharacterTeam::Player)
        return;
    // DressFor can run again at a later team change, so these handlers go in through AddUnique.
    DefaultSkinResourceHandler::Instance().OnChangeUsedSkin.AddUnique(Bind(this, &Self::WearSet));
    HatsSkinResourceHandler::Instance().OnChangeUsedSkin.AddUnique(Bind(this, &Self::Wear));
    CloaksSkinResourceHandler::Instance().OnChangeUsedSkin.AddUnique(Bind(this, &Self::Wear));
    FatalitySkinResourceHandler::Instance().OnChangeUsedSkin.AddUnique(Bind(this, &Self::LearnSpecialAttack));
    RefreshSkin();
}

void PlayerVisualControllerImplementation::Dispose() {
    _character->OnTeamChanged.RemoveOwner(*this);
    DefaultSkinResourceHandler::Instance().OnChangeUsedSkin.RemoveOwner(*this);
    HatsSkinResourceHandler::Instance().OnChangeUsedSkin.RemoveOwner(*this);
    CloaksSkinResourceHandler::Instance().OnChangeUsedSkin.RemoveOwner(*this);
    FatalitySkinResourceHandler::Instance().OnChangeUsedSkin.RemoveOwner(*this);
}

void PlayerVisualControllerImplementation::RefreshSkin() {
    // Calls Wear and not WearSet, which would make the set's ColorType the character's colour
    // before the step below can bring back the present one.
    Wear(DefaultSkinResourceHandler::Instance().UsedSkinReward());
    // The set has painted the body in its own colour, over the one that the player may have chosen.
    _character->SetCharacterColorType(_character->GetCharacterColorType());
    StartLevel();
}

void PlayerVisualControllerImplementation::StartLevel() {
    LearnSpecialAttack(FatalitySkinResourceHandler::Instance().UsedSkinReward());
}

void PlayerVisualControllerImplementation::WearSet(Ref<ISkinReward> set) {
    Wear(set);
    // A look of another kind, or one whose ColorType is None, leaves the character's colour type
    // as it was.
    const auto look = LookOf<LocalRendererSkinInfo>(set);
    if (look && look->ColorType != CharacterColorType::None)
        _character->SetCharacterColorType(look->ColorType);
}

void PlayerVisualControllerImplementation::Wear(Ref<ISkinReward> skin) {
    SkinController()->SetSkin(LookOf(skin), true);
}

void PlayerVisualControllerImplementation::LearnSpecialAttack(Ref<ISkinReward> fatality) {
    // With no fatality look to take a clip from, the animator keeps the special attack that it
    // has.
    if (const auto look = LookOf<FatalitySkinInfo>(fatality))
        _characterAnimatorController->SetSpecialAttackAnimation(look->AnimationClip);
}

}  // namespace throng
