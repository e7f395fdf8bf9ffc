#pragma once

#include "engine/scene/Asset.h"

namespace throng {

class RewardUIElementBase;
class Sprite;

/// What RewardType answers for the framework's own rewards. A skin answers its skin type instead.
namespace RewardTypes {
inline constexpr auto CurrencyMain = "Main";
inline constexpr auto Skin = "Skin";
inline constexpr auto Key = "Key";
inline constexpr auto Chest = "Chest";
}  // namespace RewardTypes

/// Something that the player can be given.
class RewardSO : public Asset {
public:
    void Describe(Fields& fields) override;

    /// The template that shows this reward.
    virtual Ref<RewardUIElementBase> UiElement() const { return _uiElement; }
    virtual bool CanCollect() const = 0;
    virtual float RewardWeight() const = 0;
    virtual std::string RewardType() const = 0;
    virtual Ref<Sprite> GetSprite() const { return _sprite; }
    virtual std::string GetText() const = 0;
    /// Names the reward in saves.
    virtual std::string Id() const { return GetText(); }

    virtual void Collect() = 0;
    virtual void UnCollect() = 0;
    virtual void Use() {}

    /// Lasts until it is set again, for every user of this asset.
    float RewardMultiplier() const { return _rewardMultiplier; }
    void SetRewardMultiplier(float multiplier) { _rewardMultiplier = multiplier; }

private:
    Ref<Sprite> _sprite;
    Ref<RewardUIElementBase> _uiElement;
    float _rewardMultiplier = 1;
};

/// A reward that hands data of type D to the resource handler H.
template <class H, class D>
class CustomizableRewardSO : public RewardSO {
public:
    virtual H& Handler() const { return H::Instance(); }
    virtual D DataForAdd() const = 0;

    void Collect() override { Handler().AddResource(DataForAdd()); }
    void UnCollect() override { Handler().RemoveResource(DataForAdd()); }
};

}  // namespace throng
