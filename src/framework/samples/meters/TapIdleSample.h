#pragma once

#include "framework/levels/CommonLevel.h"
#include "framework/retention/tapidle/CommonIdlerLevelAddMoneyController.h"
#include "framework/ui/screens/ScreenBase.h"

namespace throng {

class Animator;

/// Builds and starts the tapping level, and shows the upgrade cards over it.
class TapIdleSampleScreen : public ScreenBase {
public:
    void Initialize(const ShowInfoPtr& data) override;
};

/// A figure that runs while the player taps. The Speed upgrade quickens it and the Force upgrade makes it grow.
class TapIdleSampleLevel : public CommonLevel {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void StartLevel() override;

protected:
    void DisposeImpl() override;

private:
    void SetRunning(bool isRunning);
    void ApplyUpgrades();

    Ref<Idle::CommonIdlerLevelInputController> _input;
    Ref<Idle::CommonIdlerLevelAddMoneyController> _income;
    Ref<Animator> _runner;
};

}  // namespace throng
