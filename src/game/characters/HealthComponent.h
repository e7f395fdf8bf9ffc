#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "game/characters/DamageInfo.h"

#include <vector>

namespace throng {

class AudioSystemUnit;
class CharacterBase;
class LocalCharacterSlicer;
struct CharacterColorInfo;

/// The sound of some ways to die.
struct KillSoundInfo {
    std::vector<CharacterKillType> KillTypes;
    Ref<AudioSystemUnit> Sounds;

    void Describe(Fields& fields);
};

/// A character's health, and the announcement of its death.
class HealthComponent : public Component, public IFullInititable {
public:
    Event<float> OnHealthChanged;
    Event<> OnKilled;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    /// False if the character was dead already.
    virtual bool TryDamage(const DamageInfo& info);
    /// Takes all the health that is left, so a living character ends with the kill type HealthEnd.
    virtual void ForceKill(CharacterKillType type);

    bool IsAlive() const { return _currentHealth > 0; }
    float CurrentHealth() const { return _currentHealth; }
    float StartHealth() const { return _startHealth; }
    void SetStartHealth(float health) { _startHealth = health; }
    /// When above 0, what Initialize starts from in place of StartHealth.
    float CurrentStartHealth() const { return _currentStartHealth; }
    void SetCurrentStartHealth(float health) { _currentStartHealth = health; }
    CharacterKillType KilledType() const { return _killedType; }
    const DamageInfo& LastDamageInfo() const { return _lastDamageInfo; }
    /// Null for a character that cannot be cut.
    Ref<LocalCharacterSlicer> CharacterSlicerSampleFast() const { return _characterSlicerSampleFast; }

private:
    void SetCurrentHealth(float health);
    void SetKilledType(CharacterKillType type);
    void KillByCut();
    void ApplyColor(const CharacterColorInfo& color);

    float _startHealth = 10;
    Ref<CharacterBase> _character;
    Ref<LocalCharacterSlicer> _characterSlicerSampleFast;
    std::vector<KillSoundInfo> _killSoundInfos;

    float _currentStartHealth = -1;
    float _currentHealth = 0;
    DamageInfo _lastDamageInfo;
    CharacterKillType _killedType = CharacterKillType::None;
};

}  // namespace throng
