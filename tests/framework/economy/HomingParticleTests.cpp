/*
 * Checks that a currency particle effect calls back first and then end, and leaves the UI
 * unblocked, with good settings, without particles and with settings of the wrong kind. BootWith
 * writes the files, boots and spawns the panel. ExpectAFullRun then plays one effect and reads the
 * call log that both callbacks write to.
 */
#include "framework/economy/panels/CurrencyAnimationControllerBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

class HomingParticleTest : public ServicesTest {
protected:
    void BootWith(std::string_view settings) {
        // The prefab's animationInfo refers to Settings by name, so this file has to exist before
        // the panel is spawned.
        AddFile("Settings.asset", settings);
        AddFile("Panel.prefab", R"(
            components:
              EffectSpawner: {lifeTime: 3}
              CurrencyParticleAnimationController: {animationInfo: Settings, targetCurrencyPoint: Target, particleSpawner: .}
            children:
              - {name: Target, position: [300, 900, 0]}
              - {name: Catcher, layer: UI, position: [300, 900, 0], components: {SphereCollider: {radius: 70, isTrigger: true}}})");
        Boot();
        Panel = Spawn<CurrencyAnimationControllerBase>("Panel");
    }

    /// Plays one effect, which must be over within that time.
    void ExpectAFullRun(float seconds) {
        // Emptied so that a second run in the same test is judged by its own callbacks.
        Calls.clear();
        Panel->Play({.ShouldBlockUi = true}, Unowned([this] { Calls += "end"; }),
                    Unowned([this] { Calls += "first "; }));
        RunSeconds(seconds);
        EXPECT_EQ(Calls, "first end");
        EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    }

    Ref<CurrencyAnimationControllerBase> Panel;
    std::string Calls;
};

TEST_F(HomingParticleTest, TheCoinsReachTheTargetBeforeTheirLifetimeEndsAlsoFromThePool) {
    BootWith("extends: Economy/HomingCoinFlight");
    ExpectAFullRun(1.6f);
    // 1.6 + 2 seconds exceed the spawner's lifeTime of 3, so the second run can reuse the effect
    // from the pool.
    RunSeconds(2);
    ExpectAFullRun(1.6f);
}

TEST_F(HomingParticleTest, AnEffectWithNoParticlesStillEnds) {
    AddFile("Empty.prefab", "{extends: Economy/HomingCoins, components: {ParticleSystem: {burst: 0}}}");
    BootWith("{type: CurrencyParticleAnimationSettings, particle: {template: Empty}}");
    ExpectAFullRun(0.1f);
}

TEST_F(HomingParticleTest, SettingsOfAnotherKindAreReportedAndStillEnd) {
    BootWith("extends: Economy/CoinFlight");
    ExpectAFullRun(0.1f);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace throng
