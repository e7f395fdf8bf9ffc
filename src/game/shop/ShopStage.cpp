/*
 * Sets up the preview characters and their camera for a page of a shop, and takes them down again.
 * InitializeCamera comes first, then Present for each page shown, and Clear at the end. Present
 * and Clear share DisposeCharacters, so a page starts from characters that have been reset.
 */
#include "game/shop/ShopStage.h"

#include "framework/camera/CameraController.h"
#include "framework/shop/sections/ShopSectionBase.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"

#include <algorithm>

namespace throng {

void ShopEntitySectionInfo::Describe(Fields& fields) {
    fields("skinType", SkinType);
    fields("cameraType", CameraType);
    fields("characterRotation", CharacterRotation);
}

void ShopStage::SetCharacterRotation(RunningCharacter& character, Vector3 angles) {
    character.Object().SetLocalEulerAngles(angles);
}

void ShopStage::Describe(Fields& fields) {
    fields("characters", _characters);
    fields("shopCameraController", _shopCameraController);
    fields("infos", _infos);
}

void ShopStage::InitializeCamera() {
    _shopCameraController->Initialize();
}

void ShopStage::Present(ShopSectionBase& section) {
    // Runs for the first page too, before Present has initialized the characters, so their Dispose
    // has to bear that.
    DisposeCharacters();
    const auto info = std::ranges::find(_infos, section.FirstSkinType(), &ShopEntitySectionInfo::SkinType);
    // The first entry with a matching kind wins; a kind without one gets the default info, with no
    // rotation. It is a copy, so setting Section below leaves the loaded _infos unchanged.
    _currentInfo = info == _infos.end() ? ShopEntitySectionInfo() : *info;
    _currentInfo.Section = section;

    for (const Ref<RunningCharacter>& character : _characters) {
        SetCharacterRotation(*character, _currentInfo.CharacterRotation);
        character->Initialize();
    }
    _shopCameraController->SetNewCameraInfo(_currentInfo.CameraType);
    _shopCameraController->Refresh();
}

void ShopStage::Clear() {
    DisposeCharacters();
    _shopCameraController->Dispose();
}

void ShopStage::DisposeCharacters() {
    for (const Ref<RunningCharacter>& character : _characters) {
        character->Dispose();
        character->GetCharacterAnimatorController()->Refresh();
        // Zero angles again, so that a page's rotation does not outlast it: a character turned by
        // 90 degrees for one page goes back to 0 before the next page turns it.
        SetCharacterRotation(*character, {});
    }
}

}  // namespace throng
