/*
 * Runs coroutines on a Host component and checks in which frame they resume, what ends them and
 * where their failures go. Routines are started through StartRoutine and followed by a handle,
 * while a Task runs as soon as it is called. The steps they reach are noted in the Journal, so an
 * empty Journal proves that a coroutine did not go on.
 */
#include "Probe.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Host : public Component {
public:
    // The second wait and the note come after the action to show whether the routine survived it.
    // Tests that need just the timing pass nullptr, so calling an empty Action has to do nothing.
    Routine Do(Wait wait, Action<> action) {
        co_await std::move(wait);
        action();
        co_await NextFrame{};
        Journal::Note(Name() + " went on");
    }

    Routine Nest(Routine inner) {
        co_await std::move(inner);
        Journal::Note("outer went on");
    }

    Task<int> Answer(Signal signal) {
        co_await signal;
        Journal::Note(Name() + " answered");
        co_return 42;
    }
};

class Coroutines : public EngineTest {
protected:
    Coroutines() {
        Boot();
        _host = CreateObject("Host")->AddComponent<Host>();
    }

    int FramesUntil(Wait wait) {
        bool isOver = false;
        _host->StartRoutine(_host->Do(std::move(wait), Unowned([&] { isOver = true; })));
        const std::int64_t start = Time::FrameCount();
        EXPECT_TRUE(RunUntil([&] { return isOver; }));
        return static_cast<int>(Time::FrameCount() - start);
    }

    Ref<Host> _host;
};

TEST_F(Coroutines, WaitsLastAsLongAsTheirClockSays) {
    // At half speed 0.5 scaled seconds last one real second, which is 60 frames, while 0.5 real
    // seconds stay at 30. A wait of zero and an empty handle still cost one frame. Waiting for
    // another Do takes 6 frames for its 0.1 seconds and 1 for its NextFrame, so 7.
    Time::SetScale(0.5f);
    EXPECT_EQ(FramesUntil(WaitSeconds{0}), 1);
    EXPECT_EQ(FramesUntil(WaitSeconds{0.5f}), 60);
    EXPECT_EQ(FramesUntil(WaitRealSeconds{0.5f}), 30);
    EXPECT_EQ(FramesUntil(RoutineHandle()), 1);
    EXPECT_EQ(FramesUntil(_host->StartRoutine(_host->Do(WaitRealSeconds{0.1f}, nullptr))), 7);
}

TEST_F(Coroutines, AnInnerRoutineHandsBackWithoutLosingAFrame) {
    _host->StartRoutine(_host->Nest(_host->Do(NextFrame{}, nullptr)));
    // Each NextFrame of the inner routine takes one frame. The outer one has to go on within the
    // second, or its line would be missing here.
    RunFrames(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("Host went on", "outer went on"));
}

TEST_F(Coroutines, ARoutineMayEndItselfInAnyWay) {
    RoutineHandle handle;
    // These run inside the inner routine while the outer one awaits it, so both must end from
    // within their own call. The handle is captured by reference because it is assigned after this
    // list is built.
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { _host->StopAllRoutines(); },
        [&] { _host->Object().SetActive(false); },
        [&] { Destroy(_host->Object()); },
        [&] { DestroyImmediate(_host->Object()); },
    };
    for (const auto& ending : endings) {
        // An earlier ending may have deactivated or destroyed the last host, so every round needs
        // a new one.
        _host = CreateObject("Host")->AddComponent<Host>();
        handle = _host->StartRoutine(_host->Nest(_host->Do(NextFrame{}, Unowned(ending))));
        RunFrames(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_THAT(Journal::Take(), IsEmpty());
    }
}

TEST_F(Coroutines, ASignalResumesItsWaitersLaterAndASetOneDoesNotSuspend) {
    const Signal signal;
    const Task<int> waiting = _host->Answer(signal);
    // The task holds a copy of the signal, so copies must share one state for this to reach it.
    // Set does not run the waiter on the spot; that happens in a later frame.
    signal.Set();
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(_host->Answer(signal).IsCompleted());
    RunFrames();
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(Coroutines, ATaskDiesWithItsObjectOrWithTheEngine) {
    const Signal signal;
    _host->Answer(signal);
    // Nothing sets this signal, so the task is still suspended when the test ends and the engine
    // has to dispose of it.
    CreateObject("Patient")->AddComponent<Host>()->Answer(Signal());
    signal.Set();
    // The signal is set but its waiter has not run yet. Destroying the host in between must cancel
    // the resumption, or "Host answered" would be noted.
    DestroyImmediate(_host->Object());
    RunFrames(2);
    EXPECT_THAT(Journal::Take(), IsEmpty());
}

// The message is taken by value so that it lives in the coroutine's frame. A reference to the
// caller's temporary would dangle after the wait.
Task<> FailLater(std::string message) {
    co_await After(NextFrame{});
    throw std::runtime_error(message);
}

Task<> Rescue(Task<> task) {
    try {
        co_await task;
    } catch (const std::runtime_error& error) {
        Journal::Note(error.what());
    }
}

TEST_F(Coroutines, AFailureIsPassedOnOrElseLogged) {
    Rescue(FailLater("awaited"));
    // Nobody awaits this task, so its exception has no one to go to and ends up in the error log.
    FailLater("ignored");
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("awaited"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ignored")));
}

}  // namespace

}  // namespace throng
