#pragma once

#include "game/shop/ShopGameStateEntityBase.h"

namespace throng {

class GlovesSkinReward;
class ISkinReward;

/// The part of the scene that belongs to the menu.
class MenuGameStateEntity : public GameStateEntity<MenuGameStateEntity> {};

/// The shop of colours.
class ColorGameStateEntity : public ShopGameStateEntityBase<ColorGameStateEntity> {
protected:
    void ShowStateScreen() override;
};

/// The shop of full-body sets.
class SetsGameStateEntity : public ShopGameStateEntityBase<SetsGameStateEntity> {
protected:
    void ShowStateScreen() override;
};

/// The shop of hats, cloaks and gloves. Its characters wear gloves only on the gloves' page.
class HairsGameStateEntity : public ShopGameStateEntityBase<HairsGameStateEntity> {
public:
    void Describe(Fields& fields) override;

    void Hide() override;
    void ApplyNewSection(ShopSectionBase& section) override;

protected:
    void ShowStateScreen() override;

private:
    void WearGloves(Ref<ISkinReward> gloves);

    Ref<GlovesSkinReward> _emptySkinGlove;
};

/// The shop of finishing moves, whose characters perform each move that is chosen.
class FatalityGameStateEntity : public ShopGameStateEntityBase<FatalityGameStateEntity> {
public:
    void Hide() override;
    void ApplyNewSection(ShopSectionBase& section) override;

protected:
    void ShowStateScreen() override;

private:
    void SetIsShop(bool isShop);
    void PerformMove();
};

}  // namespace throng
