#pragma once

#include "engine/animation/Animatable.h"
#include "engine/scene/Component.h"

namespace throng {

/// Fades and locks everything below it. At alpha 0 it still takes touches.
class CanvasGroup final : public Component, public Animatable {
public:
    void Describe(Fields& fields) override;
    void ListAnimatedProperties(AnimatedProperties& properties) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When off, the controls below do not react, though they still absorb touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
    /// When off, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool shouldBlock) { _blocksRaycasts = shouldBlock; }
    bool IgnoresParentGroups() const { return _ignoreParentGroups; }

    /// Whether no group on or above the object locks it.
    static bool AllowInteraction(const SceneObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace throng
