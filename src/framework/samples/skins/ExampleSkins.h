#pragma once

#include "framework/shop/buttons/ShopButtons.h"
#include "framework/shop/sections/HorizontalShopSection.h"
#include "framework/skins/SkinRewardSO.h"
#include "framework/skins/SkinsResourcesHandler.h"
#include "framework/skins/looks/SkinLooks.h"

namespace throng {

/// The least that a kind of skin needs: a keeper with a prefix, which also finds the kind's configuration.
class ExampleSkinResourceHandler : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
public:
    std::string_view Prefix() const override { return "example"; }
};

/// A skin of that kind, which swaps meshes and materials.
class ExampleSkinReward : public SkinRewardSOBase<ExampleSkinResourceHandler, RendererSkinInfo> {
public:
    const std::string& SkinType() const override {
        static const std::string type = SkinTypes::Default;
        return type;
    }
    std::string RewardType() const override { return SkinType(); }
};

// Its parts of a shop, for a kind that wants to change them.
class ExampleSkinShopButton : public HorizontalShopButton {};
class ExampleSkinShopSection : public HorizontalShopSection {};
struct ExampleSkinSubsectionInfo : ShopSubsectionBaseInfo {};

}  // namespace throng
