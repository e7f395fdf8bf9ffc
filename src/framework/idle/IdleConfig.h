#pragma once

#include "engine/device/Haptics.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
class ParticleSystem;
class Sprite;

namespace IdleTypes {
inline constexpr auto IdleMoneys = "Moneys";
inline constexpr auto Force = "Force";
inline constexpr auto Speed = "Speed";
inline constexpr auto Evasion = "Evasion";
}  // namespace IdleTypes

/// A card's value and price at one level.
struct IdleLevelInfo {
    float modificator = 0;
    int price = 0;
};

/// One upgrade card, whose price and value are linear in its level.
struct IdleCardConfig {
    std::string idleType;
    Ref<Sprite> cardIcon;
    Ref<Sprite> disabledCardIcon;
    std::string name;
    int positionIndex = 0;  ///< The cards' indices must be distinct and run from 0.
    int startPrice = 0;
    int priceChangeValue = 0;
    float startModificator = 0;
    float modificatorChangeValue = 0;
    int maxLevel = 0;
    Ref<ParticleSystem> effectUpgradeUi;
    Ref<ParticleSystem> effectUpgradeIngame;

    void Describe(Fields& fields);

    int Price(int level) const { return startPrice + priceChangeValue * (level - 1); }
    float Modificator(int level) const { return startModificator + modificatorChangeValue * static_cast<float>(level); }
    bool IsMaxLevel(int level) const { return maxLevel == level + 1; }
};

/// The upgrade cards, and how buying one feels.
class IdleConfig : public Asset {
public:
    std::vector<IdleCardConfig> idleCardConfigs;
    HapticType levelUpImpact = HapticType::MediumImpact;
    HapticType failLevelUpImpact = HapticType::None;
    Ref<AudioSystemUnit> levelUpCardSound;
    Ref<AudioSystemUnit> failLevelUpCardSound;
    std::string LevelFormatText = " {0}";
    float TimeBetweenFreeCards = 30;  ///< Seconds.

    void Describe(Fields& fields) override;

    /// Null when there is no such card.
    const IdleCardConfig* GetIdleConfig(std::string_view type) const;
    /// Throws when there is no such card.
    const IdleCardConfig& RequireIdleConfig(std::string_view type) const;
    IdleLevelInfo GetIdleLevelInfo(std::string_view type, int level) const;
    static IdleLevelInfo GetIdleLevelInfo(int level, const IdleCardConfig& config);
};

}  // namespace throng
