#pragma once

#include "engine/base/Task.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace throng {

struct RunningRoutine;

/// Names a started routine. All of it is safe on a null handle, on an ended routine and from inside the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// The routine is never resumed again.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
    float Seconds = 0;
};
struct WaitRealSeconds {
    float Seconds = 0;
};
/// Asked once a frame.
struct WaitUntil {
    std::function<bool()> Condition;
};

/// What a routine can wait for; a handle stands for the end of that routine. Only EndOfFrame ends in the frame in
/// which it began.
using Wait = std::variant<NextFrame, EndOfFrame, WaitSeconds, WaitRealSeconds, WaitUntil, RoutineHandle>;

/// A coroutine that a component hosts (Component::StartRoutine). It may co_await any Wait, or another Routine, which
/// then runs as a part of it. Take parameters by value, and never capture in a coroutine lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* Running = nullptr;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) const;
        std::suspend_always await_transform(Routine inner) const;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame)
            _frame.destroy();
    }

private:
    friend class RoutineRunner;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Lets a Task wait as a routine does: `co_await After(WaitRealSeconds{1})`.
Signal After(Wait wait);

}  // namespace throng
