#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/retention/characteristics/CurrentPlayerCharacteristicsInfo.h"

#include <map>
#include <span>

namespace throng {

/// What a list of stat bars needs. The implementing class must be Tracked.
class IPlayerCharacteristicsManager {
public:
    using Stats = std::map<PlayerCharacteristicsType, CurrentPlayerCharacteristicsInfo>;

    Event<const CurrentPlayerCharacteristicsInfo&> OnStatChangedEvent;

    virtual ~IPlayerCharacteristicsManager() = default;
    virtual const Stats& PlayerCharacteristics() const = 0;
};

/// The player's stats for this run. Nothing is saved: whoever owns a part sets it again at each start.
class PlayerCharacteristicsManager : public Singleton<PlayerCharacteristicsManager>,
                                     public IPlayerCharacteristicsManager {
public:
    using Infos = std::span<const PlayerCharacteristicsInfo>;

    void Initialize() override;

    const Stats& PlayerCharacteristics() const override { return _playerCharacteristics; }
    /// Clamped, and without the preview.
    float ValueForType(PlayerCharacteristicsType type) const { return _playerCharacteristics.at(type).ClampedValue(); }

    /// Replaces what the same source gave before.
    void SetPartCharacteristics(const PlayerCharacteristicsInfo& info);
    void SetPartCharacteristics(Infos infos);
    void RemovePartCharacteristics(std::string_view key, PlayerCharacteristicsType type);
    void RemoveCharacteristics(const PlayerCharacteristicsInfo& info);
    void RemoveCharacteristics(Infos infos);

    /// Previews the stat as if that part were set. The other stats keep their previews.
    void AddTemporary(const PlayerCharacteristicsInfo& info);
    // These two drop all earlier previews, silently.
    void AddOneTemporary(const PlayerCharacteristicsInfo& info) { AddListTemporary({&info, 1}); }
    void AddListTemporary(Infos infos);
    void CleanTemporary(bool silent);

private:
    Stats _playerCharacteristics;
};

}  // namespace throng
