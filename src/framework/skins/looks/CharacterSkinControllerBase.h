#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "framework/skins/looks/SkinLooks.h"

namespace throng {

class CharacterSkinControllerBase;

/// An extension that hears of everything that its skin controller is told.
class CharacterSkinControllerImplementationBase : public Component, public IFullInititable {
public:
    void Initialize() override {}
    void Dispose() override {}
    virtual void SetSkin(Ref<SkinInfo> /*skinInfo*/, bool /*shouldDisableOther*/) {}
    virtual void ClearSkin() {}

    Ref<CharacterSkinControllerBase> SkinController() const { return _skinController; }
    void SetSkinController(Ref<CharacterSkinControllerBase> controller) { _skinController = controller; }

private:
    Ref<CharacterSkinControllerBase> _skinController;
};

/// Puts looks on a model. Its owner initialises and disposes it, and an override calls this class first.
class CharacterSkinControllerBase : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    /// `shouldDisableOther` hides the parts that the look does not name.
    virtual void SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther);
    virtual void ClearSkin();

    Ref<CharacterSkinControllerImplementationBase> Implementation() const { return _implementation; }

private:
    Ref<CharacterSkinControllerImplementationBase> _implementation;
    bool _hasImplementation = false;  ///< Decided by Initialize.
};

}  // namespace throng
