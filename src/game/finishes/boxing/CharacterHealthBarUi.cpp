/*
 * Shows a fighter's health as two bars, one that jumps to the new value and one that follows after
 * a delay. Show() subscribes to the character's health and draws it at once; later changes come in
 * animated until Hide() unsubscribes.
 */
#include "game/finishes/boxing/CharacterHealthBarUi.h"

#include "engine/canvas/UiTweens.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/core/time/DelayManager.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/HealthComponent.h"

namespace throng {

void CharacterHealthBarUi::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("currentHealthBar", _currentHealthBar);
    fields("fallingHealthBar", _fallingHealthBar);
    fields("characterImage", _characterImage);
    fields("changeFillTime", _changeFillTime);
    fields("changeFillDelay", _changeFillDelay);
}

void CharacterHealthBarUi::Show() {
    if (!_character)
        return;
    HealthComponent& health = *_character->GetHealthComponent();
    health.OnHealthChanged.AddUnique(Bind(this, &CharacterHealthBarUi::OnHealthChanged));
    // Set before the refresh, which divides by it.
    _startHealth = health.StartHealth();
    RefreshHealth(health.CurrentHealth(), /*isAnimate=*/false);
    _characterImage->SetColor(_character->CharacterColor());
}

void CharacterHealthBarUi::Hide() {
    if (_character)
        _character->GetHealthComponent()->OnHealthChanged.RemoveOwner(*this);
}

void CharacterHealthBarUi::RefreshHealth(float newValue, bool isAnimate, Action<> callback) {
    // A new change replaces the one still waiting or running, so two tweens don't pull at the same
    // bar.
    _pendingFill.Stop();
    _fillTween.Kill();
    const float fill = _startHealth > 0 ? newValue / _startHealth : 0;
    const bool hasRisen = fill > _currentHealthBar->FillAmount();
    // On a fall from 0.8 to 0.5 the current bar jumps to 0.5 and the falling bar stays at 0.8
    // until the delay is over. On a rise the roles swap, and the falling bar shows ahead where the
    // current one is going.
    const Ref<Image> leading = hasRisen ? _fallingHealthBar : _currentHealthBar;
    const Ref<Image> trailing = hasRisen ? _currentHealthBar : _fallingHealthBar;
    leading->SetFillAmount(fill);
    if (!isAnimate) {
        trailing->SetFillAmount(fill);
        callback();
        return;
    }
    _pendingFill = DelayManager::Instance()->ExecuteInTimeUnscaled(
        _changeFillDelay, Bind(this, [this, trailing, fill, callback = std::move(callback)] {
            _fillTween = Tweens::Fill(trailing, fill, _changeFillTime).OnComplete(callback);
        }));
}

}  // namespace throng
