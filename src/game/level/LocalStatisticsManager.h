#pragma once

#include "framework/save/DataSaverSingleton.h"
#include "game/level/LastLevelInfo.h"
#include "game/settings/CharacterColorType.h"

#include <string_view>

namespace throng {

/// The few things that this game remembers beside the framework's play counters.
class LocalStatisticsManager : public DataSaverSingleton<LocalStatisticsManager> {
public:
    static constexpr std::string_view ColorTypeSaveKey = "character_color_type";
    static constexpr std::string_view RewardButtonSaveKey = "reward_button_level_number";
    static constexpr std::string_view LastBoxHealthSaveKey = "last_boxing_enemy_health";
    static constexpr std::string_view LevelInfoSaveKey = "last_level_info";

    /// What the boss had left after a lost fight.
    float LastBoxingEnemyHealth() const { return _lastBoxingEnemyHealth; }
    void SetLastBoxingEnemyHealth(float health) { Change(_lastBoxingEnemyHealth, health); }

    LastLevelInfo GetLastLevelInfo() const { return _lastLevelInfo; }
    void SetLastLevelInfo(LastLevelInfo info) { Change(_lastLevelInfo, info); }

    /// Counts wins towards the next offer of a video.
    int RewardButtonLevelNumber() const { return _rewardButtonLevelNumber; }
    void SetRewardButtonLevelNumber(int number) { Change(_rewardButtonLevelNumber, number); }

    /// The crowd's colour. It is not saved.
    CharacterColorType GetCharacterColorType() const { return _characterColorType; }
    void SetCharacterColorType(CharacterColorType type) { Change(_characterColorType, type); }

    bool ShouldSaveOnlyDataChange() const override { return true; }
    void SaveData() override;
    void LoadData() override;

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        SetSaveDataChanged(true);
    }

    float _lastBoxingEnemyHealth = 0;
    LastLevelInfo _lastLevelInfo;
    int _rewardButtonLevelNumber = 0;
    CharacterColorType _characterColorType{};
};

}  // namespace throng
