#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class CharacterBase;
class Image;

/// A fighter's health. Lost health lingers for a moment as a second bar behind the first.
class CharacterHealthBarUi : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;
    void RefreshHealth(float newValue, bool isAnimate, Action<> callback = nullptr);

    Ref<CharacterBase> Character() const { return _character; }
    /// Takes effect at the next show.
    void SetCharacter(Ref<CharacterBase> character) { _character = character; }
    /// The health that fills the bar.
    float StartHealth() const { return _startHealth; }
    void SetStartHealth(float health) { _startHealth = health; }

private:
    void OnHealthChanged(float health) { RefreshHealth(health, /*isAnimate=*/true); }

    Ref<Image> _currentHealthBar;
    Ref<Image> _fallingHealthBar;
    Ref<Image> _characterImage;
    float _changeFillTime = 0;
    float _changeFillDelay = 0;  ///< Real seconds.

    Ref<CharacterBase> _character;
    float _startHealth = 0;
    RoutineHandle _pendingFill;
    Tween _fillTween;
};

}  // namespace throng
