/*
 * Checks TimeManager's gradual and immediate changes of the time scale, including what happens
 * when one request interrupts another. Besides the scale, the tests look at the frame step, the
 * physics step and a frozen body.
 */
#include "framework/levels/time/TimeManager.h"

#include "LevelsFixture.h"
#include "engine/physics/Rigidbody.h"

namespace throng {

namespace {

using TimeScale = LevelsFixture;

TEST_F(TimeScale, ANewRequestCompletesTheRunningOneAndTheStepFollows) {
    Boot();
    TimeManager& time = TimeManager::Instance();
    float scaleAtCallback = 0;
    time.SetTimeScale(TimeChangeInfo::DefaultSlowMo(), Unowned([&] { scaleAtCallback = Time::Scale(); }));
    RunFrames(5);

    time.SetTimeScale(0.5f);
    RunSeconds(1);

    // The new request finishes the slow motion first, so its callback sees 0.05 rather than the
    // 0.5 that follows.
    EXPECT_FLOAT_EQ(scaleAtCallback, 0.05f);
    EXPECT_FLOAT_EQ(Time::Delta(), FrameSeconds / 2);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), time.DefaultFixedDeltaTime() / 2);
}

TEST_F(TimeScale, StoppingTwiceAndResumingRestoresTheClockAndFrozenBodies) {
    AddFile("Ball.prefab", "components: {Rigidbody: , RigidbodyTimeScaleHandler: }");
    Boot();
    const Ref<Rigidbody> body = Spawn<Rigidbody>("Ball");
    TimeManager& time = TimeManager::Instance();

    time.SetZeroImmediate();
    // The second stop must not record the stopped values as the ones to restore, or the body and
    // the clock would stay frozen.
    time.SetZeroImmediate();
    EXPECT_TRUE(body->IsKinematic());

    time.SetDefaultImmediate();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_EQ(Time::MaximumDelta(), time.DefaultMaxDeltaTime());
}

TEST_F(TimeScale, ARequestEndsChangesThatKeepStartingEachOther) {
    Boot();
    TimeManager& time = TimeManager::Instance();
    Action<> pulse;
    // pulse captures itself by reference, so finishing one change starts the next. The immediate
    // request must end this chain instead of completing changes forever.
    pulse = Unowned([&] { time.SetTimeScale(TimeChangeInfo::DefaultSlowMo(), pulse); });
    pulse();

    time.SetDefaultImmediate();
    RunSeconds(1);

    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

}  // namespace throng
