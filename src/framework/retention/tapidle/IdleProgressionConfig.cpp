/*
 * Binds the upgrade assets to their fields and answers two questions about them: whether a level
 * is the last, and which asset serves a type. The strings in the Describe methods are the keys by
 * which values are found in the assets. Changing one, even just its spelling, cuts existing assets
 * off from that field.
 */
#include "framework/retention/tapidle/IdleProgressionConfig.h"

#include "engine/data/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/economy/prices/SpendSettingsBase.h"
#include "framework/retention/tapidle/IdleProgressionUiElement.h"

namespace throng::Idle {

void IdleRestrictDiffInfo::Describe(Fields& fields) {
    fields("withType", WithType);
    fields("levelDiff", LevelDiff);
    fields("minLevel", MinLevel);
}

// PriceMultiplier is left out on purpose: it is not authored in the asset but set at run time from
// the saved progress.
void IdleProgressionConfigInfoBase::Describe(Fields& fields) {
    fields("name", Name);
    fields("upgradeType", Type);  // In an asset, "type" names the class.
    fields("spendSettings", SpendSettings);
    fields("isInfinityProgression", IsInfinityProgression);
    fields("priceCurve", PriceCurve);
    fields("canUseAdOnNotEnoughCurrency", CanUseAdOnNotEnoughCurrency);
    fields("shouldSimplifyPrice", ShouldSimplifyPrice);
    fields("valueCurve", ValueCurve);
    fields("resetLevel", ResetLevel);
    fields("activeSprite", ActiveSprite);
    fields("disabledSprite", DisabledSprite);
    fields("backgroundSprite", BackgroundSprite);
    fields("disabledBackgroundSprite", DisabledBackgroundSprite);
    fields("uiTemplate", UiTemplate);
    fields("restrictInfos", RestrictInfos);
    fields("updrageImpact", UpdrageImpact);
    fields("upgradeAudio", UpgradeAudio);
    fields("failUpdrageImpact", FailUpdrageImpact);
    fields("failUpgradeAudio", FailUpgradeAudio);
    fields("effectUpgradeUi", EffectUpgradeUi);
    fields("effectUpgradeIngame", EffectUpgradeIngame);
}

// With the last price key at 10, level 9 can still be bought up to 10, and level 10 is the
// maximum. The price at that last key is therefore never charged. An endless upgrade has no
// maximum, whatever its curve's length.
bool IdleProgressionConfigInfoBase::IsMaxLevel(int level) const {
    return !IsInfinityProgression && level == ToInt(PriceCurve.Duration());
}

void IdleProgressionConfig::Describe(Fields& fields) {
    fields("configs", Configs);
    fields("maxLevelText", MaxLevelText);
    fields("priceFormat", PriceFormat);
    fields("zeroPriceFormat", ZeroPriceFormat);
    fields("adLevelText", AdLevelText);
    fields("showRealLevelNumber", ShowRealLevelNumber);
    fields("levelFormatText", LevelFormatText);
    fields("timeBetweenFreeCards", TimeBetweenFreeCards);
    fields("priceMultiplier", PriceMultiplier);
    fields("adDistributionType", AdDistributionType);
}

// If two upgrades share a type, the first in the list wins and the other is never found. Entries
// must not be null, since each one is dereferenced on the way.
Ref<IdleProgressionConfigInfoBase> IdleProgressionConfig::InfoConfig(IdleProgressionType type) const {
    const auto found = std::ranges::find_if(Configs, [type](const auto& upgrade) { return upgrade->Type == type; });
    return found != Configs.end() ? *found : nullptr;
}

}  // namespace throng::Idle
