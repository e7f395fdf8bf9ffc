/*
 * Keeps a character's health and turns its loss into a death, with events, a sound, a push on the
 * ragdoll and a report to CorpseKeeper. Blows, cuts and forced kills all end in TryDamage, which
 * ignores a dead character. OnKilled is raised while the health is being set, before TryDamage
 * writes the kill type HealthEnd.
 */
#include "game/characters/HealthComponent.h"

#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/effects/EffectSpawner.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/characters/ragdoll/LocalCharacterSlicer.h"
#include "game/level/CorpseKeeper.h"

#include <algorithm>

namespace throng {

void KillSoundInfo::Describe(Fields& fields) {
    fields("killTypes", KillTypes);
    fields("sounds", Sounds);
}

void HealthComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("startHealth", _startHealth);
    fields("character", _character);
    fields("characterSlicerSampleFast", _characterSlicerSampleFast);
    fields("killSoundInfos", _killSoundInfos);
}

void HealthComponent::Initialize() {
    // Runs once for an unset value: -1 becomes the start health, 10 by default, and later calls
    // start from that again.
    if (_currentStartHealth <= 0)
        _currentStartHealth = _startHealth;
    SetCurrentHealth(_currentStartHealth);
    if (_characterSlicerSampleFast)
        _characterSlicerSampleFast->OnCharacterSlicerDead.AddUnique(Bind(this, &HealthComponent::KillByCut));
    _character->OnColorChanged.AddUnique(Bind(this, &HealthComponent::ApplyColor));
    ApplyColor(_character->GetCharacterColorInfo());
}

void HealthComponent::Dispose() {
    if (_characterSlicerSampleFast)
        _characterSlicerSampleFast->OnCharacterSlicerDead.RemoveOwner(*this);
    _character->OnColorChanged.RemoveOwner(*this);
}

bool HealthComponent::TryDamage(const DamageInfo& info) {
    if (!IsAlive())
        return false;
    // Stored before the health changes, so listeners to the events can read the blow. Health isn't
    // held at 0: from 6, a blow of 8 leaves -2, and OnHealthChanged passes that on.
    _lastDamageInfo = info;
    SetCurrentHealth(_currentHealth - info.Damage);
    if (!IsAlive()) {
        SetKilledType(CharacterKillType::HealthEnd);
        _character->GetCharacterRagdollController()->AddForce(_lastDamageInfo.ForceDirection *
                                                              _lastDamageInfo.ForceMultiplier);
        CorpseKeeper::Report(Object(), _character);
    }
    return true;
}

void HealthComponent::ForceKill(CharacterKillType type) {
    // The type is set ahead of the damage so that OnKilled listeners find it, for example Cutting,
    // in KilledType.
    SetKilledType(type);
    if (type == CharacterKillType::Disappeared)
        Object().SetActive(false);
    TryDamage({.Damage = _currentHealth});
}

void HealthComponent::SetCurrentHealth(float health) {
    _currentHealth = health;
    OnHealthChanged.Raise(health);
    if (health <= 0)
        OnKilled.Raise();
}

void HealthComponent::SetKilledType(CharacterKillType type) {
    _killedType = type;
    // The first entry that lists the type wins; a type in no entry is silent.
    const auto sound = std::ranges::find_if(
        _killSoundInfos, [&](const KillSoundInfo& info) { return std::ranges::count(info.KillTypes, type) > 0; });
    if (sound != _killSoundInfos.end())
        SfxAudioSystem::Instance()->Play(sound->Sounds);
}

void HealthComponent::KillByCut() {
    ForceKill(CharacterKillType::Cutting);
}

void HealthComponent::ApplyColor(const CharacterColorInfo& color) {
    if (!_characterSlicerSampleFast)
        return;
    _characterSlicerSampleFast->SetDefaultSliceMaterial(color.MainMaterial);
    if (const Ref<EffectSpawner> blood = _characterSlicerSampleFast->BloodEffect())
        blood->Info.SourceEffect = color.SliceParticle;
}

}  // namespace throng
