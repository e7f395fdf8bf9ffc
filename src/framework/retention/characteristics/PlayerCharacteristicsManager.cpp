/*
 * Builds one running stat for each configured type and routes changes to it by type and source
 * key. Real changes go through SetValueForKey, whose event is passed on as OnStatChangedEvent;
 * previews touch only the offset, so the methods here raise that event themselves. Initialize has
 * to run first, since the lookups use at(), which throws for a type that was not configured.
 */
#include "framework/retention/characteristics/PlayerCharacteristicsManager.h"

#include "framework/core/math/MathUtils.h"
#include "framework/startup/GameManager.h"

namespace throng {

void PlayerCharacteristicsManager::Initialize() {
    for (const auto& entity : GameManager::Instance()->GetConfigOrDefault<PlayerCharacteristicsConfig>()->Entities()) {
        // try_emplace leaves an existing entry alone, so of two entities with the same type the
        // first one wins.
        const auto [entry, isNew] = _playerCharacteristics.try_emplace(entity->DefaultInfo.Type, entity);
        if (!isNew) {
            Log::Error("The stat {} is configured twice", EnumName(entry->first));
            continue;
        }
        // Subscribed before the base part is set, so that listeners hear of that first value too.
        entry->second.OnValueAdded +=
            Bind(this, [this](const CurrentPlayerCharacteristicsInfo& stat) { OnStatChangedEvent.Raise(stat); });
        SetPartCharacteristics(entity->DefaultInfo);
    }
}

void PlayerCharacteristicsManager::SetPartCharacteristics(const PlayerCharacteristicsInfo& info) {
    _playerCharacteristics.at(info.Type).SetValueForKey(info.Id->Key(), info.Value);
}

void PlayerCharacteristicsManager::SetPartCharacteristics(Infos infos) {
    for (const PlayerCharacteristicsInfo& info : infos)
        SetPartCharacteristics(info);
}

void PlayerCharacteristicsManager::RemovePartCharacteristics(std::string_view key, PlayerCharacteristicsType type) {
    // A part of 0 adds nothing to the sum, which is how a source is taken away.
    _playerCharacteristics.at(type).SetValueForKey(key, 0);
}

void PlayerCharacteristicsManager::RemoveCharacteristics(const PlayerCharacteristicsInfo& info) {
    RemovePartCharacteristics(info.Id->Key(), info.Type);
}

void PlayerCharacteristicsManager::RemoveCharacteristics(Infos infos) {
    for (const PlayerCharacteristicsInfo& info : infos)
        RemoveCharacteristics(info);
}

void PlayerCharacteristicsManager::AddTemporary(const PlayerCharacteristicsInfo& info) {
    CurrentPlayerCharacteristicsInfo& stat = _playerCharacteristics.at(info.Type);
    // The offset is the difference from what the same source gives now: a part of 5 in place of 3
    // previews +2, and a key with no part yet previews its whole value.
    stat.SetValueOffset(info.Value - stat.GetValueForKey(info.Id->Key()));
    OnStatChangedEvent.Raise(stat);
}

void PlayerCharacteristicsManager::AddListTemporary(Infos infos) {
    CleanTemporary(true);
    for (const PlayerCharacteristicsInfo& info : infos)
        AddTemporary(info);
}

void PlayerCharacteristicsManager::CleanTemporary(bool silent) {
    for (auto& [type, stat] : _playerCharacteristics) {
        // Read before the reset, so that only stats whose preview really goes away are announced.
        const bool hadPreview = !MathUtils::IsEquals(stat.ValueOffset(), 0);
        stat.SetValueOffset(0);
        if (hadPreview && !silent)
            OnStatChangedEvent.Raise(stat);
    }
}

}  // namespace throng
