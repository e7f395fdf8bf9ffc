#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/animation/DynamicShowHideUiElementsSequence.h"

namespace throng {

class AudioSystemUnit;
class Image;
class RewardSO;
class Sprite;
class TextUniversal;

/// Shows one reward, and hands it over.
class RewardUIElementBase : public Component {
public:
    Event<Ref<RewardUIElementBase>> OnCollected;

    void Describe(Fields& fields) override;

    virtual void Initialize(Ref<RewardSO> info);
    virtual void Dispose() { _reward = nullptr; }
    virtual void Collect(bool shouldCollectReward);
    virtual void Hide();
    virtual void Refresh();

    Ref<SceneObject> ImageTransform() const;
    Ref<Sprite> GetSprite() const;
    Ref<RewardSO> Reward() const { return _reward; }

private:
    Ref<TextUniversal> _rewardText;  ///< Optional.
    Ref<Image> _rewardImage;
    GameObjectsSwitcher _collectSwitcher;  ///< On until the reward is collected.
    DynamicShowHideUiElementsSequence _sequence;
    float _spawnSoundDelay = 0;
    Ref<AudioSystemUnit> _spawnSound;
    Ref<RewardSO> _reward;
};

/// A currency reward that flies to its panel, and is always paid when the first piece arrives.
class CurrencyRewardUIElement : public RewardUIElementBase {
public:
    void Collect(bool shouldCollectReward) override;
};

}  // namespace throng
