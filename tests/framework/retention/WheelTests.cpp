/*
 * Spins a bare wheel of four slices and records where it stops. The wheel is built from prefabs
 * written by the fixture, with a rule that a jackpot must be followed by three losing stops. The
 * tests check the angle of the stop, the choice of random stops and the case where the rule leaves
 * nothing to choose.
 */
#include "framework/retention/wheel/BaseWheel.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using namespace WheelOfFortune;

class TestSlice : public BaseWheelSlice<BaseWheelSliceConfiguration> {
public:
    void Initialize(const BaseWheelSliceConfiguration&, int) override {}
};

class TestWheelConfiguration : public BaseWheelConfiguration<BaseWheelSliceConfiguration> {};

class TestWheel : public BaseWheel<TestSlice, TestWheelConfiguration, BaseWheelSliceConfiguration> {
public:
    std::vector<int> Stops;

private:
    void OnStoppedOnIndex(int index) override { Stops.push_back(index); }
};

class WheelTest : public FrameworkTest {
protected:
    // The prefabs name these three types, so they have to be registered for Boot and Spawn to
    // build the wheel.
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<TestSlice, TestWheelConfiguration, TestWheel>();
    }

    /// Three jackpots, and a fourth slice that may be one.
    Ref<TestWheel> Build(bool isLastAJackpot) {
        AddFile("Slice.prefab", "components: {TestSlice: {}}");
        // The text goes through fmt, hence the doubled braces; {0} becomes the reward key and {1}
        // the flag of the fourth slice.
        AddFile("Wheel.prefab", fmt::format(R"(
            components:
              TestWheel:
                sliceTemplate: {{template: Slice}}
                configuration:
                  slicesCount: 4
                  rotationStartSpeed: 40
                  timesToRotate: 1
                  curve: linear
                  useMinLoseStreakForExceptional: true
                  minLoseStreak: 3
                  sliceConfigurations: [{{{0}: true}}, {{{0}: true}}, {{{0}: true}}, {{{0}: {1}}}])",
                                            "exceptionalReward", isLastAJackpot));
        Boot();
        const auto wheel = Spawn<TestWheel>("Wheel");
        wheel->Initialize(3);
        return wheel;
    }
};

TEST_F(WheelTest, ASpinBringsItsSliceToTheTopAndIgnoresAnother) {
    const auto wheel = Build(false);
    EXPECT_EQ(wheel->GetAdditionalRotation(1), 180);
    wheel->StartSpin(1);
    // The wheel is already turning, so this call must neither redirect it nor add a second stop.
    wheel->StartSpin(2);
    ASSERT_TRUE(RunUntil([&] { return !wheel->IsSpinning(); }));
    EXPECT_EQ(wheel->Stops, std::vector{1});
    // A slice spans 360 / 4 = 90 degrees. Its own angle plus half of that is its middle, which has
    // to end at 90, straight up.
    EXPECT_NEAR(wheel->WheelSlices()[1]->Object().EulerAngles().z + wheel->SliceAngle() / 2, 90, 0.01f);
}

TEST_F(WheelTest, AJackpotIsFollowedByTheLoseStreak) {
    const auto wheel = Build(false);
    for (int round = 0; round < 5; ++round) {
        // Draws until a jackpot comes, which resets the streak. The next three draws must then
        // give slice 3, the one slice without a jackpot.
        while (wheel->GetRandomStopIndex() == 3) {
        }
        for (int spin = 0; spin < 3; ++spin)
            EXPECT_EQ(wheel->GetRandomStopIndex(), 3);
    }
}

TEST_F(WheelTest, AWheelOfNothingButJackpotsStillStops) {
    const auto wheel = Build(true);
    // The second spin matters most: it follows a jackpot, when the streak rule excludes all four
    // slices.
    for (int spin = 0; spin < 2; ++spin) {
        wheel->StartSpin(-1);
        ASSERT_TRUE(RunUntil([&] { return !wheel->IsSpinning(); }));
    }
    EXPECT_EQ(wheel->Stops.size(), 2u);
}

}  // namespace

}  // namespace throng
