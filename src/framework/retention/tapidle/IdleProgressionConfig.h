#pragma once

#include "engine/base/Curve.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Asset.h"

namespace throng {

class AudioSystemUnit;
class ParticleSystem;
class SpendSettingsBase;
class Sprite;

namespace Idle {

class IdleProgressionUiElement;

enum class IdleProgressionType { None, PassiveIncome, IngameIncome, Force, Speed, NewElement, AddMoney, Capacity };

/// Which locked upgrades are offered for a video.
enum class IdleProgressionAdDistributionType { None, LastUpgraded, AllAvailable };

/// Stops an upgrade that has reached `MinLevel` while it is `LevelDiff` or more real levels ahead of another.
struct IdleRestrictDiffInfo {
    IdleProgressionType WithType = IdleProgressionType::None;
    int LevelDiff = 0;
    int MinLevel = -1;

    void Describe(Fields& fields);
};

/// One upgrade of a tapping game: its price and value by level, and how its card looks.
class IdleProgressionConfigInfoBase : public Asset {
public:
    std::string Name;  ///< The card's header, not the asset's name.
    IdleProgressionType Type = IdleProgressionType::None;
    Ref<SpendSettingsBase> SpendSettings;
    bool IsInfinityProgression = false;
    Curve PriceCurve;  ///< Its last key stands at the last level.
    bool CanUseAdOnNotEnoughCurrency = true;
    bool ShouldSimplifyPrice = true;
    Curve ValueCurve;
    int ResetLevel = 0;
    Ref<Sprite> ActiveSprite;
    Ref<Sprite> DisabledSprite;
    Ref<Sprite> BackgroundSprite;
    Ref<Sprite> DisabledBackgroundSprite;
    Ref<IdleProgressionUiElement> UiTemplate;
    std::vector<IdleRestrictDiffInfo> RestrictInfos;
    HapticType UpdrageImpact = HapticType::MediumImpact;
    Ref<AudioSystemUnit> UpgradeAudio;
    HapticType FailUpdrageImpact = HapticType::MediumImpact;
    Ref<AudioSystemUnit> FailUpgradeAudio;
    Ref<ParticleSystem> EffectUpgradeUi;
    Ref<ParticleSystem> EffectUpgradeIngame;
    float PriceMultiplier = 1;  ///< Set by the manager.

    void Describe(Fields& fields) override;

    float Price(int level) const { return ValueForLevel(PriceCurve, level) * PriceMultiplier; }
    float Value(int level) const { return ValueForLevel(ValueCurve, level); }
    bool IsMaxLevel(int level) const;
    static float ValueForLevel(const Curve& curve, int level) { return curve.Evaluate(static_cast<float>(level)); }
};

/// The upgrades of a tapping game, and the rules and texts that they share.
class IdleProgressionConfig : public Asset {
public:
    std::vector<Ref<IdleProgressionConfigInfoBase>> Configs;
    std::string MaxLevelText = "MAX";
    std::string PriceFormat = "{0}";
    std::string ZeroPriceFormat = "FREE";
    std::string AdLevelText = "FREE";
    bool ShowRealLevelNumber = true;
    std::string LevelFormatText = " {0}";
    float TimeBetweenFreeCards = 30;             ///< Seconds.
    Curve PriceMultiplier = Curve::Constant(1);  ///< What a reset multiplies prices by, by completed levels.
    IdleProgressionAdDistributionType AdDistributionType = IdleProgressionAdDistributionType::LastUpgraded;

    void Describe(Fields& fields) override;

    /// Null if there is no upgrade of that type.
    Ref<IdleProgressionConfigInfoBase> InfoConfig(IdleProgressionType type) const;
    float PriceMultiplierForIndex(int index) const { return PriceMultiplier.Evaluate(static_cast<float>(index)); }
};

}  // namespace Idle

}  // namespace throng
