#pragma once

#include "framework/skins/ISkinReward.h"

namespace throng {

/// The keeper of one kind of skin, whichever it is.
class ISkinHandler {
public:
    virtual ~ISkinHandler() = default;

    /// The default skin when the used one is not on offer.
    virtual Ref<ISkinReward> UsedSkinReward() const = 0;
    /// Null for a skin that is not on offer.
    virtual Ref<ISkinReward> SkinForId(const std::string& id) const = 0;
    virtual bool HasResource(const SkinValue& skin) const = 0;
    virtual SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) const = 0;

    virtual void AddResource(SkinValue data) = 0;
    virtual void RemoveResource(SkinValue data) = 0;
    virtual void RemoveSkinFromProgress(const std::string& id) = 0;
    virtual void UnlockRandom() = 0;
    /// Makes sure that the default skins are owned and that some skin is in use.
    virtual void CheckDefaultPurchased() = 0;

    /// Does not ask whether the skin is owned.
    virtual void Use(const std::string& skinId) = 0;
    virtual void UseDefault() = 0;
    virtual void ResetToDefault() = 0;

    /// The skin that the win screen's bar is filling; null when none is left.
    virtual Ref<ISkinReward> GetProgressSkin() = 0;
    /// One line for each problem of the configuration.
    virtual std::string ValidateSkins() const = 0;
};

}  // namespace throng
