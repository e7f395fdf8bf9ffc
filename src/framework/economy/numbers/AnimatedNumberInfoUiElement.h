#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/core/pools/OptimizedPoolContainer.h"
#include "framework/effects/EffectSpawnInfo.h"

namespace throng {

class CommonLevel;
class DynamicUiElement;
class TextUniversal;

/// A pooled text that plays its tween at some point and then returns to its pool by itself.
class AnimatedNumberInfoUiElement : public Component, public IUnorderedListElement, public IOptimizedPoolEntity {
public:
    void Describe(Fields& fields) override;
    void SwitchPoolObjectActivity(bool isActive) override;

    /// Call it after taking the number from its pool, and before Initialize.
    void SetupForTransform(const SceneObject& root);
    /// The callback runs only if the tween plays to its end.
    virtual void Initialize(std::string_view text, Color color, Action<> callback = nullptr);
    virtual void Dispose();

private:
    void OnCreate() override;
    void Complete();

    Ref<TextUniversal> _text;
    std::string _textFormat = "-{0}";
    Ref<DynamicUiElement> _dynamicUiElement;
    PoolType _poolType = PoolType::Default;
    Action<> _callback;
};

/// A floating number that does not outlast the level in which it was shown.
class OnLevelAnimatedNumberInfoUiElement : public AnimatedNumberInfoUiElement {
public:
    void Initialize(std::string_view text, Color color, Action<> callback = nullptr) override;
    void Dispose() override;

private:
    void LeaveLevel();

    Ref<CommonLevel> _level;
};

}  // namespace throng
