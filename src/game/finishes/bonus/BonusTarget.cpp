/*
 * Keeps a marker's value and writes it on the marker; subclasses add the colouring.
 */
#include "game/finishes/bonus/BonusTarget.h"

#include "engine/base/Text.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void BonusTarget::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
    fields("format", _format);
    fields("collideEffect", _collideEffect);
    fields("bonusvalue", _bonusvalue);
}

void BonusTarget::SetValue(float value) {
    _bonusvalue = value;
    // The value is kept even without a text. With the default format, 1.5 reads as x1.5.
    if (_text)
        _text->SetText(FormatText(_format, FormatNumber(value, "F1")));
}

void BonusTarget::Collide() {
    EffectsUtils::Spawn(_collideEffect);
}

}  // namespace throng
