/*
 * Forwards each call on a skin controller to an optional extension, and does nothing when there is
 * none.
 */
#include "framework/skins/looks/CharacterSkinControllerBase.h"

namespace throng {

void CharacterSkinControllerBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("implementation", _implementation);
}

void CharacterSkinControllerBase::Initialize() {
    // Before this runs the flag is false, so calls reach no extension.
    _hasImplementation = static_cast<bool>(_implementation);
    if (!_hasImplementation)
        return;
    // The extension gets its controller first, so its own Initialize can already use it.
    _implementation->SetSkinController(this);
    _implementation->Initialize();
}

void CharacterSkinControllerBase::Dispose() {
    if (_hasImplementation)
        _implementation->Dispose();
}

void CharacterSkinControllerBase::SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) {
    if (_hasImplementation)
        _implementation->SetSkin(skinInfo, shouldDisableOther);
}

void CharacterSkinControllerBase::ClearSkin() {
    if (_hasImplementation)
        _implementation->ClearSkin();
}

}  // namespace throng
