#pragma once

#include "framework/skins/SkinRewardSO.h"
#include "framework/skins/SkinsResourcesHandler.h"
#include "game/skins/GameSkinInfos.h"

#include <optional>

namespace throng {

/// Keeps the full-body sets, and swaps the hat, cloak and colour that come with them.
class DefaultSkinResourceHandler : public SkinsResourcesHandler<DefaultSkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "default"; }
    void Initialize() override;

private:
    void SwapSet(Ref<ISkinReward> newSet);
};

/// Keeps the colours.
class ColorSkinResourceHandler : public SkinsResourcesHandler<ColorSkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "color"; }
};

/// Keeps the hats.
class HatsSkinResourceHandler : public SkinsResourcesHandler<HatsSkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "hat"; }
};

/// Keeps the cloaks.
class CloaksSkinResourceHandler : public SkinsResourcesHandler<CloaksSkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "cloak"; }
};

/// Keeps the gloves.
class GlovesSkinResourceHandler : public SkinsResourcesHandler<GlovesSkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "glove"; }
};

/// Keeps the moves that finish a fight.
class FatalitySkinResourceHandler : public SkinsResourcesHandler<FatalitySkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "fatality"; }
};

// The assets of each kind.
class DefaultSkinReward : public SkinRewardSOBase<DefaultSkinResourceHandler, LocalRendererSkinInfo> {};
class ColorSkinReward : public SkinRewardSOBase<ColorSkinResourceHandler, ColorSkinInfo> {};
class HatsSkinReward : public SkinRewardSOBase<HatsSkinResourceHandler, ObjectSkinInfo> {};
class CloaksSkinReward : public SkinRewardSOBase<CloaksSkinResourceHandler, ObjectSkinInfo> {};
class GlovesSkinReward : public SkinRewardSOBase<GlovesSkinResourceHandler, ObjectSkinInfo> {};
class FatalitySkinReward : public SkinRewardSOBase<FatalitySkinResourceHandler, FatalitySkinInfo> {};

/// The skin's look; null if there is no skin, or its look is not a Look.
template <class Look = SkinInfo>
Ref<Look> LookOf(Ref<ISkinReward> skin) {
    return skin ? skin->GetSkinInfo().As<Look>() : nullptr;
}

/// The colour that the player has chosen or, failing that, the one of the set in use.
std::optional<CharacterColorType> MainSkinColor();

}  // namespace throng
