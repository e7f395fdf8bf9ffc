/*
 * Joins the reward asset and the skin interface in one class, so that a skin can be handed out
 * like any reward. The asset holds the id, texts and requirements, while the handler T holds what
 * is owned and worn. Collecting goes through the reward base, and using goes straight to the
 * handler. The second template adds a look of a concrete type.
 */
#pragma once

#include "engine/render/Texture.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/skins/ISkinHandler.h"

namespace throng {

/// A skin whose ownership the handler T keeps.
template <class T>
class SkinRewardSO : public CustomizableRewardSO<T, SkinValue>, public ISkinReward {
    using Base = CustomizableRewardSO<T, SkinValue>;

public:
    using ISkinReward::Collect;

    // The base's fields are described first, then those that each skin shares.
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("skin", _skin);
        fields("skinName", _skinName);
        fields("skinType", _skinType);
        fields("skinRarity", _skinRarity);
        fields("weight", _weight);
        fields("inactiveSprite", _inactiveSprite);
        fields("skinGetInfos", _skinGetInfos);
    }

    std::string Id() const override { return _skin.SkinId; }
    // Both bases offer a name, and this settles on the asset's.
    const std::string& Name() const override { return Asset::Name(); }
    std::string GetText() const override { return _skinName; }
    const std::string& SkinType() const override { return _skinType; }
    // The reward type is the skin type, so each kind of skin is a reward type of its own.
    std::string RewardType() const override { return _skinType; }
    const std::string& GetSkinRarity() const override { return _skinRarity; }
    float RewardWeight() const override { return _weight; }
    Ref<Sprite> GetSprite() const override { return Base::GetSprite(); }
    Ref<Sprite> InactiveSprite() const override { return _inactiveSprite; }
    const std::vector<SkinProgressInfo>& SkinGetInfos() const override { return _skinGetInfos; }
    ISkinHandler& SkinHandler() const override { return this->Handler(); }
    // The asset's fields fill only the id and unlock type, so Progress.Value stays 0, which
    // SkinsHandlerBase::AddResource takes as a request to unlock rather than to pay.
    SkinValue DataForAdd() const override { return _skin; }

    const std::string& UnlockType() const override { return _skin.UnlockType; }
    void SetUnlockType(std::string unlockType) override { _skin.UnlockType = std::move(unlockType); }
    bool IsDefault() const override {
        // The handler marks its default skins when it is made.
        this->Handler();
        return _isDefault;
    }
    void SetIsDefault(bool isDefault) override { _isDefault = isDefault; }
    bool IsUsed() const override { return this->Handler().UsedSkin() == _skin.SkinId; }
    // A skin can be collected once: after the handler owns its id this turns false.
    bool CanCollect() const override { return !SkinHandler().HasResource(_skin); }

    // Calls made through ISkinReward are passed on to the reward base's own implementation.
    void Collect() override { Base::Collect(); }
    void UnCollect() override { Base::UnCollect(); }
    void Use() override { SkinHandler().Use(_skin.SkinId); }

private:
    SkinValue _skin;
    std::string _skinName;
    std::string _skinType;
    std::string _skinRarity = SkinRarity::Common;
    float _weight = 0;
    Ref<Sprite> _inactiveSprite;
    std::vector<SkinProgressInfo> _skinGetInfos;  ///< The first is the primary way.
    // Not described as a field: the handler clears and sets it in CheckDefaultPurchased.
    bool _isDefault = false;
};

/// A skin of the handler U with a look of type SI.
template <class U, std::derived_from<SkinInfo> SI>
class SkinRewardSOBase : public SkinRewardSO<U> {
public:
    using ISkinReward::GetSkinInfo;

    void Describe(Fields& fields) override {
        SkinRewardSO<U>::Describe(fields);
        fields("skinInfo", _skinInfo);
    }

    // The look is a member, so the Ref points into this asset and not at a separate object.
    Ref<SkinInfo> GetSkinInfo() override { return &_skinInfo; }
    const SI& TypedSkinInfo() const { return _skinInfo; }

private:
    SI _skinInfo;
};

}  // namespace throng
