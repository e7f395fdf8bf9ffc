/*
 * Tests what the engine's frame loop drives: the update hub, delayed calls, timers and throttled
 * keys, along with the formatting of time spans. In the frame-driven tests each callback appends a
 * character to a shared string, so that one comparison covers which callbacks ran, how often and
 * in what order. Time scale is lowered or set to zero to tell scaled clocks from real ones.
 */
#include "framework/core/time/DelayManager.h"
#include "framework/core/time/MainGameMonoBehavour.h"
#include "framework/core/time/MulticallLockerManager.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/time/Timer.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using namespace std::chrono_literals;
using CustomUpdate::Timer;

class Timing : public FrameworkTest {
protected:
    void SetUp() override { Boot(); }

    Action<> Note(char mark) {
        return Unowned([this, mark] { _notes += mark; });
    }

    // Empties the record as it returns it, so each check covers only what happened since the last
    // one.
    std::string TakeNotes() { return std::exchange(_notes, {}); }

private:
    std::string _notes;
};

TEST_F(Timing, HubTicksStartAtOnceFollowRealTimeAndDropTheRemainder) {
    const auto hub = MainGameMonoBehavour::Instance();
    hub->UpdateEvent += Note('.');
    hub->RarelyUpdateEvent += Note('R');
    hub->SometimeUpdateEvent += Note('S');
    hub->OftenUpdateEvent += Note('O');
    Time::SetScale(0);
    for (int frame = 0; frame < 7; ++frame)
        Engine::Current().RunFrame(0.4f);
    // Seven frames of 0.4 s give seven dots, with O in frames 1, 4 and 7, 1.2 s apart. With an
    // interval of one second, carrying over the spare 0.2 s would have brought the third O forward
    // to frame 6.
    EXPECT_EQ(TakeNotes(), "OSR...O...O.");
}

TEST_F(Timing, UpdatersMayEditTheirListDuringAPass) {
    const auto hub = MainGameMonoBehavour::Instance();
    Action<> replaceSelf;
    // Captures itself by reference, because the hub needs the same action to find the entry to
    // remove.
    replaceSelf = Unowned([&] {
        hub->RemoveUpdater(EngineUpdateType::Late, replaceSelf);
        hub->AddUpdater(EngineUpdateType::Late, Note('b'));
    });
    hub->AddUpdater(EngineUpdateType::Late, replaceSelf);
    hub->AddUpdater(EngineUpdateType::Late, Note('a'));
    RunFrames();
    // Removing the first entry moves 'a' into the slot already passed, so 'a' misses this pass,
    // while 'b', added at the end, is still reached. The next pass runs both in list order.
    EXPECT_EQ(TakeNotes(), "b");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "ab");
}

TEST_F(Timing, DelaysFollowTheirClocksAndCanBeStopped) {
    const auto delays = DelayManager::Instance();
    Time::SetScale(0.5f);
    // At half speed this second takes two real ones, so 's' is missing after about 1.8 s and there
    // after 2.2 s. The unscaled delay is done in the first stretch.
    const RoutineHandle scaled = delays->ExecuteInTime(TimeUpdateType::Fixed, 1, Note('s'));
    const RoutineHandle real = delays->ExecuteInTime(TimeUpdateType::Unscaled, 1, Note('r'));
    // Fires only when the slower of the two is done, hence 'w' after 's'.
    delays->WaitAll({scaled, real}, Note('w'));
    delays->StopExecuter(delays->ExecuteInOneFrame(Note('x')));
    delays->ExecuteInNFrames(0, Note('0'));
    delays->ExecuteInNFrames(2, Note('2'));
    RunFrames();
    EXPECT_EQ(TakeNotes(), "0");
    RunFrames();
    EXPECT_EQ(TakeNotes(), "2");
    RunSeconds(1.8f);
    EXPECT_EQ(TakeNotes(), "r");
    RunSeconds(0.4f);
    EXPECT_EQ(TakeNotes(), "sw");
}

TEST_F(Timing, ADelayedCallMayDestroyItsOwnerAndTheOwnersOtherCallsAreDropped) {
    const auto delays = DelayManager::Instance();
    const Ref<SceneObject> owner = CreateObject("Owner");
    const Action<> destroyOwner = Bind(owner, [this, object = owner.Get()] {
        DestroyImmediate(object);
        // Reads the name after the destruction, so the object's memory has to last until the
        // running call returns.
        Note(object->Name().front())();
    });
    delays->ExecuteInOneFrame(destroyOwner);
    delays->ExecuteInOneFrame(destroyOwner);
    delays->ExecuteInTime(TimeUpdateType::Unscaled, 0.1f, destroyOwner);
    delays->ExecuteInOneFrame(Note('+'));
    RunSeconds(0.2f);
    EXPECT_FALSE(owner);
    // Three calls were bound to the owner but only the first ran; the unrelated '+' queued behind
    // them is not lost.
    EXPECT_EQ(TakeNotes(), "O+");
}

TEST_F(Timing, ACallQueuedDuringTheLatePhaseRunsInTheNextOne) {
    const auto delays = DelayManager::Instance();
    // The inner call is added while the queue is being worked through. It has to wait for the next
    // frame, and then runs once even over two frames.
    delays->ExecuteBeforeLateUpdate(Unowned([&] { delays->ExecuteBeforeLateUpdate(Note('b')); }));
    delays->ExecuteBeforeLateUpdate(Note('a'));
    RunFrames();
    EXPECT_EQ(TakeNotes(), "a");
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "b");
}

TEST_F(Timing, ATimerStartedTwiceKeepsItsPaceAndCanBePaused) {
    Timer timer(1);
    timer.OnComplete += Note('c');
    timer.Start();
    timer.Start();
    RunSeconds(0.6f);
    timer.Pause();
    RunSeconds(1);
    // Two starts counted separately would have reached 1.2 by now and completed the timer. The
    // paused second adds nothing.
    EXPECT_NEAR(timer.CurrentValue(), 0.6f, 2 * FrameSeconds);

    timer.Resume();
    RunSeconds(0.5f);
    EXPECT_EQ(TakeNotes(), "c");
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.CurrentValue(), 0);

    timer.Start();
    EXPECT_TRUE(RunUntil([&] { return !timer.IsRunning(); }));
    // The second run ends without a note: the handler added at the top is called for the first
    // completion only.
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(Timing, OnlyATimerOnRealTimeRunsWhileTimeStands) {
    Timer scaled(0.1f);
    Timer real(0.1f, TimeUpdateType::Unscaled);
    scaled.OnComplete += Note('s');
    real.OnComplete += Note('r');
    Time::SetScale(0);
    scaled.Start();
    real.Start();
    RunSeconds(0.5f);
    EXPECT_EQ(TakeNotes(), "r");
}

TEST_F(Timing, AHandlerMayDestroyItsTimer) {
    auto endsOnTick = std::make_unique<Timer>(0);
    auto endsOnComplete = std::make_unique<Timer>(0);
    // The handler deletes the timer that is calling it, so the timer must not touch its own
    // members after the event returns.
    endsOnTick->OnTick += Unowned([&] { endsOnTick.reset(); });
    endsOnComplete->OnComplete += Unowned([&] { endsOnComplete.reset(); });
    endsOnTick->Start();
    endsOnComplete->Start();
    RunFrames(4);
    EXPECT_FALSE(endsOnTick || endsOnComplete);
}

TEST_F(Timing, AThrottledKeyIsRefusedForItsLockTime) {
    Time::SetScale(0);
    const MulticallInfo coin{"coin", 0.2f};
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(coin));
    RunSeconds(0.1f);
    EXPECT_FALSE(MulticallLockerUtils::TryPlay(coin));
    RunSeconds(0.15f);
    // 0.25 s after the first success the 0.2 s lock is over. The refused try at 0.1 s did not
    // renew it, or it would last until 0.3 s.
    EXPECT_TRUE(MulticallLockerUtils::TryPlay(coin));

    for (const MulticallInfo& free : {MulticallInfo::Default(), MulticallInfo{"step", 0}})
        EXPECT_TRUE(MulticallLockerUtils::TryPlay(free) && MulticallLockerUtils::TryPlay(free));
}

TEST(TimeText, SwitchesToWholeDays) {
    EXPECT_EQ(TimeUtils::TimeToString(1h + 2min + 3s), "01:02:03");
    // From a day upwards the fields become days, hours and minutes, and the seconds are dropped: 1
    // day, 18 hours and 5 minutes.
    EXPECT_EQ(TimeUtils::TimeToString(TimeInfo{1, 18, 5, 0}.Time()), "01:18:05");
    EXPECT_EQ(TimeUtils::TimeToString(61s, "{1}m {2:00}s"), "1m 01s");
    EXPECT_EQ(TimeUtils::TimeToString(-5s), "00:00:00");
}

}  // namespace

}  // namespace throng
