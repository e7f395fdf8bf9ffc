#pragma once

#include "engine/scene/Component.h"

namespace throng {

class EffectSpawner;
class TextUniversal;

/// A marker on a finish's track that stands for a multiplier of the reward.
class BonusTarget : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return _bonusvalue; }
    void SetValue(float value);
    /// Takes one of the plain looks, or, once reached, the look for that share of the track.
    virtual void SetProgress(float /*progress*/, bool /*isDefault*/, int /*defaultIndex*/) {}
    /// Something has landed on it.
    void Collide();

private:
    Ref<TextUniversal> _text;
    std::string _format = "x{0}";
    Ref<EffectSpawner> _collideEffect;
    float _bonusvalue = 0;
};

}  // namespace throng
