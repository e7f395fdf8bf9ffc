/*
 * Turns the union into a boxing match between the merged player and a boss. The state goes from
 * Union to Fight when all have merged; input and attacks start when the last character has
 * finished its move. Animation events reach OnBlow(), which deals the damage, and a death leads
 * once to OnFighterKilled(), which ends the fight and launches the boss or throws the player.
 * After a win the boss's flight over the marker track sets the coin multiplier; after a loss the
 * boss's remaining health is stored for the next fight. Delayed calls are kept in handles where
 * the end of the fight must be able to cancel them.
 */
#include "game/finishes/boxing/FinishBoxingController.h"

#include "engine/data/CountField.h"
#include "engine/device/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraTypes.h"
#include "framework/core/time/DelayManager.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/idle/IdleConfig.h"
#include "framework/idle/IdleController.h"
#include "framework/input/CommonInputReader.h"
#include "framework/levels/time/TimeManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/HealthComponent.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/animation/CharacterAnimatorController.h"
#include "game/characters/contacts/CharacterCollisionController.h"
#include "game/characters/contacts/RecruitTriggerEntity.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/finishes/bonus/BonusControllerBase.h"
#include "game/finishes/boxing/FinishBoxingScreen.h"
#include "game/level/FinishTrigger.h"
#include "game/level/LevelBase.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/settings/BossBalanceSettings.h"
#include "game/settings/FinishBoxingSettings.h"

namespace throng {

namespace {

/// Remembered after a win, so that the next boss starts with all of its health.
constexpr float NoRememberedHealth = -1;

}  // namespace

void FinishBoxingController::Describe(Fields& fields) {
    FinishUnionController::Describe(fields);
    fields("settings", _settings);
    fields("enemyCharacter", _enemyCharacter);
    fields("fightInputReader", _fightInputReader);
    fields("enemyDamageInfo", _enemyDamageInfo);
    fields("delayToShowScreen", _delayToShowScreen);
    fields("delayToEnemyStartAttack", _delayToEnemyStartAttack);
    fields("refreshAnimatorInterval", _refreshAnimatorInterval);
    fields("punchEffect", _punchEffect);
    fields("punchShake", _punchShake);
    fields("playerPunchImpact", _playerPunchImpact);
    fields("enemyPunchImpact", _enemyPunchImpact);
    fields("playerPunchesSounds", _playerPunchesSounds);
    fields("enemyPunchesSounds", _enemyPunchesSounds);
    fields("specialSounds", _specialSounds);
    fields("specialAttackTimeScale", _specialAttackTimeScale);
    fields("afterSpecialAttackTimeScale", _afterSpecialAttackTimeScale);
    fields("specialAttackDuration", _specialAttackDuration);
    fields("pushSound", _pushSound);
    fields("delayForPushSound", _delayForPushSound);
    fields("pushForcePerCharacter", _pushForcePerCharacter);
    fields("minPushForce", _minPushForce);
    fields("pushTime", _pushTime);
    DescribeCount(fields, "pushCounts", _pushCounts);
    fields("afterFlyTimeScale", _afterFlyTimeScale);
    fields("finishDelay", _finishDelay);
    fields("playerPushForce", _playerPushForce);
    DescribeCount(fields, "playerPushIterations", _playerPushIterations);
    fields("loseDelay", _loseDelay);
}

void FinishBoxingController::OnCreate() {
    // Hidden, the boss is not among the characters that the level finds and initialises.
    _enemyCharacter->Object().SetActive(false);
    // The track stays hidden until LaunchBoss().
    FinishBonusController()->BonusesRoot()->SetActive(false);
}

void FinishBoxingController::ApplyBossBalance(const BossLevelInfo& balance) {
    _enemyDamageInfo.Damage = balance.Damage;
    // This is the boss's full health; what it enters the ring with is set in Initialize() from the
    // last fight.
    _enemyCharacter->GetHealthComponent()->SetStartHealth(balance.StartHealth);
}

void FinishBoxingController::Initialize() {
    // First, as the markers are laid out from where the finish stands.
    Object().SetPosition(Object().GetComponentInParent<LevelBase>()->GetFinishTrigger()->Object().Position());
    FinishUnionController::Initialize();

    // Set before the boss is initialised. After a loss this is the health the boss had left, after
    // a win the marker for none remembered.
    _enemyCharacter->GetHealthComponent()->SetCurrentStartHealth(
        LocalStatisticsManager::Instance().LastBoxingEnemyHealth());
    _enemyCharacter->Initialize();
    _enemyCharacter->GetCharacterMovingController()->SwitchActivity(false);
    // Put off to the end of the frame, so that the boss stays hidden while the level is still
    // gathering its characters.
    DelayManager::Instance()->ExecuteInEndOnFrame(Bind(this, [this] { _enemyCharacter->Object().SetActive(true); }));
    // The track follows the boss's position from here on, though it is not yet visible.
    FinishBonusController()->StartBonus();
}

void FinishBoxingController::Dispose() {
    FinishUnionController::Dispose();
    StopFight();
    _pendingPushSound.Stop();
    // Zero restores normal time at once, so that slow motion does not outlive this finish.
    EndSlowMotion(0);
    for (const Ref<RunningCharacter>& fighter : {_enemyCharacter, TargetCharacter()}) {
        // The target is null if the level is cleared before anyone has finished.
        if (!fighter)
            continue;
        fighter->GetCharacterAnimatorController()->OnAttackEvent.RemoveOwner(*this);
        fighter->OnCharacterKilled.RemoveOwner(*this);
    }
    _enemyCharacter->GetCharacterRagdollController()->OnFinishFly.RemoveOwner(*this);
    _enemyCharacter->Dispose();
}

void FinishBoxingController::StarLevel() {
    _enemyCharacter->StartLevel();
}

Ref<SceneObject> FinishBoxingController::PlayableGameCenter() const {
    return _enemyCharacter->CenterPoint();
}

Ref<SceneObject> FinishBoxingController::FinalPoint() const {
    // The base class draws the first finisher's line to this point, so the target runs towards the
    // boss.
    return _enemyCharacter->Object();
}

bool FinishBoxingController::CanFinishedCharacterJump() const {
    return TargetCharacter() && FinishUnionController::CanFinishedCharacterJump();
}

void FinishBoxingController::CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) {
    // Asked before the base call, which adopts the character; afterwards the first finisher could
    // not be told from the others.
    if (!TargetCharacter()) {
        _currentState = FinishState::Union;
        Follow(character.Object(), CameraTypes::BoxingUnion);
    }
    FinishUnionController::CurrentLevelOnOnCharacterFinished(character, finishedCount);
}

void FinishBoxingController::CompleteUnion() {
    FinishUnionController::CompleteUnion();
    // CheckTapWindow() does nothing outside this state, so it has to be set before the fight input
    // is switched on.
    _currentState = FinishState::Fight;
    RunningCharacter& player = *TargetCharacter();
    Follow(player.Object(), CameraTypes::BoxingFight);

    // From here the player's body is no longer left to physics or contacts. ThrowPlayer() switches
    // the ragdoll colliders back on if the player loses.
    player.GetCharacterRagdollController()->SwitchKinematic(true);
    player.GetCharacterRagdollController()->SwitchRagdollCollidersAvailability(false);
    player.GetCharacterMovingController()->SwitchActivity(false);
    player.GetCharacterCollisionController()->CollisionTrigger()->SwitchAvailability(false);
    for (const Ref<RunningCharacter>& fighter : {TargetCharacter(), _enemyCharacter}) {
        fighter->GetCharacterAnimatorController()->SetIsInFight(true);
        fighter->OnCharacterKilled.AddUnique(Bind(this, &FinishBoxingController::OnFighterKilled));
    }
}

void FinishBoxingController::OnLastCharacterFinishMove() {
    FinishUnionController::OnLastCharacterFinishMove();
    // The handles for the screen and the boss's first attack let StopFight() cancel them if the
    // fight ends before the delays run out.
    _pendingScreen = Level()->ExecuteInTime(
        _delayToShowScreen, Bind(this, [] { ScreensManager::Instance()->ShowScreen<FinishBoxingScreen>(); }));
    _pendingEnemyAttack = Level()->ExecuteInTime(_delayToEnemyStartAttack,
                                                 Bind(this, [this] { SwitchCharacterAttack(*_enemyCharacter, true); }));
    // Comes before the input, so that the first tap already strikes with the right damage.
    ArmPlayer();
    SwitchFightInput(true);
    // A boss that was given no health can take no blow, so nothing else would end the fight.
    if (!_enemyCharacter->GetHealthComponent()->IsAlive())
        OnFighterKilled(*_enemyCharacter);
}

void FinishBoxingController::ArmPlayer() {
    const IdleController& cards = IdleController::Instance();
    const auto finishers = static_cast<float>(FinishedCharactersCount());
    const auto forceUpgrades = static_cast<float>(cards.GetIdleLevel(IdleTypes::Force) - 1);
    // With 100 to start with, 10 per upgrade, 5 per character, Force at level 3 and 8 finishers,
    // this is 100 + 20 + 40 = 160. Level 1 counts as no upgrade, and the target itself counts
    // among the finishers.
    const float startHealth = _settings->PlayerStartHealth +
                              _settings->PlayerAdditionalHealthMultiplier * forceUpgrades +
                              _settings->PlayerHealthIncreasePerCharacter * finishers;

    HealthComponent& health = *TargetCharacter()->GetHealthComponent();
    health.SetStartHealth(startHealth);
    health.SetCurrentStartHealth(startHealth);
    health.Initialize();
    _currentPlayerDamageInfo = {.Damage = cards.GetIdleInfo(IdleTypes::Force).modificator +
                                          _settings->PlayerDamageIncreasePerCharacter * finishers};
}

void FinishBoxingController::SwitchFightInput(bool isActive) {
    if (isActive) {
        _fightInputReader->Initialize();
        _fightInputReader->OnPointerDownEvent.AddUnique(Bind(this, &FinishBoxingController::OnTap));
    } else {
        // The reverse of the order above. A fight that the player wins can pass here several
        // times, from PrepareFinalBlow(), StopFight() and Dispose(), so switching off must stay
        // repeatable.
        _fightInputReader->OnPointerDownEvent.RemoveOwner(*this);
        _fightInputReader->Dispose();
    }
}

bool FinishBoxingController::SwitchCharacterAttack(CharacterBase& character, bool isAttack) {
    CharacterAnimatorController& animator = *character.GetCharacterAnimatorController();
    // Returns true just when the attack has really been switched. During a final punch it refuses
    // both directions: the attack and its event binding must last until the blow lands, and a boss
    // that has not yet begun to attack no longer does.
    if (animator.IsAttack() == isAttack || _currentState == FinishState::FinalPunch)
        return false;
    if (isAttack)
        animator.OnAttackEvent.AddUnique(Bind(this, &FinishBoxingController::OnBlow));
    else
        animator.OnAttackEvent.RemoveOwner(*this);
    animator.Attack(isAttack);
    return true;
}

void FinishBoxingController::OnTap() {
    ++_tapsCount;
    // A tap during an attack is merely counted; the one that starts an attack also opens the
    // window in which further taps are expected.
    if (SwitchCharacterAttack(*TargetCharacter(), true))
        CheckTapWindow();
}

void FinishBoxingController::CheckTapWindow() {
    if (_currentState != FinishState::Fight)
        return;
    _pendingTapCheck.Stop();
    // Taking the count also resets it for the next window. At an interval of 0.5 s, a tap at 0
    // starts the attack and one at 0.2 carries it past the check at 0.5; with no more taps, the
    // check at 1.0 stops it.
    if (std::exchange(_tapsCount, 0) == 0)
        SwitchCharacterAttack(*TargetCharacter(), false);
    // Goes on even when the attack has stopped; a new tap then restarts the window from its own
    // moment.
    _pendingTapCheck =
        Level()->ExecuteInTime(_refreshAnimatorInterval, Bind(this, &FinishBoxingController::CheckTapWindow));
}

void FinishBoxingController::OnBlow(CharacterBase& attacker) {
    // The winner of a final punch is never told to stop, and its clip may strike again.
    if (_isFightOver)
        return;
    // Whoever is not the target is taken for the boss.
    const bool isPlayer = &attacker == TargetCharacter().Get();
    RunningCharacter& defender = isPlayer ? *_enemyCharacter : *TargetCharacter();
    const DamageInfo& blow = isPlayer ? _currentPlayerDamageInfo : _enemyDamageInfo;
    Ref<AudioSystemUnit> sound = isPlayer ? _playerPunchesSounds : _enemyPunchesSounds;
    if (isPlayer)
        Level()->GetCameraController()->Shake(_punchShake);

    HealthComponent& health = *defender.GetHealthComponent();
    health.TryDamage(blow);
    if (!health.IsAlive()) {
        sound = _specialSounds;
        // The killing blow gets the special sound and slow motion, whichever side struck it.
        StartSlowMotion();
    } else if (health.CurrentHealth() <= blow.Damage) {
        PrepareFinalBlow(attacker);
    }

    CurrentDevice().GetHaptics().Play(isPlayer ? _playerPunchImpact : _enemyPunchImpact);
    SfxAudioSystem::Instance()->Play(sound);
    // The variant picks the particles: 0 for the player's blows, 1 for the boss's.
    SpawnBlowEffects(attacker, defender, isPlayer ? 0 : 1);
}

void FinishBoxingController::PrepareFinalBlow(CharacterBase& attacker) {
    // Must come before the state changes to FinalPunch, in which the switch would be refused.
    SwitchCharacterAttack(attacker, true);
    // The player's input is cut off just for the player's own final punch. When the boss is about
    // to win, the player can still tap and strike back.
    if (&attacker == TargetCharacter().Get()) {
        _currentState = FinishState::FinalPunch;
        SwitchFightInput(false);
    }
    // Without this, a window with no taps could stop the player's attack before the last blow.
    _pendingTapCheck.Stop();
    attacker.GetCharacterAnimatorController()->SpecialAttack();
}

void FinishBoxingController::SpawnBlowEffects(const CharacterBase& attacker, const CharacterBase& defender,
                                              std::size_t variant) {
    const auto spawn = [&](const std::vector<Ref<ParticleSystem>>& particles, Vector3 position) {
        // A colour with too few particles for this variant simply shows none.
        if (!_punchEffect || variant >= particles.size())
            return;
        // One spawner serves both effects, so its source is replaced right before each spawn.
        _punchEffect->Info.SourceEffect = particles[variant];
        SpawnAt(_punchEffect, position);
    };
    const Vector3 wound = defender.CenterPoint()->Position();
    // The attacker's particles appear halfway between the fighters, the defender's at its own
    // centre.
    spawn(attacker.GetCharacterColorInfo().HitParticles, (attacker.CenterPoint()->Position() + wound) / 2.0f);
    spawn(defender.GetCharacterColorInfo().GetHitParticles, wound);
}

void FinishBoxingController::StartSlowMotion() {
    _isInSlowMotion = true;
    TimeManager::Instance().SetTimeScale(_specialAttackTimeScale);
    // Counted in real time, since the slowed clock would stretch it: at a scale of 0.1, half a
    // second would last five. The second time scale then holds until EndSlowMotion().
    _pendingSlowMotionEnd = DelayManager::Instance()->ExecuteInTimeUnscaled(
        _specialAttackDuration,
        Bind(this, [this] { TimeManager::Instance().SetTimeScale(_afterSpecialAttackTimeScale); }));
}

void FinishBoxingController::EndSlowMotion(float switchDuration) {
    // Time is touched only if this class slowed it, and once: after OnBossLanded() has begun the
    // smooth return, Dispose() does not cut it short.
    if (!std::exchange(_isInSlowMotion, false))
        return;
    _pendingSlowMotionEnd.Stop();
    if (switchDuration > 0)
        TimeManager::Instance().SetDefault(switchDuration);
    else
        TimeManager::Instance().SetDefaultImmediate();
}

void FinishBoxingController::OnFighterKilled(RunningCharacter& loser) {
    // The flag is set before anything else, so that a second death or a late blow changes nothing
    // after the outcome is decided.
    if (std::exchange(_isFightOver, true))
        return;
    StopFight();
    ScreensManager::Instance()->HideScreen<FinishBoxingScreen>();
    for (const Ref<RunningCharacter>& fighter : {TargetCharacter(), _enemyCharacter}) {
        fighter->GetCharacterAnimatorController()->SetIsInFight(false);
        // Has no effect after the player's final punch, because the state refuses the switch;
        // OnBlow() ignores such a winner's further strikes by the flag.
        SwitchCharacterAttack(*fighter, false);
    }
    if (&loser == _enemyCharacter.Get())
        LaunchBoss();
    else
        ThrowPlayer();
}

void FinishBoxingController::StopFight() {
    _pendingScreen.Stop();
    _pendingEnemyAttack.Stop();
    _pendingTapCheck.Stop();
    SwitchFightInput(false);
}

void FinishBoxingController::LaunchBoss() {
    FinishBonusController()->BonusesRoot()->SetActive(true);
    CharacterRagdollController& ragdoll = *_enemyCharacter->GetCharacterRagdollController();
    // At 3 per character and a minimum of 20, 5 finishers give 15 and so 20, while 10 give 30.
    const float force = std::max(_minPushForce, _pushForcePerCharacter * static_cast<float>(FinishedCharactersCount()));
    ragdoll.Push(force, _pushTime, _pushCounts, /*isInverse=*/false);
    ragdoll.OnFinishFly.AddUnique(Bind(this, &FinishBoxingController::OnBossLanded));

    // Two camera steps: the special view first, then, from its callback, the one that follows the
    // flight.
    Level()->GetCameraController()->SetNewCameraInfo(CameraTypes::BoxingFightSpecial,
                                                     Bind(this, &FinishBoxingController::FollowBossFlight));
    // In real time, as the killing blow has slowed the game.
    _pendingPushSound = DelayManager::Instance()->ExecuteInTimeUnscaled(
        _delayForPushSound, Bind(this, [this] { SfxAudioSystem::Instance()->Play(_pushSound); }));
}

void FinishBoxingController::FollowBossFlight() {
    // The camera is tied to the ragdoll's main body, which the push sends flying, and the state
    // becomes Fly in the callback, not at the call.
    Follow(_enemyCharacter->GetCharacterRagdollController()->MainRigidbody()->Object(), CameraTypes::BoxingFly,
           Bind(this, [this] { _currentState = FinishState::Fly; }));
}

void FinishBoxingController::OnBossLanded() {
    EndSlowMotion(_afterFlyTimeScale.SwitchDuration);
    // Unsubscribed at the first landing, so that another one cannot schedule a second win.
    _enemyCharacter->GetCharacterRagdollController()->OnFinishFly.RemoveOwner(*this);
    Level()->ExecuteInTime(_finishDelay, Bind(this, &FinishBoxingController::Win));
}

void FinishBoxingController::Win() {
    Level()->OnLevelPreClear.AddUnique(Bind(this, &FinishBoxingController::FreezeBoss));
    _enemyCharacter->Dispose();
    Level()->GetCameraController()->SetCurrentTarget(nullptr);
    // The value of the last marker the boss reached, or 1 if it reached none. It is set before the
    // level is finished, and FinishBonus() then stops the track from following the boss.
    Level()->SetCoinsMultiplier(FinishBonusController()->CurrentBonus());
    FinishBonusController()->FinishBonus();
    LocalStatisticsManager::Instance().SetLastBoxingEnemyHealth(NoRememberedHealth);
    Level()->FinishLevel(/*isWin=*/true);
}

void FinishBoxingController::FreezeBoss() {
    // Removes itself, as the boss needs freezing once.
    Level()->OnLevelPreClear.RemoveOwner(*this);
    _enemyCharacter->GetCharacterRagdollController()->SwitchKinematic(true);
}

void FinishBoxingController::ThrowPlayer() {
    Level()->ExecuteInTime(_loseDelay, Bind(this, &FinishBoxingController::Lose));
    // The next fight resumes from here: a boss that began with 200 and took 150 comes back with
    // 50.
    LocalStatisticsManager::Instance().SetLastBoxingEnemyHealth(_enemyCharacter->GetHealthComponent()->CurrentHealth());
    _enemyCharacter->GetCharacterAnimatorController()->Dance();

    CharacterRagdollController& ragdoll = *TargetCharacter()->GetCharacterRagdollController();
    // CompleteUnion() switched these off; they are needed again before the push.
    ragdoll.SwitchRagdollCollidersAvailability(true);
    ragdoll.Push(_playerPushForce, _playerPushIterations, 1, /*isInverse=*/true);
}

void FinishBoxingController::Lose() {
    // The slow motion of the killing blow fades out here, as OnBossLanded() does it for a win.
    EndSlowMotion(_afterSpecialAttackTimeScale.SwitchDuration);
    // Set before the level is finished, so that the setting already holds at that call.
    Level()->SetFinishWithTimescale(false);
    Level()->FinishLevel(/*isWin=*/false);
    Follow(_enemyCharacter->Object(), CameraTypes::BoxingLose);
}

}  // namespace throng
