#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "framework/levels/CommonLevel.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/GameContainer.h"
#include "framework/levels/state/GameStateEntity.h"
#include "framework/shop/ShopScreenBase.h"
#include "framework/shop/sections/ShopSectionBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/shop/ShopStage.h"

namespace throng {

/// A game state in which a stage and a shop's screen take the place of the level.
template <class T>
class ShopGameStateEntityBase : public GameStateEntity<T> {
    using Base = GameStateEntity<T>;

public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        _stage.Describe(fields);
    }

    /// Takes effect once the current screen has hidden.
    void Show() override {
        _stage.InitializeCamera();
        ScreensManager::Instance()->HideCurrentScreen(Bind(this, &ShopGameStateEntityBase::Enter));
    }

    /// The screen stays until the next one replaces it.
    void Hide() override {
        Base::Hide();
        _stage.Clear();
        CurrentEnvironment().Fog.IsOn = _prevFogAvailability;
        if (_screen)
            _screen->OnSectionChanged.RemoveOwner(*this);
    }

    virtual void ApplyNewSection(ShopSectionBase& section) { _stage.Present(section); }

    const ShopStage& Stage() const { return _stage; }

protected:
    virtual void ShowStateScreen() {}

    /// Shows that screen, and stages each page that it turns to.
    template <std::derived_from<ShopScreenBase> Screen>
    void ShowShop() {
        _screen = ScreensManager::Instance()->ShowScreen<Screen>();
        _screen->OnSectionChanged.AddUnique(Bind(this, &ShopGameStateEntityBase::ApplyNewSection));
        if (const Ref<ShopSectionBase> section = _screen->CurrentSection())
            ApplyNewSection(*section);
    }

    void SwitchActivity(bool isActive, bool isInitialize) override {
        Base::SwitchActivity(isActive, isInitialize);
        if (isInitialize)
            return;
        if (const Ref<Camera> camera = GameContainer::Instance()->MainCamera())
            camera->SetEnabled(!isActive);
        if (const Ref<CommonLevel> level = CommonLevelsManager::Instance()->CurrentLevel())
            level->Object().SetActive(!isActive);
    }

private:
    void Enter() {
        // The state may have moved on, or come again, while the screen was hiding.
        if (this->IsShown() || GameStateManager::Instance()->GetGameState() != this->GetGameState())
            return;
        Base::Show();
        ShowStateScreen();
        _prevFogAvailability = std::exchange(CurrentEnvironment().Fog.IsOn, false);
    }

    ShopStage _stage;
    Ref<ShopScreenBase> _screen;
    bool _prevFogAvailability = false;
};

}  // namespace throng
