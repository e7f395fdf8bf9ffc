#pragma once

#include "engine/animation/AnimatorParameterInfo.h"
#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/Lifecycle.h"
#include "game/characters/CharacterTeam.h"

#include <array>
#include <string_view>
#include <vector>

namespace throng {

class AnimationClip;
class AnimationEffectEventHandler;
class Animator;
class CharacterAnimationEventsHandler;
class CharacterBase;
class EffectSpawner;
class IdleCard;
class RunningCharacter;
struct CharacterColorInfo;

/// The idle clips that the characters of a team choose from.
struct TeamAnimationInfo {
    CharacterTeam Team = CharacterTeam::None;
    std::vector<Ref<AnimationClip>> IdleAnimations;

    void Describe(Fields& fields);
};

/// How a new member pops up and slides to its place.
struct GateSpawnInfo {
    float ScaleDuration = 0;
    Curve XScaleCurve;
    Curve YScaleCurve;
    Curve ZScaleCurve;
    float MovementDuration = 0;

    void Describe(Fields& fields);
};

/// The one way in which the game drives a character's animator. A dead character ignores its parameters.
class CharacterAnimatorController : public Component, public IFullInititable {
public:
    static constexpr AnimatorId JumpInParameter{"JumpIn"};
    static constexpr AnimatorId JumpOutParameter{"JumpOut"};
    static constexpr AnimatorId SlipInParameter{"SlipIn"};
    static constexpr AnimatorId SlipOutParameter{"SlipOut"};
    static constexpr AnimatorId SpeedParameter{"Speed"};
    static constexpr AnimatorId OffsetParameter{"Offset"};
    static constexpr AnimatorId InFightParameter{"InFight"};
    static constexpr AnimatorId DanceParameter{"Dance"};
    static constexpr AnimatorId AttackTriggerParameter{"AttackTrigger"};
    static constexpr AnimatorId AttackFinishParameter{"AttackFinishTrigger"};
    static constexpr AnimatorId SpecialAttackTriggerParameter{"SpecialAttackTrigger"};
    static constexpr AnimatorId PunchingChestParameter{"PunchingChest"};
    static constexpr AnimatorId UpgradeForceParameter{"UpgradeForce"};
    static constexpr AnimatorId UpgradeSpeedParameter{"UpgradeSpeed"};
    static constexpr AnimatorId DivideSpawnParameter{"DivideSpawn"};
    static constexpr AnimatorId SpecialAttackShopParameter{"SpecialAttackShop"};
    static constexpr AnimatorId GlovesShopParameter{"IsGlovesShop"};
    static constexpr AnimatorId IsShopParameter{"IsShop"};
    static constexpr AnimatorId GateSpawnParameter{"GateSpawn"};
    static constexpr AnimatorId FlinchParameter{"Flinch"};

    // The clips of the state machine that each character replaces with its own.
    static constexpr std::string_view IdleAnimationName = "IdleNEW";
    static constexpr std::string_view DanceAnimationName = "Dance_dummy";
    static constexpr std::string_view SpecialAttackName = "DefaultSpecialAttack";

    /// Raised at the moment that a punch lands.
    Event<CharacterBase&> OnAttackEvent;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void StartLevel() { StopUpgradeAnimations(); }
    /// Stops the animator, leaving the pose to the ragdoll.
    void Kill();

    void SetTrigger(AnimatorId id);
    void SetBool(AnimatorId id, bool value);
    void SetFloat(AnimatorId id, float value);
    /// Puts the animator's object back at its parent's origin.
    void Refresh();

    void SetSpeed(float speed) { SetFloat(SpeedParameter, speed); }
    void SetJump(bool isJump);
    void SetSlip(bool isSlip);
    void Attack(bool isAttack);
    bool IsAttack() const { return _isAttack; }
    void SpecialAttack() { SetTrigger(SpecialAttackTriggerParameter); }
    void SetPunchingChest() { SetTrigger(PunchingChestParameter); }
    void DivideSpawnCharacter() { SetTrigger(DivideSpawnParameter); }
    void SetGateSpawnTrigger();
    void SpecialAttackShop() { SetTrigger(SpecialAttackShopParameter); }
    void SetIsShop(bool isShop) { SetBool(IsShopParameter, isShop); }
    void IsGlovesShop(bool isGlovesShop) { SetBool(GlovesShopParameter, isGlovesShop); }
    void Dance();
    void PlayUpgradeEffect(const IdleCard& card);
    void StopUpgradeAnimations();

    // These work after death too.
    float Offset() const;
    void SetOffset(float offset);
    bool IsInFight() const;
    void SetIsInFight(bool isInFight);
    float AnimatorSpeed() const;
    void SetAnimatorSpeed(float speed);

    /// Takes that team's idle clip; a neutral figure is not animated while unseen.
    void ApplyTeam(CharacterTeam team);
    void SetIdleAnimation(Ref<AnimationClip> clip) { SetAnimation(IdleAnimationName, clip); }
    void SetSpecialAttackAnimation(Ref<AnimationClip> clip) { SetAnimation(SpecialAttackName, clip); }
    void SetAnimation(std::string_view animationName, Ref<AnimationClip> clip);

    // The body starts at the other character and returns to its own place.
    void JumpToCrowdPosition(const RunningCharacter& nearestCharacter, float jumpHeight, float jumpTime);
    void MoveToCrowdPosition(const RunningCharacter& nearestCharacter);
    /// Grows the body from nothing, unless it is growing already.
    void PlayScaleAnimation();

    Ref<CharacterBase> Character() const { return _character; }
    Ref<Animator> GetAnimator() const { return _animator; }
    Ref<SceneObject> Root() const { return _root; }

private:
    void Unsubscribe();
    void RaiseAttack();
    void ApplyColor(const CharacterColorInfo& color);
    void Flinch();
    void MarkDead() { _isAlive = false; }
    void SwitchState(bool isOn, AnimatorId enter, AnimatorId leave);

    Ref<CharacterBase> _character;
    Ref<Animator> _animator;
    std::vector<TeamAnimationInfo> _teamAnimationInfos;
    Ref<CharacterAnimationEventsHandler> _animationEventsHandler;
    Ref<AnimationEffectEventHandler> _animationEffectEventHandler;
    std::vector<Ref<AnimationClip>> _danceClips;
    std::vector<Ref<EffectSpawner>> _stepEffects;
    bool _shouldDisableAnimatorOnDispose = true;
    GateSpawnInfo _gateSpawnInfo;
    Ref<SceneObject> _root;

    bool _isAlive = true;
    bool _isAttack = false;
    std::array<Tween, 3> _scaleTweeners;  ///< By axis.
};

}  // namespace throng
