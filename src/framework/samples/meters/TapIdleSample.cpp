/*
 * Joins the upgrade cards to a level whose runner shows what the upgrades do. Opening the screen
 * creates and starts a level, then hands the upgrade manager to the cards. The level passes each
 * stage of its life on to its input and income controllers, and turns tapping and upgrades into
 * the runner's animation, speed and size.
 */
#include "framework/samples/meters/TapIdleSample.h"

#include "engine/animation/Animator.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/retention/tapidle/CommonIdlerLevelInputController.h"
#include "framework/retention/tapidle/IdleProgressionManager.h"
#include "framework/retention/tapidle/IdleProgressionUiController.h"

namespace throng {

namespace {

struct UpgradesShowInfo : ScreenBaseShowInfo, Idle::IIdleProgressionUiShowInfo {};

}  // namespace

void TapIdleSampleScreen::Initialize(const ShowInfoPtr&) {
    // The level has to exist before it can be started.
    CommonLevelsManager::Instance()->CreateLevel();
    CommonLevelsManager::Instance()->StartLevel();
    const auto info = std::make_shared<UpgradesShowInfo>();
    info->ProgressionManager = Idle::IdleProgressionManager::Instance();
    ScreenBase::Initialize(info);
}

void TapIdleSampleLevel::Describe(Fields& fields) {
    CommonLevel::Describe(fields);
    fields("input", _input);
    fields("income", _income);
    fields("runner", _runner);
}

void TapIdleSampleLevel::Initialize() {
    CommonLevel::Initialize();
    _input->Initialize();
    _income->Initialize();
    _input->OnTapperActivityChanged += Bind(this, &TapIdleSampleLevel::SetRunning);
    // The type and value are ignored, because ApplyUpgrades reads both values afresh.
    Idle::IdleProgressionManager::Instance().OnUpgradeEvent +=
        Bind(this, [this](Idle::IdleProgressionType, float) { ApplyUpgrades(); });
    // The events report only later changes, so this call and the next set the state to begin with:
    // at rest, with the upgrades already owned.
    SetRunning(false);
    ApplyUpgrades();
}

void TapIdleSampleLevel::StartLevel() {
    CommonLevel::StartLevel();
    _input->StartLevel();
    _income->StartLevel();
}

void TapIdleSampleLevel::DisposeImpl() {
    // The controllers are disposed of before the base level, the reverse of the order in
    // Initialize.
    _input->Dispose();
    _income->Dispose();
    CommonLevel::DisposeImpl();
}

void TapIdleSampleLevel::SetRunning(bool isRunning) {
    // The animator's flag means rest, hence the negation.
    _runner->SetBool("Rest", !isRunning);
}

void TapIdleSampleLevel::ApplyUpgrades() {
    const Idle::IdleProgressionManager& upgrades = Idle::IdleProgressionManager::Instance();
    // A Speed value of 1.5 plays the animation at one and a half times its pace, and a Force value
    // of 1.2 below makes the runner a fifth larger than scale 1.
    _runner->SetSpeed(upgrades.GetProgressValue(Idle::IdleProgressionType::Speed));
    _runner->Object().SetLocalScale(Vector3(upgrades.GetProgressValue(Idle::IdleProgressionType::Force)));
}

}  // namespace throng
