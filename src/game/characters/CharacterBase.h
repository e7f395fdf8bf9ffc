#pragma once

#include "engine/base/Event.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/math/VectorAxis.h"
#include "framework/core/time/MulticallLockerManager.h"
#include "framework/device/settings/TweenInfo.h"
#include "game/characters/CharacterTeam.h"
#include "game/characters/DamageInfo.h"
#include "game/settings/CharacterColorInfo.h"

#include <array>
#include <memory>
#include <vector>

namespace throng {

class CharacterAnimatorController;
class CharacterMovingController;
class CharacterRagdollController;
class EffectSpawner;
class HealthComponent;
class ISkinReward;
class SpawnedEffect;

/// The abilities of a character that can be switched.
enum class CharacterActivityType { All = -1, None = 0, Move = 1 };
constexpr bool IsFlags(CharacterActivityType) {
    return true;
}

/// The groups of a character's objects that can be switched.
enum class CharacterObjectActivityType { All = -1, None = 0, MoveEffect = 1 };
constexpr bool IsFlags(CharacterObjectActivityType) {
    return true;
}

/// Objects of a character that are switched together.
struct CharacterObjectInfo {
    CharacterObjectActivityType Type = CharacterObjectActivityType::None;
    std::vector<Ref<SceneObject>> Objects;

    void Describe(Fields& fields);
};

/// The root of a figure: it has a team and a colour, and wires up its parts. Its owner initialises and disposes it.
class CharacterBase : public Component, public IFullInititable {
public:
    Event<CharacterTeam> OnTeamChanged;
    Event<const CharacterColorInfo&> OnColorChanged;
    Event<> OnCharacterFinished;

    /// The colour that the player's skins call for; None if they name none.
    static CharacterColorType GetMainColorType();

    void Describe(Fields& fields) override;
    /// May be called again on a living character, which then starts afresh.
    void Initialize() override;
    void Dispose() override;
    virtual void StartLevel();

    CharacterTeam GetCharacterTeam() const { return _currentTeam; }
    /// The team that data gives it, before it starts.
    CharacterTeam StartCharacterTeam() const { return _startCharacterTeam; }
    void SetCharacterTeam(CharacterTeam team);

    CharacterColorType GetCharacterColorType() const { return _characterColorInfo.Type; }
    /// A neutral figure keeps the colour without showing it.
    void SetCharacterColorType(CharacterColorType type);
    const CharacterColorInfo& GetCharacterColorInfo() const { return _characterColorInfo; }
    virtual Color CharacterColor() const { return _characterColorInfo.Color; }
    /// The colour that it takes on joining the player's team.
    CharacterColorType PlayerColorType() const { return _playerColorType; }
    void SetPlayerColorType(CharacterColorType type) { _playerColorType = type; }

    virtual void KillCharacter(CharacterKillType killType);
    /// The reaction to a death of any kind.
    virtual void KillCharacter();
    /// Kills a character that has a death layer below it and no ground.
    void CheckGround();
    void FinishCharacter();
    bool IsFinished() const { return _isFinished; }
    void HideCharacter(bool shouldDispose);
    /// Paints the ground, at the height of that below the character.
    void LeaveSplatBelow(Vector3 point);

    /// Brings the target to the height of the ground below the character, if that is near.
    void LocateToGround(SceneObject& target) const;
    /// Grows one axis by the tween's value.
    void ChangeScale(const TweenInfo& tweenInfo, VectorAxis axis);
    Vector3 TargetScale() const { return _targetScale; }

    void PlayStarEffect();
    void StopStarEffect();
    bool ShouldRecruitEffectSpawn() const { return _shouldRecruitEffectSpawn; }
    void SetShouldRecruitEffectSpawn(bool shouldSpawn) { _shouldRecruitEffectSpawn = shouldSpawn; }

    void SwitchCharacterAvailability(bool isAvailable, CharacterActivityType switchActivityType);
    virtual void SwitchCharacterObjectAvailability(bool isAvailable, CharacterObjectActivityType type);

    Ref<SceneObject> CenterPoint() const { return _centerPoint ? _centerPoint : Ref<SceneObject>(Object()); }
    Ref<HealthComponent> GetHealthComponent() const { return _healthComponent; }
    Ref<CharacterMovingController> GetCharacterMovingController() const { return _characterMovingController; }
    Ref<CharacterAnimatorController> GetCharacterAnimatorController() const { return _characterAnimatorController; }
    Ref<CharacterRagdollController> GetCharacterRagdollController() const { return _characterRagdollController; }

protected:
    virtual void ApplyColorType(CharacterColorType type);
    virtual void ApplyNewTeam(CharacterTeam team);

private:
    void InitializeColor();
    void InitializeTeam();
    void FollowColorSkin(Ref<ISkinReward> skin);
    void ReactToDeath() { KillCharacter(); }
    Ref<SceneObject> LeaveSplat();
    Ray GroundRay() const;

    Ref<CharacterMovingController> _characterMovingController;
    Ref<HealthComponent> _healthComponent;
    Ref<CharacterAnimatorController> _characterAnimatorController;
    Ref<CharacterRagdollController> _characterRagdollController;
    Ref<EffectSpawner> _splatEffect;
    std::vector<CharacterObjectInfo> _characterObjectInfos;
    MulticallInfo _killImpactMulticall;
    HapticType _killImpactFeedback = HapticType::None;
    Ref<EffectSpawner> _recruitEffect;
    Ref<EffectSpawner> _starEffect;
    Ref<SceneObject> _centerPoint;
    CharacterTeam _startCharacterTeam = CharacterTeam::None;
    CharacterColorType _characterColorType = CharacterColorType::Storage;
    LayerMask _deathRaycastLayerMask;
    float _deathRaycastDistance = 0;
    LayerMask _groundLayerMask;  ///< All that the ground probe can hit, so it includes the death layers.
    bool _shouldRecruitEffectSpawn = true;

    CharacterColorInfo _characterColorInfo;
    CharacterColorType _playerColorType = CharacterColorType::None;
    CharacterTeam _currentTeam = CharacterTeam::None;
    bool _isFinished = false;
    bool _isInitialized = false;
    Vector3 _targetScale{1};
    std::array<Tween, 3> _activeScaleTweeners;  ///< By axis.
    std::shared_ptr<SpawnedEffect> _spawnedStarEffect;
};

}  // namespace throng
