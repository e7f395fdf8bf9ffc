/*
 * Dresses a character by sending object skins to _objectsSkinController and other looks to
 * _characterSkinController. For a full set, SetSkin puts on accessories, then the skin itself,
 * then the colour, an order that matters because ClearSkin may run on the way and reset all of
 * these. The hat, cloak, gloves and colour in use come from the shared resource handlers.
 */
#include "game/characters/looks/CharacterVisualController.h"

#include "framework/skins/looks/CharacterObjectsSkinController.h"
#include "framework/skins/looks/CharacterSkinController.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/skins/SkinKinds.h"

namespace throng {

void CharacterVisualController::Describe(Fields& fields) {
    CharacterSkinControllerBase::Describe(fields);
    fields("characterSkinController", _characterSkinController);
    fields("objectsSkinController", _objectsSkinController);
    fields("shouldApplyOnlyForPlayer", _shouldApplyOnlyForPlayer);
    fields("defaultSkin", _defaultSkin);
    fields("isProgressSkin", _isProgressSkin);
}

void CharacterVisualController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    _objectsSkinController->Initialize();
    _characterSkinController->Initialize();
}

void CharacterVisualController::Dispose() {
    CharacterSkinControllerBase::Dispose();
    ClearObjects();
    _objectsSkinController->Dispose();
    _characterSkinController->Dispose();
}

void CharacterVisualController::SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    const auto set = skinInfo.As<LocalRendererSkinInfo>();
    // Comes before the skin itself, because this call may run ClearSkin, whose default look would
    // otherwise replace the new one.
    if (set)
        WearAccessoriesOf(*set);
    ApplySkinInfo(skinInfo);
    // Goes last, over any paint that ClearSkin applied. A set whose ColorType is None takes the
    // colour in use.
    if (set)
        TryRefreshColor(set->ColorType);
}

void CharacterVisualController::WearAccessoriesOf(const LocalRendererSkinInfo& set) {
    // A progress skin wears the set's own hat and cloak with no clearing first; other characters
    // wear the pair in use instead.
    if (_isProgressSkin) {
        Wear(set.Hat);
        Wear(set.Cloak);
        return;
    }
    ClearSkin();
    Wear(HatsSkinResourceHandler::Instance().UsedSkinReward());
    Wear(CloaksSkinResourceHandler::Instance().UsedSkinReward());
}

void CharacterVisualController::ClearSkin() {
    CharacterSkinControllerBase::ClearSkin();
    _characterSkinController->SetSkin(LookOf(_defaultSkin), true);
    TryRefreshColor(CharacterColorType::None);
    _objectsSkinController->ClearAll(true);
}

void CharacterVisualController::ApplyColorType(CharacterColorType colorType, const CharacterColorInfo& colorInfo) {
    // None still arrives when TryRefreshColor finds no colour in use; the materials then stay as
    // they are.
    if (colorType == CharacterColorType::None)
        return;
    _paint.SkinElements = {{.Type = SkinType::FullBody, .Materials = {colorInfo.MainMaterial}}};
    _characterSkinController->SetSkin(_paint, false);
}

void CharacterVisualController::TryRefreshColor(CharacterColorType type) {
    // With this flag set, neither SetSkin nor ClearSkin touches the colour.
    if (_shouldApplyOnlyForPlayer)
        return;
    if (type == CharacterColorType::None) {
        if (const auto look = LookOf<ColorSkinInfo>(ColorSkinResourceHandler::Instance().UsedSkinReward()))
            type = look->CharacterColorType;
    }
    ApplyColorType(type, CharacterColorSettings::Current().ColorByType(type));
}

void CharacterVisualController::ClearObjects() {
    _objectsSkinController->ClearAll(false);
}

void CharacterVisualController::SetGloves() {
    Wear(GlovesSkinResourceHandler::Instance().UsedSkinReward());
}

void CharacterVisualController::Wear(Ref<ISkinReward> skin) {
    // With no reward in use, what is worn stays unchanged.
    if (skin)
        ApplySkinInfo(LookOf(skin));
}

void CharacterVisualController::ApplySkinInfo(Ref<SkinInfo> info) {
    if (info.As<ObjectSkinInfo>())
        _objectsSkinController->SetSkin(info, true);
    else
        _characterSkinController->SetSkin(info, true);
}

}  // namespace throng
