#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "framework/skins/ISkinHandler.h"
#include "framework/skins/SkinsResourcesConfig.h"

#include <map>

namespace throng {

/// Which parts of a skin handler's data wait to be saved.
enum class SkinHandlerChangeType {
    None = 0,
    LastProgressSkin = 1,
    ProgressSkins = 2,
    UsedSkin = 4,
    PurchasedSkins = 8,
    All = -1,
};

constexpr bool IsFlags(SkinHandlerChangeType) {
    return true;
}

/// The rules of owning, paying towards and wearing skins, which are the same for every kind.
class SkinsHandlerBase : public ISkinHandler {
public:
    /// Raised just before another skin is put on.
    Event<> OnPreChangeUsedSkin;
    /// Raised after every Use, also of the skin that was in use already.
    Event<Ref<ISkinReward>> OnChangeUsedSkin;

    /// Starts the kind's save keys, and finds its configuration.
    virtual std::string_view Prefix() const = 0;

    Ref<SkinsResourcesConfig> Config() const { return _config; }
    const std::vector<Ref<RewardSO>>& AvailableSkins() const { return _config->AvailableSkins; }
    std::vector<Ref<RewardSO>> NotPurchasedSkins() const;
    Ref<ISkinReward> SkinForId(const std::string& id) const override;
    std::string ValidateSkins() const override;

    bool HasResource(const std::string& id) const;
    bool HasResource(const SkinValue& skin) const override { return HasResource(skin.SkinId); }
    void AddResource(SkinValue data) override;
    void RemoveResource(SkinValue data) override;
    void UnlockRandom() override;
    void CheckDefaultPurchased() override;
    /// Forgets all progress and puts the default skin on. Owned skins stay owned.
    void ReturnSkinsToDefault();

    const std::string& UsedSkin() const { return _usedSkin; }
    Ref<ISkinReward> UsedSkinReward() const override;
    bool IsUseDefaultSkin() const;
    void Use(const std::string& skinId) override;
    void UseDefault() override;
    void ResetToDefault() override { UseDefault(); }

    SkinProgressInfo GetSkinProgressInfo(const SkinValue& skin) const override;
    void RemoveSkinFromProgress(const std::string& id) override;
    const std::string& LastProgressRewardId() const { return _lastProgressRewardId; }
    Ref<ISkinReward> GetProgressSkin() override;
    /// Draws a new progress skin: another than the current one, whenever there is another.
    Ref<ISkinReward> RefreshProgressSkin();

    void SaveLastProgressSkin() { MarkChanged(SkinHandlerChangeType::LastProgressSkin); }
    void SaveProgressSkins() { MarkChanged(SkinHandlerChangeType::ProgressSkins); }
    void SaveUsedSkin() { MarkChanged(SkinHandlerChangeType::UsedSkin); }
    void SavePurchasedSkins() { MarkChanged(SkinHandlerChangeType::PurchasedSkins); }

protected:
    /// While OnChangeUsedSkin is raised, still the skin that was worn before.
    Ref<ISkinReward> LastUsedSkin() const { return _lastUsedSkin; }
    virtual void SkinCollected(Ref<ISkinReward> skin) { skin->SkinCollected(); }

    void FetchConfig();
    void LoadSkins();
    void SaveChangedSkins();

private:
    virtual void RequestSave() = 0;

    Ref<ISkinReward> DefaultSkin() const;
    void AddSkin(const SkinValue& skin);
    void AddProgress(const SkinValue& skin);
    void ReportUnlock(const SkinValue& skin);
    void MarkChanged(SkinHandlerChangeType part);
    std::string KeyFor(std::string_view suffix) const;

    Ref<SkinsResourcesConfig> _config;
    Ref<ISkinReward> _lastUsedSkin;
    std::map<std::string, std::vector<SkinProgressInfo>> _progressSkins;  ///< By id, for skins not yet owned.
    std::vector<std::string> _purchasedSkins;                             ///< In the order of unlocking.
    std::string _usedSkin;
    std::string _lastProgressRewardId;
    SkinHandlerChangeType _changeType = SkinHandlerChangeType::None;
};

}  // namespace throng
