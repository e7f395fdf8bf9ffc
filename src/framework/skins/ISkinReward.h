#pragma once

#include "engine/base/Ref.h"
#include "framework/skins/SkinInfo.h"
#include "framework/skins/SkinValue.h"

#include <vector>

namespace throng {

class ISkinHandler;
class Sprite;

/// A skin of any kind. Every one is also a RewardSO.
class ISkinReward {
public:
    virtual ~ISkinReward() = default;

    virtual std::string Id() const = 0;
    /// The asset's name.
    virtual const std::string& Name() const = 0;
    /// The name that the player sees.
    virtual std::string GetText() const = 0;
    virtual const std::string& SkinType() const = 0;
    virtual const std::string& GetSkinRarity() const = 0;
    virtual Ref<Sprite> GetSprite() const = 0;
    virtual Ref<Sprite> InactiveSprite() const = 0;
    /// The look.
    virtual Ref<SkinInfo> GetSkinInfo() = 0;
    virtual ISkinHandler& SkinHandler() const = 0;

    virtual const std::string& UnlockType() const = 0;
    virtual void SetUnlockType(std::string unlockType) = 0;
    virtual bool IsDefault() const = 0;
    virtual void SetIsDefault(bool isDefault) = 0;
    virtual bool IsUsed() const = 0;
    SkinState CurrentSkinState() const;

    /// What each way of unlocking asks for.
    virtual const std::vector<SkinProgressInfo>& SkinGetInfos() const = 0;
    /// The primary way's requirement.
    SkinProgressInfo GetInfo() const;
    /// That way's requirement, or (MainCurrency, 0).
    SkinProgressInfo GetSkinInfo(SkinGetType type) const;
    /// What has been paid on that way.
    SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const;
    bool IsProgressCompleted(SkinGetType type) const;

    /// Unlocks the skin.
    virtual void Collect() = 0;
    /// Adds progress, and if asked unlocks the skin once that way is paid in full.
    void Collect(SkinValue info, bool shouldCollectAfterComplete);
    void TryCollect(SkinGetType type);
    virtual void UnCollect() = 0;
    void ResetProgressSkin();
    virtual void Use() = 0;
    /// Called when a skin that is not a default one has been unlocked.
    virtual void SkinCollected() {}
};

}  // namespace throng
